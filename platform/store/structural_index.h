// The structural index file beside a table (same name, extension CDX): one tag per order that
// other programs of the plant use. It is derived from the rows and rewritten whole after each
// change of a table that has tags; our own code never reads it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace store {

class Table;

struct TagSpec {
  std::string name;   ///< "T_CODE"
  std::string field;  ///< the field it orders by
};

/// The CDX file of `table`, in the letter case of the table's extension.
std::filesystem::path structural_index_path(const std::filesystem::path& table);

/// Builds the index from the rows as one snapshot (every record, deleted ones too) and moves it in.
void write_structural_index(const Table& table, const std::vector<TagSpec>& tags);

/// A standalone index file of one order, kept beside a program rather than beside the table.
struct StandaloneIndex {
  std::filesystem::path file;
  TagSpec order;
};
/// Writes each of `indexes` from one snapshot of the rows.
void write_standalone_indexes(const Table& table, const std::vector<StandaloneIndex>& indexes);

}  // namespace store
