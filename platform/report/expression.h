// Expressions of the layouts: what a field item prints, what a group breaks on, what a total
// adds up and when a band or item prints.
//
//   SAHO            a field of the current data row
//   HOCHING.출하자  a field of a named one-record table
//   $START_DATE     a variable the caller gives
//   #page #pages    the page number and the page count; #소계 a total the layout declares
//   "text" 'text'   texts; 12.5 numbers
//   + -             numbers add and subtract; + joins anything else as text
//   = <> < <= > >=  comparisons (see compare() in datum.h); and, or, not
//   trim(x) mid(x, from, count) empty(x) iif(test, a, b) val(x)
//
// Expressions are parsed when the layout is read, so a typing error names its line; names are
// looked up when the report runs, and a missing one is named in the error.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/report/datum.h"

namespace report {

/// What an expression can read while the report runs. Each lookup throws text::Failure
/// (Fault::field_missing) naming what it did not find.
class Names {
 public:
  virtual ~Names() = default;
  virtual Datum field(std::string_view name) const = 0;
  virtual Datum table_field(std::string_view table, std::string_view name) const = 0;
  virtual Datum variable(std::string_view name) const = 0;
  /// #page, #pages and the layout's totals.
  virtual Datum computed(std::string_view name) const = 0;
};

struct Node;

class Expr {
 public:
  Expr() = default;
  /// Throws text::Failure (Fault::bad_value) with a message that says what is wrong.
  static Expr parse(std::string_view source);

  Datum eval(const Names& names) const;
  const std::string& source() const { return source_; }
  bool empty() const { return !root_; }

 private:
  std::shared_ptr<const Node> root_;
  std::string source_;
};

}  // namespace report
