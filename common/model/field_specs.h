// Short ways of writing field lists.
#pragma once

#include <string>

#include "platform/store/schema.h"

namespace model {

// Text has no decimals, hence the closing 0.
inline store::FieldSpec text_field(std::string name, int length) {
  return {std::move(name), store::Type::text, length, 0};
}
// The length includes the decimal point: 5 with 2 decimals holds up to 99.99.
inline store::FieldSpec number_field(std::string name, int length, int decimals = 0) {
  return {std::move(name), store::Type::number, length, decimals};
}
// Eight characters hold yyyymmdd.
inline store::FieldSpec date_field(std::string name) { return {std::move(name), store::Type::date, 8, 0}; }

}  // namespace model
