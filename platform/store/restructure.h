// A new structure for a table, keeping its rows: fields added, removed, renamed, retyped and
// resized. The new table is built whole beside the old one and moved in, so a change that fails
// or is killed leaves the old table whole. Losses (a text cut, a number too wide, a value that
// does not convert, a dropped field holding data) are counted first, so the caller can ask.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/schema.h"

namespace store {

struct NewField {
  FieldSpec spec;
  std::optional<std::string> from;  ///< the old field whose values it takes; none: a new, blank field
};

struct Losses {
  std::map<std::string, int> cut;    ///< values of these new fields that would be cut or refused
  std::vector<std::string> dropped;  ///< old fields with data that no new field takes
  bool any() const { return !cut.empty() || !dropped.empty(); }
};

class Table;

/// What the change would lose, without changing anything. Needs the table not held exclusively.
Losses restructure_losses(const std::filesystem::path& table, const std::vector<NewField>& fields);
/// The same for a table already open, in either mode.
Losses restructure_losses(const Table& table, const std::vector<NewField>& fields);

/// Rebuilds `table` with `fields`. It needs exclusive use (text::Failure file_in_use when another
/// program holds it). Values that do not fit are cut to fit (numbers too wide become blank).
void restructure(const std::filesystem::path& table, const std::vector<NewField>& fields);
/// The same for a table this program holds for exclusive use. `held` still reads the old file
/// afterwards: open the table again to see the new structure.
void restructure(const Table& held, const std::vector<NewField>& fields);

}  // namespace store
