// One worksheet's records: its size, column widths, window and cells. Cells go in row by row,
// left to right, as readers expect them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/report/xls/biff_stream.h"
#include "platform/report/xls/shared_strings.h"

namespace xls {

inline constexpr int max_rows = 65536;
inline constexpr int max_columns = 256;

class Sheet {
 public:
  /// A sheet of `rows` by `columns` cells whose texts go into `strings`.
  Sheet(int rows, int columns, SharedStrings& strings);

  /// Width of column `col` in characters of the default font.
  void set_width(int col, int chars);

  void text(int row, int col, std::string_view utf8, std::uint16_t xf);
  void number(int row, int col, double value, std::uint16_t xf);
  void boolean(int row, int col, bool value, std::uint16_t xf);
  /// A cell with a format but no value, so what is typed there later takes the format.
  void blank(int row, int col, std::uint16_t xf);

  /// The sheet's substream, BOF to EOF.
  std::string substream() const;

 private:
  std::string cell_head(int row, int col, std::uint16_t xf) const;

  int rows_, columns_;
  SharedStrings& strings_;
  BiffStream head_, cells_;
};

}  // namespace xls
