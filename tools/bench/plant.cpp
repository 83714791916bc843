/*
 * Makes up plant data by arithmetic on running numbers, so the same arguments give the same names
 * and codes each time. name_ticket fills only the customer, site and mix of a row its caller owns,
 * while make_busy opens a day and tops up its schedule, its tickets and the customer master to the
 * sizes asked for.
 */
#include "tools/bench/plant.h"

#include <fmt/format.h>

#include "common/model/day_files.h"
#include "common/model/ger.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "platform/store/table.h"

namespace bench {

// Customer 7 becomes code 200007 (7 % 3 + 1, then five digits) at site 0014, and each customer has
// just one site. Order 3 gets mix 1-270, from 180 + 3 * 30; order % 8 limits the mixes to eight,
// from 180 to 390.
void name_ticket(store::Row& t, int customer, int order) {
  using namespace songjang;
  t[SCODE] = fmt::format("{}{:05}", customer % 3 + 1, customer);
  t[SAHO] = fmt::format("거래처 {}", customer);
  t[HCODE] = fmt::format("{:04}", customer * 2);
  t[HYUN] = fmt::format("현장 {}", customer * 2);
  t[BCODE] = fmt::format("1-{:03}", 180 + order % 8 * 30);
  t[BHAP] = fmt::format("25-{}-12", 180 + order % 8 * 30);
}

void make_busy(const std::filesystem::path& station, text::Date day, const Busy& busy) {
  model::open_day(station, day, model::Role::station);
  auto schedule = store::Table::open(model::day_file_path(station, model::DayFile::schedule, day));
  // Numbering goes on after the rows already there, which stay as they are. A table that has
  // reached the wanted size gets nothing, so a second call with the same sizes adds no rows.
  for (int code = static_cast<int>(schedule->count()) + 1; code <= busy.orders; ++code)
    schedule->append([&](store::Row& r) {
      r[yejung::CODE] = code;
      r[yejung::SCODE] = fmt::format("{:06}", 100000 + code);
      r[yejung::SAHO] = fmt::format("바쁜건설{:02}", code);
      r[yejung::HYUN] = fmt::format("현장{:02}", code);
      r[yejung::YE] = text::Decimal(60);
    });
  auto tickets = store::Table::open(model::day_file_path(station, model::DayFile::tickets, day));
  // busy.orders is a divisor below, so it must not be zero when tickets are to be added.
  for (int n = static_cast<int>(tickets->count()) + 1; n <= busy.tickets; ++n)
    tickets->append([&](store::Row& r) {
      r[songjang::CONO] = n;
      r[yejung::CODE] = 1 + n % busy.orders;
      r[songjang::CNO] = fmt::format("{:04}", 1000 + n % 40);
      r[songjang::NAME] = fmt::format("기사{:02}", n % 40);
      r[songjang::LUBE] = text::Decimal(6);
      r[songjang::BNO] = n % 2 ? "1" : "2";
      r[songjang::DATE] = day;
    });
  auto customers = store::Table::open(station / "MADBF/GER.DBF");
  for (int n = static_cast<int>(customers->count()) + 1; n <= busy.customers; ++n)
    customers->append([&](store::Row& r) {
      r[ger::GCODE] = fmt::format("{:06}", 500000 + n);
      r[ger::GERAE] = fmt::format("거래처{:04}", n);
    });
}

}  // namespace bench
