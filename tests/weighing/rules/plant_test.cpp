// Yesterday's record of the sample plant, both plants, as the office makes it: tickets read
// from the station's share, invoices made, the record computed, written, shown and printed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "common/model/config.h"
#include "platform/host/read_whole.h"
#include "platform/text/cp949.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"
#include "tests/weighing/rules/operator.h"
#include "weighing/rules/import_places.h"
#include "weighing/rules/plant_tables.h"
#include "weighing/rules/record.h"
#include "weighing/rules/run.h"
#include "weighing/rules/ticket_import.h"
#include "weighing/rules/total_tables.h"

namespace weighing {
namespace {
namespace fs = std::filesystem;
using text::Decimal;

class QuietScreens : public Screens {
 public:
  void edit_print_conditions(store::Table&, const Variant&) override { ++browsed; }
  void edit_closing_time(store::Table&) override { ++browsed; }
  void edit_text(const fs::path& file) override { shown = file; }
  void show_invoice(store::RecNo n) override { placed = n; }
  int browsed = 0;
  fs::path shown;
  store::RecNo placed = 0;
};

std::vector<std::string> words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

/// Sums each number column of plant 1's batch lines and checks them against its day total.
void totals_are_sums_of_lines(const std::string& record) {
  std::vector<Decimal> sums(12);
  std::vector<std::string> total;
  std::istringstream lines(record);
  for (std::string line; std::getline(lines, line);) {
    auto w = words(line);
    if (!w.empty() && w[0] == "D.TOTAL") total = w;
    if (w.size() != 21 || w[0].size() != 5 || w[0][2] != ':') continue;
    sums[0] += Decimal::from_text(w[5]);
    for (std::size_t k = 1; k < 12; ++k) sums[k] += Decimal::from_text(w[9 + k]);
  }
  ASSERT_EQ(total.size(), 13u);
  for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(Decimal::from_text(total[k + 1]), sums[k]) << "column " << k;
}

/// The same for plant 2, whose lines end in CR and whose day total stands on two lines under its
/// columns: m³, G2, C1, W1, AD1 on the first; G1, S1, C2, W2, AD2 on the second.
void plant2_totals_are_sums_of_lines(const std::string& record) {
  enum { m3, g1, g2, s1, c1, c2, w1, w2, ad1, ad2, columns };
  std::vector<Decimal> sums(columns), totals(columns);
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(record);
  for (std::string line; std::getline(in, line, '\r');)
    for (std::istringstream part(line); std::getline(part, line, '\n');) lines.push_back(words(line));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& w = lines[i];
    if (!w.empty() && w[0] == "D.TOTAL" && i + 1 < lines.size()) {
      const auto& next = lines[i + 1];
      int first[] = {m3, g2, c1, w1, ad1}, second[] = {g1, s1, c2, w2, ad2};
      for (int k = 0; k < 5; ++k) {
        totals[first[k]] = Decimal::from_text(w[1 + k]);
        totals[second[k]] = Decimal::from_text(next[k]);
      }
    }
    bool batch = w.size() >= 15 && std::any_of(w.begin(), w.begin() + 2, [](const std::string& x) {
                   return x.find(':') != std::string::npos;
                 });
    if (!batch) continue;
    // The last eleven words: m³, the moisture of S1 (not totalled), then the nine weights.
    for (int k = 0; k < columns; ++k)
      sums[k] += Decimal::from_text(w[w.size() - 11 + static_cast<std::size_t>(k) + (k > m3 ? 1 : 0)]);
  }
  for (int k = 0; k < columns; ++k) EXPECT_EQ(totals[k], sums[k]) << "column " << k;
  EXPECT_NE(totals[m3], Decimal(0));
}

TEST(SamplePlant, YesterdaysRecordComesOutWithoutTyping) {
  testing_support::TempDir dir;
  ASSERT_EQ(testing_support::run({MKPLANT, dir.path().string(), "--sample"}).status, 0);
  fs::path office = dir / "office/kestal/DISPO";
  host::Site site = host::Site::read(office);
  host::Drives drives(site);
  model::Config config = model::read_config(office, model::Role::office).config;
  drives.map_share(config.sha_d[0], config.ccom_name, config.ssha_name);
  Places places(drives);
  for (int plant : {1, 2}) {
    SCOPED_TRACE(plant);
    const Variant& v = variant_of(plant);
    store::Workspace ws;
    testing::ScriptedOperator op;
    QuietScreens screens;
    open_plant_tables(ws, places, v);
    store::Table& staging = open_staging(ws, places, v);
    // The sample's last past day: yesterday, seen from the day mkplant ran.
    std::vector<text::Date> days;
    for (const auto& e : fs::directory_iterator(dir / "station/kestal/DISPO/SODBF")) {
      std::string name = e.path().filename().string();
      if (name.size() == 12 && name.starts_with("SO") && name[2] != 'N')
        if (auto d = text::Date::from_text("20" + name.substr(2, 2) + "." + name.substr(4, 2) + "." +
                                           name.substr(6, 2)))
          days.push_back(*d);
    }
    ASSERT_FALSE(days.empty());
    text::Date last = *std::max_element(days.begin(), days.end());
    TicketImport staged = import_tickets(import_places(places, config, last), staging, v, last,
                                         last.plus_days(1), {"본사 ", {}}, op);
    ASSERT_TRUE(staged.read) << staged.status;
    ASSERT_GT(staged.staged, 0);
    open_day_invoices(ws, places, v, last, false);

    SeededRandom random(7);
    RunOutcome out = run_record({v, ws, places, last, 1, random, op, screens, site});
    ASSERT_FALSE(out.stop) << out.stop->message;
    EXPECT_EQ(out.loads, static_cast<std::size_t>(staged.staged));
    EXPECT_TRUE(out.printed);
    EXPECT_EQ(screens.shown, places.report());

    std::string record = host::read_whole(places.report()).value();
    EXPECT_TRUE(record.starts_with(mend_line(v)));
    store::Row month = ws.at(area(Area::monhab)).table().read(1);
    EXPECT_EQ(month.get(monhab::MTM3), staged.total);
    EXPECT_EQ(month.get(monhab::MDATE), last);
    if (plant == 1)
      totals_are_sums_of_lines(record);
    else
      plant2_totals_are_sums_of_lines(record);
    EXPECT_EQ(ws.at(area(Area::dayhab)).table().read(1).get(dayhab::TM3), Decimal(0)) << "the day closed";
  }
  std::string paper = host::read_whole(dir / "paper/office.lpt").value();
  auto pages = std::count(paper.begin(), paper.end(), '\f');
  std::size_t mends = 0;
  for (std::size_t at = paper.find(text::to_cp949("※ 배합설계")); at != std::string::npos;
       at = paper.find(text::to_cp949("※ 배합설계"), at + 1))
    ++mends;
  EXPECT_GE(mends, 2u);
  EXPECT_GE(static_cast<std::size_t>(pages), mends - 2) << "every page carries it";
}

}  // namespace
}  // namespace weighing
