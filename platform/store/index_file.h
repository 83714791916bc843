// Index files for other programs of the plant: standalone IDX files (classic layout) and
// structural CDX files (compact layout, one tag per order). Our own orders are computed from the
// rows, so these files are derived data: each is built whole from the entries given and moved in
// over the old one, never updated in place and never read back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/date.h"
#include "platform/text/decimal.h"

namespace store {

struct IndexEntry {
  std::string key;  ///< exactly the tag's key_length bytes
  std::uint32_t recno;
};

struct IndexTag {
  std::string name{};        ///< tag name: letters, digits and '_', at most 10; unused for IDX
  std::string expression{};  ///< key expression text stored in the file ("GCODE", "CNO")
  std::string filter{};      ///< FOR expression text, usually empty
  bool descending = false;
  bool unique = false;   ///< keeps only the first record of each key
  bool numeric = false;  ///< keys come from numeric_key or date_key, not from text
  int key_length = 0;
  std::vector<IndexEntry> entries{};  ///< in any order: the writer orders them by key bytes, then recno
};

/// Key bytes for a character field: the CP949 bytes padded with blanks to `length`.
std::string character_key(std::string_view cp949, int length);
/// 8-byte key of a number: the IEEE double big-endian, with the sign bit flipped for positive
/// values and every bit flipped for negative ones, so that byte order is numeric order.
std::string numeric_key(const text::Decimal& value);
/// A date keys as the number of its Julian day (the empty date as 0).
std::string date_key(const text::Date& value);

/// Writes `tag` as a standalone IDX file. A classic IDX has no mark for a descending order, so
/// its keys are always stored ascending and a reader walks them from the end.
/// Throws text::Failure (bad_value for a tag the format cannot hold, or the write's failures);
/// an old file stays whole when it fails.
void write_idx(const std::filesystem::path& file, const IndexTag& tag);

/// Writes `tags` as one structural CDX file. A descending tag keeps its keys ascending in the
/// file and carries the descending mark in its header, as readers of the format expect.
/// Throws as write_idx.
void write_cdx(const std::filesystem::path& file, const std::vector<IndexTag>& tags);

}  // namespace store
