#include "weighing/rules/run.h"

#include "platform/host/printer_port.h"
#include "platform/host/read_whole.h"
#include "platform/store/save.h"
#include "weighing/rules/invoice_tables.h"
#include "weighing/rules/settings_tables.h"
#include "weighing/rules/slot_files.h"
#include "weighing/rules/total_tables.h"
#include "weighing/rules/totals.h"

namespace weighing {
namespace {

store::Table& at(const RunContext& cx, Area a) { return cx.ws.at(area(a)).table(); }

/// Every invoice carries the working day.
void date_invoices(store::Table& day_file, text::Date day) {
  for (const auto& r : day_file.rows())
    if (r[invoice::DATE] != day)
      day_file.update(r.recno(), [&](store::Row& row) { row[invoice::DATE] = day; });
}

store::RecNo first_live(const store::Table& t) {
  for (const auto& r : t.rows())
    if (!r.deleted()) return r.recno();
  return 0;
}

/// The totals start from 0 when the print conditions ask for it.
void reset_totals(const RunContext& cx) {
  clear_day(at(cx, Area::dayhab), cx.variant);
  if (!cx.variant.reset_empties_hab) return;
  store::Table& hab = at(cx, Area::hab);
  if (hab.mode() != store::Mode::exclusive)
    cx.ws.open(area(Area::hab), cx.places.table(cx.variant, "HAB"), "HAB", store::Mode::exclusive);
  at(cx, Area::hab).zap();
}

/// REV holds the batch list of the last load computed.
void keep_batches(const RunContext& cx, const std::vector<LoadDone>& loads) {
  if (loads.empty()) return;
  store::Cursor& rev =
      cx.ws.open(area(Area::rev), cx.places.table(cx.variant, "REV"), "REV", store::Mode::exclusive);
  rev.table().zap();
  for (const auto& m3 : loads.back().batches) rev.table().append([&](store::Row& r) { r[rev::M3] = m3; });
}

void write_report(const RunContext& cx, const Record& record) {
  store::replace_file(cx.places.report(), record.bytes());
}

void close_day(const RunContext& cx, const Computed& done, Record& record) {
  store::Table& etc_table = at(cx, Area::etc);
  if (done.last_time)
    if (store::RecNo n = first_live(etc_table))
      etc_table.update(n,
                       [&](store::Row& r) { r[etc::DTOT_TIME] = clock_text(*done.last_time, cx.variant); });
  bool total = true;
  if (cx.variant.asks_for_day_total)
    total = cx.op.ask("합계를 인쇄 할까요?", "합계인쇄");
  else
    cx.screens.edit_closing_time(etc_table);
  if (total) record.day_total(day_totals(at(cx, Area::dayhab), cx.variant));
  clear_day(at(cx, Area::dayhab), cx.variant);
}

}  // namespace

RunOutcome run_record(const RunContext& cx) {
  const Variant& v = cx.variant;
  store::Table& day_file = at(cx, Area::song_data);
  date_invoices(day_file, cx.day);
  ensure_record(at(cx, Area::monhab));
  ensure_record(at(cx, Area::dayhab));
  cx.screens.edit_print_conditions(at(cx, Area::etc), v);

  RunSettings s =
      read_settings({at(cx, Area::etc), at(cx, Area::rand), at(cx, Area::pp), at(cx, Area::batch)}, v);
  if (s.reset) reset_totals(cx);
  if (v.ratio_from_rand)
    if (store::RecNo n = first_live(at(cx, Area::pp)))
      at(cx, Area::pp).update(n, [&](store::Row& r) {
        r[pp::LQ1] = s.r1;
        r[pp::LQ2] = s.r2;
      });

  Record record(v, cx.day, s.lines_per_page, s.truck_numbers);
  write_report(cx, record);
  std::vector<Invoice> invoices = invoices_of(day_file.rows());
  SlotFiles designs(cx.ws, cx.places);
  Computed done = compute_loads({.variant = v,
                                 .settings = s,
                                 .invoices = invoices,
                                 .designs = designs,
                                 .random = cx.random,
                                 .wet = cx.hhon == 2,
                                 .previous_time = carried_time(at(cx, Area::dayhab))},
                                record);
  add_loads({at(cx, Area::hab), at(cx, Area::dayhab), at(cx, Area::monhab)}, done.loads, v, cx.day,
            done.previous_time);
  keep_batches(cx, done.loads);
  if (done.stop) {
    write_report(cx, record);
    if (!done.stop->message.empty()) cx.op.tell(done.stop->message);
    cx.screens.show_invoice(done.stop->place_on);
    return {.stop = done.stop, .loads = done.loads.size()};
  }
  if (!done.loads.empty()) close_day(cx, done, record);
  write_report(cx, record);
  cx.screens.edit_text(cx.places.report());
  bool print = cx.op.ask("인쇄하시겠습니까?", "인쇄 확인");
  if (print) print_record(cx.site, cx.places.report(), v);
  return {.loads = done.loads.size(), .printed = print};
}

void print_record(const host::Site& site, const std::filesystem::path& report, const Variant& v) {
  host::print_raw(site, with_mend_on_every_page(host::read_whole(report).value_or(""), v));
}

}  // namespace weighing
