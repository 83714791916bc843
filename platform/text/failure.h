// Failures of every layer: a number, a Korean message and the place that raised it.
// Handlers catch them at the top (err_chk) and offer to go on with the next step.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace text {

/// Numbers of the failures the programs report; the operator reads them off the error dialog.
enum class Fault : int {
  file_missing = 1,
  file_unreadable = 2,
  file_damaged = 3,
  file_in_use = 108,
  record_in_use = 109,
  disk_full = 56,
  field_missing = 12,
  value_too_wide = 39,
  not_in_code_page = 46,
  bad_value = 11,
  write_failed = 1105,
  port = 1900,
  printer = 1901,
  program = 9999,
};

class Failure : public std::runtime_error {
 public:
  Failure(Fault fault, const std::string& message,
          std::source_location where = std::source_location::current())
      : std::runtime_error(message), fault_(fault), where_(where) {}

  Fault fault() const { return fault_; }
  int number() const { return static_cast<int>(fault_); }
  const std::source_location& where() const { return where_; }

 private:
  Fault fault_;
  std::source_location where_;
};

}  // namespace text
