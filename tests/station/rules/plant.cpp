/*
 * Builds a working station in a temporary folder and gives tests short ways to fill it and read it
 * back. The constructor installs the plant, opens a session on it and sets up the shipping rules,
 * with screen callbacks that just record what they were given. A test then writes orders into the
 * schedule, enters them as loads into a plant's queue, issues tickets, and looks at the recorded
 * calls, the PDF files or the raw printer output.
 */
#include "tests/station/rules/plant.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/model/ch_ip.h"
#include "common/model/day_files.h"
#include "common/model/yejung.h"
#include "tools/mkplant/install.h"

namespace fs = std::filesystem;
using model::Area;
using text::Decimal;

// The question is recorded before it is answered. With answers {false, true} the first gets no,
// the second yes, and later ones yes as well.
bool ScriptedOperator::ask(const std::string& text, const std::string&, host::Icon) {
  asked.push_back(text);
  if (answers.empty()) return true;
  bool a = answers.front();
  answers.pop_front();
  return a;
}

PlantFixture::PlantFixture() {
  mkplant::install(dir.path(), {.today = day});
  fs::path work = mkplant::station_folder(dir.path());
  for (const auto& f : fs::directory_iterator(fs::path(KESTAL_SOURCE_DIR) / "print"))
    fs::copy_file(f.path(), work / "print" / f.path().filename());
  session = std::make_unique<common::Session>(model::Role::station, work);
  session->day = day;
  model::open_day(work, day, model::Role::station);
  for (Area a : {Area::queue1, Area::queue2, Area::tickets, Area::ticket_settings, Area::schedule,
                 Area::print_plant1, Area::print_plant2})
    session->open(a);
  // The callbacks hold this fixture's address, so it must stay where it was built. shown_total is
  // read at each call, so a test can change it afterwards.
  station::ShippingScreen screen{
      .send_frame = [this](int p) { frames.push_back(std::to_string(p)); },
      .status_label = {},
      .ticket_issued = [this](const std::string& truck) { issued_trucks.push_back(truck); },
      .shipped_today = [this] { return shown_total; },
      .preview = [this](const report::Document& d) { previews.push_back(d.name); },
  };
  shipping = std::make_unique<station::Shipping>(*session, state, op, clock, screen);
}

void PlantFixture::orders(const std::vector<OrderSpec>& specs) {
  auto& schedule = table(Area::schedule);
  for (std::size_t i = 0; i < specs.size(); ++i) {
    const OrderSpec& o = specs[i];
    auto fill = [&](store::Row& r) {
      using namespace yejung;
      r[CODE] = o.code;
      r[SCODE] = o.scode;
      r[SAHO] = "(주)한빛종합건설 " + std::to_string(o.code);
      r[HCODE] = "0412";
      r[HYUN] = "판교 제2테크노밸리 신축공사";
      r[S_HYUN] = "3공구";
      r[S_TEL] = "031-555-0101";
      r[H_TEL] = "010-2222-3333";
      r[S_GER] = "현금";
      r[BCODE] = "1-240";
      r[BHAP] = o.bhap;
      r[HONHWA] = "AE감수제 표준형";
      r[GOL] = "25mm쇄석";
      r[SIMEN] = "보통포틀랜드";
      r[YE] = Decimal::from_text(o.ye);
      r[CH] = Decimal::from_text(o.ch);
      r[JAN] = Decimal::from_text(o.ye) - Decimal::from_text(o.ch);
      r[PRT] = o.prt;
      r[HON] = 1;
    };
    // Record 1 is overwritten on every call, so calling this again with one order replaces the
    // first order; further orders are appended and earlier ones stay.
    if (i == 0)
      schedule.update(1, fill);
    else
      schedule.append(fill);
  }
}

store::Row PlantFixture::order(int code) {
  for (const auto& r : table(Area::schedule).rows())
    if (r.get(yejung::CODE) == code) return r;
  throw std::runtime_error("no order " + std::to_string(code));
}

int PlantFixture::load(int plant, int code, const std::string& truck, int slot, const std::string& time) {
  auto& q = shipping->queue(plant);
  auto entry = q.enter(order(code), slot ? std::optional<int>(slot) : std::nullopt, op);
  if (entry.outcome != station::Entry::entered) return 0;
  q.change_load(q.load_in(entry.slot), [&](store::Row& r) {
    // This must come before the sum below. A load past its schedule arrives with 0, becomes 6, and
    // its S_LUBE then includes the 6 plus what is in MOLLUBE.
    if (r.get(ch_ip::LUBE) <= Decimal(0)) r[ch_ip::LUBE] = Decimal(6);  // past the schedule: typed
    r[ch_ip::S_LUBE] = r.get(ch_ip::LUBE) + r.get(ch_ip::MOLLUBE);
    r[ch_ip::CNO] = truck;
    r[ch_ip::NAME] = "기사" + truck;
    r[ch_ip::TIME] = time;
    r[ch_ip::BNO] = std::to_string(plant);
  });
  return entry.slot;
}

fs::path PlantFixture::paper() const { return dir.path() / "paper"; }

std::vector<fs::path> PlantFixture::pdfs() const {
  std::vector<fs::path> out;
  // Before the first print there may be no folder, and iterating over a missing one would throw.
  if (fs::exists(paper()))
    for (const auto& f : fs::directory_iterator(paper()))
      if (f.path().extension() == ".pdf") out.push_back(f.path());
  std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) {
    return fs::last_write_time(a) < fs::last_write_time(b);
  });
  return out;
}

std::string PlantFixture::lpt() const {
  std::ifstream in(paper() / "station.lpt", std::ios::binary);
  std::stringstream s;
  // A missing file inserts nothing, so the result is an empty string.
  s << in.rdbuf();
  return s.str();
}
