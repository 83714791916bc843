/*
 * Times a day's weighing record against plain output of the same bytes. weighing_speed writes an
 * invoice file through fill_day, opens the plant's tables in one workspace, and times run_record
 * and print_record together. It then reads the finished report back and times replacing it and
 * sending it raw to the printer port. Quiet stands in for the operator and the screens, so no
 * question or dialog holds the run up.
 */
#include "tools/bench/weighing_speed.h"

#include <fmt/format.h>

#include "platform/host/printer_port.h"
#include "platform/host/read_whole.h"
#include "platform/store/save.h"
#include "tools/bench/process.h"
#include "weighing/rules/invoice_tables.h"
#include "weighing/rules/plant_tables.h"
#include "weighing/rules/run.h"

namespace bench {
namespace fs = std::filesystem;
using namespace weighing;

namespace {

/// Answers every question "아니오" and shows nothing: the run's own work alone is measured.
struct Quiet : host::Operator, Screens {
  bool ask(const std::string&, const std::string&, host::Icon) override { return false; }
  void tell(const std::string&, const std::string&, host::Icon) override {}
  host::Choice choose(const std::string&, const std::string&) override { return host::Choice::abort; }
  void message_line(const std::string&) override {}
  void pause(double) override {}
  void edit_print_conditions(store::Table&, const Variant&) override {}
  void edit_closing_time(store::Table&) override {}
  void edit_text(const fs::path&) override {}
  void show_invoice(store::RecNo) override {}
};

// Needs the plant's invoice template to exist, since the day's file is created from it, and must
// run before that file is opened exclusively below.
void fill_day(const Places& places, const Variant& v, text::Date day, int loads) {
  store::Table::create_from(places.invoice_template(v), places.day_invoices(v, day),
                            [&](std::vector<store::Row>& rows, const store::Row& blank) {
                              for (int i = 0; i < loads; ++i) {
                                store::Row& r = rows.emplace_back(blank);
                                // Loads start at 06:00, three minutes apart: i = 10 gives minute
                                // 390, written as "0630".
                                int minute = 6 * 60 + i * 3;
                                r[invoice::TIME] = fmt::format("{:02}{:02}", minute / 60, minute % 60);
                                r[invoice::BCODE] = fmt::format("1100{}", i % 5 + 1);
                                // The first load of each four is 4.50 and the other three are
                                // 6.00, so the totals don't rest on one repeated amount.
                                r[invoice::LUBE] = text::Decimal::from_units(i % 4 ? 600 : 450, 2);
                                r[invoice::CNO] = fmt::format("{:>4}", 1000 + i % 80);
                              }
                            });
}

}  // namespace

WeighingSpeed weighing_speed(const fs::path& dir, int loads) {
  fs::path office = dir / "office/kestal/DISPO";
  host::Site site = host::Site::read(office);
  host::Drives drives(site);
  Places places(drives);
  const Variant& v = variant_of(1);
  text::Date day(2026, 1, 5);
  fill_day(places, v, day, loads);
  store::Workspace ws;
  open_plant_tables(ws, places, v);
  ws.open(area(Area::song_data), places.day_invoices(v, day), "SONG_DATA", store::Mode::exclusive);
  Quiet quiet;
  SeededRandom random(11);
  WeighingSpeed out{.loads = loads};
  // The clock starts once the tables are filled and open, so neither step counts towards the
  // result.
  double t0 = now();
  RunOutcome run = run_record({v, ws, places, day, 1, random, quiet, quiet, site});
  print_record(site, places.report(), v);
  out.ours = (now() - t0) * 1000;
  // A run that stopped or handled another number of loads has no comparable time; -1 marks it.
  if (run.stop || run.loads != static_cast<std::size_t>(loads)) out.ours = -1;

  std::string bytes = host::read_whole(places.report()).value_or("");
  t0 = now();
  store::replace_file(places.report(), bytes);
  host::print_raw(site, bytes);
  out.write = (now() - t0) * 1000;
  return out;
}

}  // namespace bench
