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

std::string other_plant(std::string_view bno) {
  std::string_view d = text::trim(bno);
  // 0 and 9 have no partner within one digit: they stay as they are.
  if (d.size() != 1 || d[0] < '1' || d[0] > '8') return std::string(bno);
  int n = d[0] - '0';
  return std::to_string(n % 2 != 0 ? n + 1 : n - 1);
}

}  // namespace model
