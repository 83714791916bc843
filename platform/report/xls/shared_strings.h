// The workbook's shared string table: every text cell refers to its string by number, so a
// name repeated on thousands of rows is stored once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/report/xls/biff_stream.h"

namespace xls {

class SharedStrings {
 public:
  /// Number of `s` in the table, adding it the first time; counts one use.
  std::uint32_t use(const std::u16string& s);
  /// Appends the SST record, its CONTINUE records and the EXTSST index to `out`.
  void write(BiffStream& out) const;

 private:
  struct Place {
    std::size_t record;  ///< among the SST record and its continuations
    std::size_t offset;  ///< within that record's body
  };
  static Place lay(std::vector<std::string>& bodies, std::u16string_view s);

  std::vector<std::u16string> strings_;
  std::unordered_map<std::u16string, std::uint32_t> numbers_;
  std::uint32_t uses_ = 0;
};

}  // namespace xls
