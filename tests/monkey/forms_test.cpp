// Random keys and clicks to every form of both programs, in this process over a sample plant:
// the station's main form and whatever the keys open from it, the office's status screen, its
// past-dates view with the weighing tool behind it, each plant's weighing tool and the phone
// book. Each form lives through the run, every table of the plant still reads after it, and the
// day's books still balance against the tickets where shipped m³ cannot be typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <chrono>
#include <iostream>

#include "common/rules/session.h"
#include "common/screens/correction_list.h"
#include "common/screens/maintenance.h"
#include "common/screens/pickers.h"
#include "common/screens/program.h"
#include "common/screens/ticket_views.h"
#include "common/screens/water_roster_form.h"
#include "office/rules/share.h"
#include "office/screens/kuvo_form.h"
#include "office/screens/past_dates_form.h"
#include "phonebook/rules/book.h"
#include "phonebook/rules/modem.h"
#include "phonebook/screens/telbook_form.h"
#include "platform/forms/kit.h"
#include "platform/host/clock.h"
#include "platform/host/site.h"
#include "station/screens/dispo_form.h"
#include "station/screens/past_shipments_form.h"
#include "tests/monkey/monkey.h"
#include "tests/monkey/plant_check.h"
#include "tests/phonebook/stand_in_modem.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"
#include "weighing/screens/tool.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// Inputs of one run: enough to wander into most doors, short enough for every test run.
constexpr int inputs = 1500;

class RandomInput : public testing::Test {
 protected:
  testing_support::TempDir dir;
  fs::path station = dir / "station/kestal/DISPO", office = dir / "office/kestal/DISPO";
  text::Date today = host::SystemClock().now().date;
  int ended = 0;  ///< "아니오" in the error dialog, where the program would end at once
  forms::Kit kit{"dispo", [this] { ++ended; }};
  std::unique_ptr<common::Session> session;
  std::unique_ptr<common::MainWindow> window;
  std::map<int, monkey::OrderBooks> books_before;
  fs::path was_current = fs::current_path();

  void SetUp() override {
    ASSERT_EQ(testing_support::run({KESTAL_BIN "/mkplant", dir.path().string(), "--sample"}).status, 0);
    books_before = monkey::day_books(station, today);
  }
  void TearDown() override {
    close_all();
    fs::current_path(was_current);
  }
  /// Every window the run left, before the session and kit they work on go.
  void close_all() {
    std::vector<QPointer<QWidget>> left;
    for (QWidget* w : QApplication::topLevelWidgets()) left.emplace_back(w);
    window.reset();
    for (const auto& w : left) delete w.data();
  }

  /// The program's session in `work`, as its start-up cycle makes it.
  void start(model::Role role, const fs::path& work) {
    fs::current_path(work);  // where the stock file dialogs start
    session = std::make_unique<common::Session>(role, work);
    session->config = model::read_config(work, role).config;
    window = std::make_unique<common::MainWindow>();
  }
  void office_session() {
    start(model::Role::office, office);
    fs::remove(station / "CHUL.$$$");
    session->drives.map_share('G', session->config.ccom_name, session->config.ssha_name);
    session->station = session->drives.host(office::share_prefix(session->config) + "DISPO");
  }

  std::function<bool()> busy() {
    return [this] { return kit.gate().busy(); };
  }
  /// A form opened as a click opens it, under the error dialog; null when its opening failed.
  QWidget* opened(const std::function<QWidget*()>& open) {
    QWidget* form = nullptr;
    kit.gate().run([&] { form = open(); });
    return form;
  }

