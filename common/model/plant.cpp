#include "common/model/plant.h"

#include "platform/text/cp949.h"
#include "platform/text/decimal.h"

namespace model {

int plant_of(std::string_view bno) {
  // The numeric value of the text, as the day files have always been read: blank is 0.
  auto v = text::Decimal::parse(bno);
  std::int64_t n = v ? v->whole() : 0;
  return n % 2 != 0 ? 1 : 2;
}

bool with_mortar(std::string_view bno) {
  std::string_view d = text::trim(bno);
  return d == "3" || d == "4";
}

std::string other_plant(std::string_view bno) {
  std::string_view d = text::trim(bno);
  if (d == "1") return "2";
  if (d == "2") return "1";
  if (d == "3") return "4";
  if (d == "4") return "3";
  return std::string(bno);
}

}  // namespace model
