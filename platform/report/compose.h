// Runs a layout over its data: bands in order, groups with their headers and footers, totals,
// page breaks with the page header and footer on every page, page numbers and the page count.
#pragma once

#include <map>
#include <span>
#include <string>

#include "platform/report/document.h"
#include "platform/report/layout.h"
#include "platform/store/row.h"

namespace report {

struct Data {
  /// The detail rows in report order; group keys are compared row to row, so rows of one group
  /// must come together.
  std::span<const store::Row> rows{};
  /// One-record tables the layout names, such as HOCHING.
  std::map<std::string, store::Row, Caseless> tables{};
  Variables variables{};
};

/// Lays the whole report out before anything is printed, so that a missing field or variable
/// (text::Failure, Fault::field_missing, naming it and the layout line) stops it on no paper.
Document compose(const Layout& layout, const Data& data);

}  // namespace report
