// The workbook stream of a file with one worksheet: the globals (styles, sheet list, shared
// strings) followed by the sheet's own records.
#pragma once

#include <string>
#include <string_view>

#include "platform/report/xls/shared_strings.h"
#include "platform/report/xls/sheet.h"

namespace xls {

class Workbook {
 public:
  /// Throws text::Failure (bad_value) for a sheet name that spreadsheet programs refuse: empty,
  /// longer than 31 characters, or holding one of : \ / ? * [ ].
  Workbook(std::string_view sheet_name, int rows, int columns);
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  Sheet& sheet() { return sheet_; }
  /// The bytes of the "Workbook" stream.
  std::string stream() const;

 private:
  std::u16string name_;
  SharedStrings strings_;
  Sheet sheet_;
};

}  // namespace xls