  /// Runs the monkey over the form `open` gives, then the checks every run makes.
  /// `by_hand`: the form lets shipped m³ and loads be corrected by hand, so the books need not
  /// follow the tickets.
  void shake(unsigned fallback_seed, const std::function<QWidget*()>& open, QWidget* base = nullptr,
             bool by_hand = false) {
    monkey::Monkey m(monkey::seed(fallback_seed), open, busy(), base);
    ASSERT_TRUE(m.home());
    bool wound_down = m.run(inputs);
    std::cout << ended << " ends by the error dialog" << std::endl;
    EXPECT_TRUE(wound_down) << "windows left open: " << testing::PrintToString(m.stuck);
    close_all();
    session.reset();
    EXPECT_EQ(monkey::unreadable_tables(dir.path()), std::vector<std::string>{});
    if (by_hand) return;
    EXPECT_EQ(monkey::unbalanced(books_before, monkey::day_books(station, today)),
              std::vector<std::string>{});
  }
};

TEST_F(RandomInput, TheStationAndEverythingItOpens) {
  start(model::Role::station, station);
  shake(
      1229,
      [this]() -> QWidget* {
        auto* form = new station::DispoForm(kit, *session, *window);
        window->show();
        return form;
      },
      nullptr, true);
}

TEST_F(RandomInput, TheStationsFormsOpenedOneAfterTheOther) {
  start(model::Role::station, station);
  auto* dispo = new station::DispoForm(kit, *session, *window);
  window->show();
  auto pickers = common::make_pickers(kit, *session, *dispo);
  host::SystemClock clock;
  // the doors the random keys seldom find, each opened again when the last one closed
  std::vector<std::function<QWidget*()>> doors = {
      [&] { return common::open_maintenance_editor(kit, *session, *dispo); },
      [&] { return common::open_water_roster(kit, *session, *dispo, *pickers); },
      [&] { return common::open_correction_list(kit, *session, *dispo, *pickers, {}); },
      [&] { return station::open_past_shipments(kit, *session, clock, *dispo); },
      [&] { return common::open_truck_view(kit, *session, *dispo, "1234", "박광수"); },
  };
  std::size_t next = 0;
  shake(
      1234, [&] { return opened(doors[next++ % doors.size()]); }, window.get());
}

TEST_F(RandomInput, TheOfficeStatusScreen) {
  office_session();
  shake(1230, [this]() -> QWidget* {
    auto* form = new office::KuvoForm(kit, *session, *window);
    window->show();
    return form;
  });
}

TEST_F(RandomInput, ThePastDatesViewAndTheWeighingToolBehindIt) {
  office_session();
  auto* status = new office::KuvoForm(kit, *session, *window);
  window->show();
  shake(
      1231, [&]() { return opened([&] { return status->open_past_dates(); }); }, window.get());
}

TEST_F(RandomInput, TheWeighingToolOfEachPlant) {
  office_session();
  auto* status = new office::KuvoForm(kit, *session, *window);
  window->show();
  weighing::ToolState state{.working_day = today.plus_days(-1)};
  host::SystemClock clock;
  int plant = 0;
  shake(
      1232,
      [&]() -> QWidget* {
        plant = plant % 2 + 1;
        return opened([&] { return weighing::open_tool(kit, *session, clock, state, plant, status); });
      },
      window.get());
}

TEST_F(RandomInput, ThePhoneBook) {
  fs::current_path(office);
  StandInModem modem("OK");
  host::Site site = host::Site::read(office);
  phonebook::Book book(site);
  site.ports["COM1"] = modem.device();
  phonebook::SiteModemLine line(site);
  std::unique_ptr<phonebook::TelbookForm> form;
  phonebook::PanelTimes times{.modem = {.reply = 400ms}, .busy_notice = 0.2, .confirm_notice = 0.3};
  monkey::Monkey m(
      monkey::seed(1233),
      [&]() -> QWidget* {
        form.reset();
        form = std::make_unique<phonebook::TelbookForm>(kit, book, line, times);
        form->show();
        return form.get();
      },
      busy());
  EXPECT_TRUE(m.run(inputs)) << testing::PrintToString(m.stuck);
  form.reset();
  close_all();
  EXPECT_EQ(monkey::unreadable_tables(office), std::vector<std::string>{});
}

}  // namespace
