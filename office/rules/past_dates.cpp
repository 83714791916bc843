#include "office/rules/past_dates.h"

#include <array>

#include <fmt/format.h>

#include "common/model/yejung.h"
#include "common/rules/day_range.h"
#include "common/rules/report_sources.h"
#include "common/rules/ticket_counts.h"
#include "office/rules/share.h"
#include "platform/store/order.h"

namespace office {
using common::Period;
using model::Area;
using model::DayFile;

namespace {

constexpr std::array<TicketOrder, 20> orders{{
    {"A_IDX", "CONO", "송장No"},    {"B_IDX", "CODE", "예정코드"},    {"C_IDX", "SCODE", "거래처코드"},
    {"D_IDX", "SAHO", "거래처명"},  {"E_IDX", "HCODE", "현장코드"},   {"F_IDX", "HYUN", "현장명"},
    {"G_IDX", "TIME", "시간"},      {"H_IDX", "CNO", "차번호"},       {"I_IDX", "NAME", "기사명"},
    {"J_IDX", "NUGE1", "대수"},     {"K_IDX", "LUBE", "출하량"},      {"L_IDX", "NUGE2", "출하누계"},
    {"M_IDX", "GOL", "골재"},       {"N_IDX", "SIMEN", "시멘트"},     {"O_IDX", "BCODE", "배합코드"},
    {"P_IDX", "BHAP", "배합명"},    {"Q_IDX", "M_BCODE", "몰탈코드"}, {"R_IDX", "M_BHAP", "몰탈배합"},
    {"S_IDX", "MOLLUBE", "몰탈량"}, {"T_IDX", "BNO", "호기"},
}};

/// Hands each day's rows of `kind` to `take`; the last missing day file is named as the share
/// shows it.
void visit(common::Session& s, DayFile kind, Period range, Filled& filled, const common::GoingOn& going_on,
           const std::function<void(common::DayRows&)>& take) {
  std::vector<text::Date> missing =
      common::visit_days(kind, range, common::station_day_files(s), take, going_on, &filled.stopped);
  if (!missing.empty())
    filled.missing = share_prefix(s.config) + "DISPO\\" + std::string(model::day_folder(kind)) + "\\" +
                     model::day_file_name(kind, missing.back()) + "화일이 없습니다.";
  if (range.first <= range.last) filled.last_day = range.last;
}

/// The scratch table of `area` holding only the rows of `kind`'s day files that `keep` keeps,
/// opened shared again.
store::Cursor& refill(common::Session& s, Area area, DayFile kind, Period range, Filled& filled,
                      const common::GoingOn& going_on, const std::function<bool(const store::Row&)>& keep) {
  // The copy is emptied and filled again at every fill: it need not wait for the disk.
  const bool durable = false;
  s.open(area, store::Mode::exclusive)
      .table()
      .replace_rows(
          [&](const store::Table::AddRow& add) {
            visit(s, kind, range, filled, going_on, [&](common::DayRows& day) {
              for (const auto& r : day.rows)
                if (keep(r)) add(r);
            });
          },
          durable);
  s.select(area);  // the view goes on in the copy just filled
  return s.open(area);
}

store::KeyFn key_of(const store::Table& t, const char* field) {
  const store::Schema& schema = *t.schema();
  return store::key::of_field(schema.fields()[schema.column(field, schema.origin())]);
}

}  // namespace

RangeRead range_of(int y1, int m1, int d1, int y2, int m2, int d2) {
  auto refusal = [](const char* bound, int y, int m, int d) -> std::string {
    std::string read = fmt::format("{} 날짜 {}.{}.{}: ", bound, y, m, d);
    if (y < 1000 || y > 9999) return read + "연도는 네 자리로 입력하세요.";
    if (!text::Date::valid(y, m, d)) return read + "없는 날짜입니다. 날짜를 확인하세요.";
    return {};
  };
  for (std::string wrong : {refusal("시작", y1, m1, d1), refusal("끝", y2, m2, d2)})
    if (!wrong.empty()) return {.refusal = wrong};
  return {.range = Period{text::Date(y1, m1, d1), text::Date(y2, m2, d2)}};
}

std::span<const TicketOrder> ticket_orders() { return orders; }

Filled fill_schedule_copy(common::Session& s, Period range, const common::GoingOn& going_on) {
  Filled filled;
  store::Cursor& copy = refill(s, Area::schedule_scratch, DayFile::schedule, range, filled, going_on,
                               [](const store::Row&) { return true; });
  copy.table().set_standalone_indexes({{s.local("YEDBF\\YE_IDX.IDX"), {"YE_IDX", "CODE"}}});
  copy.table().write_index();
  copy.set_order(key_of(copy.table(), "CODE"));
  return filled;
}

Filled fill_ticket_copy(common::Session& s, Period range, const common::GoingOn& going_on) {
  Filled filled;
  store::Cursor& copy =
      refill(s, Area::ticket_scratch, DayFile::tickets, range, filled, going_on, common::counts);
  if (copy.table().count() == 0) copy.table().append([](store::Row&) {});
  write_ticket_indexes(s);
  order_tickets(s, 0);
  return filled;
}

void write_ticket_indexes(common::Session& s) {
  std::vector<store::StandaloneIndex> idx;
  idx.reserve(std::size(orders));
  for (const auto& o : orders)
    idx.push_back({s.local(std::string("SODBF\\") + o.file + ".IDX"), {o.file, o.field}});
  store::Table& copy = s.at(Area::ticket_scratch).table();
  copy.set_standalone_indexes(std::move(idx));
  copy.write_index();
  copy.set_standalone_indexes({});
}

void order_tickets(common::Session& s, int n) {
  store::Cursor& copy = s.at(Area::ticket_scratch);
  copy.set_order(key_of(copy.table(), orders.at(static_cast<std::size_t>(n)).field));
}

RangeTotals range_totals(const store::Table& schedule) {
  RangeTotals t;
  schedule.each_row([&](const store::Row& r) {
    if (!r.deleted()) t.sums.add(r);
  });
  t.rate = t.sums.ship_rate(1);
  return t;
}

}  // namespace office
