// Result tables saved as XLS workbooks for spreadsheet programs: one worksheet, a bold header
// row of the field names, then one row per record.
//
// Each field keeps its type: text as Unicode strings, numbers as numbers shown with the field's
// decimals, dates as dates (empty dates as blank cells that keep the date format), date-times
// with their time, logicals as booleans and memos as text. Object fields stay blank.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "platform/store/result.h"

namespace xls {

/// Writes `rows`, all of `schema`, as the workbook `path`, replacing any file there whole.
/// Throws text::Failure: value_too_wide past 65535 records or 256 fields, bad_value for a sheet
/// name spreadsheet programs refuse, and what store::replace_file throws. A workbook made again
/// from the books at every showing skips the flush to disk with `durable` false.
void write_xls(const std::filesystem::path& path, const store::Schema& schema,
               std::span<const store::Row> rows, std::string_view sheet, bool durable = true);

void write_xls(const std::filesystem::path& path, const store::Result& result, std::string_view sheet,
               bool durable = true);

}  // namespace xls
