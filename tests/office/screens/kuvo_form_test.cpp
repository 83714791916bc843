// The office's status screen on a sample plant, its timers driven by hand: the station seen
// starting and stopping, a ticket shown at the next refresh, typing kept across a refresh that
// binds the schedule afresh, and a share that goes away and comes back.
#include "office/screens/kuvo_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <thread>

#include "common/model/day_files.h"
#include "common/model/ger.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "common/rules/ledger.h"
#include "common/rules/session.h"
#include "common/screens/program.h"
#include "common/screens/schedule_grid.h"
#include "common/screens/theme.h"
#include "office/rules/share.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"
#include "platform/host/clock.h"
#include "platform/store/table.h"
#include "tests/support/message_box.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using common::ScheduleGrid;

namespace {

/// Every caption a window takes, in turn.
struct Captions : QObject {
  // Filled by the event filter below, which sees a title after the window has taken it, so
  // windowTitle() already gives the new text.
  std::vector<std::string> seen;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::WindowTitleChange)
      seen.push_back(static_cast<QWidget*>(watched)->windowTitle().toStdString());
    // False lets the event go on to the window; the filter only listens.
    return false;
  }
};

class KuvoFormTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  // The station's folder reached directly, not through the share. Tests use it to act as the
  // station, even while the office's way to it is cut.
  fs::path office = dir / "office/kestal/DISPO", station = dir / "station/kestal/DISPO";
  fs::path share = dir / "network/출하/C";  // where this PC has the station's share mounted
  text::Date today = host::SystemClock().now().date;
  // Quitting is not expected in these tests, so the kit's quit callback reports a failure instead
  // of ending the program.
  forms::Kit kit{"rkuvo", [] { ADD_FAILURE() << "quit"; }};
  std::unique_ptr<common::Session> session;
  std::unique_ptr<common::MainWindow> window;
  office::KuvoForm* form = nullptr;
  Captions captions;

  void SetUp() override {
    ASSERT_EQ(testing_support::run({KESTAL_BIN "/mkplant", dir.path().string(), "--sample"}).status, 0);
    // CHUL.$$$ is the marker by which the watch sees the station running. Without it the tests
    // start from a stopped station and can stage the start themselves.
    fs::remove(station / "CHUL.$$$");
    session = std::make_unique<common::Session>(model::Role::office, office);
    session->config = model::read_config(office, model::Role::office).config;
    // The config has to be read before this, as it holds the names the share is mapped by, and the
    // station's path can only be resolved once G is mapped.
    session->drives.map_share('G', session->config.ccom_name, session->config.ssha_name);
    session->station = session->drives.host(office::share_prefix(session->config) + "DISPO");
    window = std::make_unique<common::MainWindow>();
    // The filter goes in before the form is made, because the captions of the opening steps are
    // set while the form is constructed.
    window->installEventFilter(&captions);
    form = new office::KuvoForm(kit, *session, *window);
    window->show();
    // The keys go to the focus widget, and a window has one only once it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // The window goes first, while the session and the kit that the form was given still exist.
  // After this, form must not be used.
  void TearDown() override { window.reset(); }

  QLineEdit* message() { return form->findChild<QLineEdit*>("Text5"); }
  // The colour is read from the style sheet, so red() tells how the line was last painted and not
  // what the station is doing at the moment.
  bool red() { return message()->styleSheet().contains(theme::station_stopped.name()); }
  forms::Grid& trucks() { return *form->findChild<QWidget*>("Label10")->findChild<forms::Grid*>(); }
  std::vector<std::string> trucks_listed() {
    std::vector<std::string> out;
    for (const auto& r : forms::rows_of(*trucks().source())) out.push_back(r.get(songjang::CNO));
    return out;
  }
  std::string area_told();
  forms::Form* opened(const char* name);
  // Adds a ticket to today's file as the station would, past the office's session. No order is
  // touched, so only what is built from the tickets can change on the screen.
  void ship(const char* truck) {
    store::Table::open(model::day_file_path(station, model::DayFile::tickets, today))
        ->append([&](store::Row& r) {
          r[songjang::CNO] = std::string(truck);
          r[songjang::NAME] = std::string("박광수");
          r[songjang::LUBE] = text::Decimal(6);
        });
  }
};

TEST_F(KuvoFormTest, OpeningTheDayShowsEachStepAndOpensTheChartAndSideTables) {
  // The list is compared whole, so a step that is left out, repeated or moved fails. The last
  // entry is the title the window keeps after opening.
  EXPECT_EQ(
      captions.seen,
      (std::vector<std::string>{
          "예정 자료 초기화 작업중", "금일 예정 자료 초기화 작업중", "송장 자료 초기화 작업중",
          "금일 송장 자료 초기화 작업중", "1호기입력 자료 초기화 작업중", "2호기입력 자료 초기화 작업중",
          "차량 자료 초기화 작업중", "규격 자료 초기화 작업중", "거래처 자료 초기화 작업중",
          "현장 자료 초기화 작업중", "기초 자료 초기화 작업중", "골재 자료 초기화 작업중",
          "시멘트 자료 초기화 작업중", "그래프 자료 초기화 작업중", "송장인쇄 자료 초기화 작업중",
          "임시 예정 자료 초기화 작업중", "현황 자료 초기화 작업중", "레미콘 출하현황 시스템"}));
  for (auto [area, alias] : {std::pair{model::Area::chart, "KUVO_GR"},
                             {model::Area::chart1, "KUVO_GR1"},
                             {model::Area::chart2, "KUVO_GR2"},
                             {model::Area::office_side, "IM_KUVO"}}) {
    // Checked before at(area) is used on the next line; an area that is not open ends the test
    // here under its alias.
    ASSERT_TRUE(session->ws.is_open(static_cast<int>(area))) << alias;
    EXPECT_EQ(session->at(area).alias(), alias);
  }
  EXPECT_EQ(session->at(model::Area::office_side).table().path(), office / "YEDBF/KUVO.DBF");
}

TEST_F(KuvoFormTest, TheStationSeenStartingAndStoppingAndATicketAtTheNextRefresh) {
  form->watch_tick();
  EXPECT_TRUE(red());
  EXPECT_EQ(message()->text(), "출하 중지") << "the share answers, so only the station is off";

  // The ticket is written before the marker, so the tick that first sees the station running has
  // to refresh by itself for truck 4866 to be listed.
  ship("4866");
  std::ofstream(station / "CHUL.$$$").close();
  form->watch_tick();
  EXPECT_FALSE(red());
  EXPECT_EQ(message()->text(), "출하관리 시스템이 작동중(자료확인중...)");
  EXPECT_EQ(trucks_listed(), std::vector<std::string>{"4866"})
      << "refreshed at once when the station came back";
  form->watch_tick();
  EXPECT_EQ(message()->text(), "출하관리 시스템이 작동중");

  ship("1203");
  form->refresh();
  // 1203 was shipped second and is listed first, so the list does not follow the order of the
  // tickets in the file.
  EXPECT_EQ(trucks_listed(), (std::vector<std::string>{"1203", "4866"}));

  fs::remove(station / "CHUL.$$$");
  form->watch_tick();
  EXPECT_TRUE(red());
  form->refresh();
  EXPECT_FALSE(red()) << "the 30-second refresh read the station's tables and paints the line blue";
  EXPECT_EQ(form->findChild<QLabel*>("trucks_title")->text(), "차량별 현황");
}

TEST_F(KuvoFormTest, ARefreshThatBindsTheScheduleAfreshKeepsWhatIsTypedAndTheCursor) {
  auto& grid = form->schedule().grid();
  grid.go(2, ScheduleGrid::trucks);
  // No Enter follows, so the text is only in the cell's editor and would be lost if the refresh
  // rebuilt the cell from the table.
  QTest::keyClicks(QApplication::focusWidget(), "call at 9");
  // The station comes back and appends an order meanwhile; the office binds its schedule afresh.
  auto schedule = store::Table::open(model::day_file_path(station, model::DayFile::schedule, today));
  schedule->append([](store::Row& r) { r[yejung::CODE] = 99; });
  std::ofstream(station / "CHUL.$$$").close();
  // The tick notices the station's return, and the refresh after it does the rebinding; the two
  // have to run in this order.
  form->watch_tick();
  form->refresh();
  EXPECT_EQ(grid.current_recno(), 2u);
  EXPECT_EQ(grid.current_column(), ScheduleGrid::trucks);
  EXPECT_EQ(grid.cell_text(), "call at 9");
  EXPECT_EQ(forms::rows_of(*grid.source()).size(), schedule->count()) << "the station's new order is shown";
  // Enter comes only after the rebinding, so this also shows that the kept text still goes to
  // record 2 of the file and not to another order.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(schedule->read(2).get(yejung::REMK), "call at 9");
}

TEST_F(KuvoFormTest, TheOfficeTypingAnOrdersVolumeWhileTheStationShipsItLosesNothing) {
  form->findChild<QPushButton*>("Command5")->click();  // 금일예정
  fs::path file = model::day_file_path(station, model::DayFile::schedule, today);
  store::Row before = store::Table::open(file)->read(1);
  // loads has to be even: the loads are 0.5 each, and the expected sum is worked out below as
  // loads / 2 in whole numbers, 300 / 2 = 150.
  constexpr int loads = 300, typed = 40;
  // The thread opens a table of its own, so the two sides meet at the file and its locks and not
  // in a shared object. It uses `file` by reference, which is fine as long as it is joined before
  // the test ends.
  std::thread station_side([&] {  // the station books loads on the order, under its record lock
    auto t = store::Table::open(file);
    for (int i = 0; i < loads; ++i) common::put_on(*t, 1, text::Decimal::from_text("0.5"), "0900", "4866");
  });
  auto& grid = form->schedule().grid();
  // The volumes typed run from 101 to 140, so a value that failed to be stored last would show in
  // YE.
  for (int v = 1; v <= typed; ++v) {
    grid.go(1, ScheduleGrid::scheduled);
    QTest::keyClicks(QApplication::focusWidget(), QString::number(100 + v));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // Joined before the last visit to the cell, so that the remainder stored there takes in all 300
  // loads.
  station_side.join();
  grid.go(1, ScheduleGrid::scheduled);  // arriving stores the remainder once more
  store::Row after = store::Table::open(file)->read(1);
  EXPECT_EQ(after.get(yejung::YE), text::Decimal(100 + typed));
  // Either side writing back a whole row it had read earlier would undo the other's work: CH would
  // miss some of the 150 m³, or NUGE some of the 300 loads. JAN is checked against the YE and CH
  // in the file, so it must come from their final values.
  EXPECT_EQ(after.get(yejung::CH), before.get(yejung::CH) + text::Decimal(loads / 2));
  EXPECT_EQ(after.get(yejung::NUGE), before.get(yejung::NUGE) + loads);
  EXPECT_EQ(after.get(yejung::JAN), after.get(yejung::YE) - after.get(yejung::CH));
}

// The station ships on an order after the office's grid read it: the refresh shows it during
// entry, and every guard reads the order from the file as it acts.
TEST_F(KuvoFormTest, AnOrderShippedAfterTheGridReadItIsShownAndKeptWhileEntryIsOpen) {
  form->findChild<QPushButton*>("Command5")->click();  // 금일예정
  fs::path file = model::day_file_path(station, model::DayFile::schedule, today);
  auto schedule = store::Table::open(file);
  // Hides the fixture's ship() within this test: this one books 6 m³ on the order itself and
  // writes no ticket.
  auto ship = [&](store::RecNo order) { common::put_on(*schedule, order, text::Decimal(6), "0900", "4866"); };
  auto& grid = form->schedule().grid();
  // Reads what the grid holds, not the file. Record n is taken at index n − 1, which works while
  // the rows stand in record order with none left out.
  auto shown = [&](store::RecNo order) {
    return forms::rows_of(*grid.source()).at(order - 1).get(yejung::CH);
  };

  ship(1);
  form->refresh();
  EXPECT_EQ(shown(1), text::Decimal(6)) << "the 30-second refresh takes in the shipment during entry";

  ship(2);  // the grid still shows 0.00 on order 2
  std::string told;
  grid.go(2, ScheduleGrid::no);
  // The answer is set up before the key is pressed, because the box opens while the key is being
  // handled.
  testing_support::answer_next_box(&told);
  QTest::keyClick(testing_support::keyboard_widget(), Qt::Key_Delete);
  EXPECT_EQ(told, "출하량이 있는 것은 삭제가 안됩니다.");
  EXPECT_FALSE(schedule->read(2).deleted());

  ship(3);
  grid.go(3, ScheduleGrid::trucks);
  // Emptied so that the text of the earlier box cannot pass for this one. The two refusals differ
  // by a single syllable: 삭제가 after the Delete key, 삭제 after the check box.
  told.clear();
  testing_support::answer_next_box(&told);
  form->findChild<QCheckBox*>("Check4")->click();  // 예정삭제
  EXPECT_EQ(told, "출하량이 있는 것은 삭제 안됩니다.");
  EXPECT_FALSE(schedule->read(3).deleted());

  // No refresh follows, so the grid still takes order 4 for unshipped when the new customer code
  // is typed.
  ship(4);
  std::string customer = schedule->read(4).get(yejung::SCODE), other;
  // Ends with the last customer whose code differs from the order's. The check below needs a
  // second customer in the table, as typing the same code again would prove nothing.
  for (const auto& r : session->at(model::Area::customers).rows())
    if (r.get(ger::GCODE) != customer) other = r.get(ger::GCODE);
  ASSERT_FALSE(other.empty());
  grid.go(4, ScheduleGrid::customer_code);
  QTest::keyClicks(testing_support::keyboard_widget(), QString::fromStdString(other));
  QTest::keyClick(testing_support::keyboard_widget(), Qt::Key_Tab);
  // Gives what the Tab set off 50 ms to run before the file is read; a late write would otherwise
  // go unseen.
  QTest::qWait(50);
  EXPECT_EQ(schedule->read(4).get(yejung::SCODE), customer) << "a shipped order keeps its customer";
}

TEST_F(KuvoFormTest, ADayThatCannotBeOpenedLeavesTheDayShownOpenAndNamed) {
  text::Date tomorrow = today.plus_days(1), after = today.plus_days(2);
  fs::path schedule_template = model::template_path(station, model::DayFile::schedule);
  fs::path kept = dir / "YEJUNG.DBF";
  // make brings about the damage and mend takes it back, so a case can test the refusal and then
  // the same step succeeding.
  struct Case {
    const char* damage;
    std::function<void()> make, mend;
  } cases[] = {
      {"no schedule template", [&] { fs::rename(schedule_template, kept); },
       [&] { fs::rename(kept, schedule_template); }},
      {"that day's tickets damaged, its schedule not",
       [&] { std::ofstream(model::day_file_path(station, model::DayFile::tickets, after)) << "not a table"; },
       [&] { fs::remove(model::day_file_path(station, model::DayFile::tickets, after)); }},
  };
  // The session's tables are opened through the share and the fixture's paths lead straight to the
  // station, so the same file has two names. fs::equivalent compares the files themselves, where
  // comparing the paths would fail.
  auto shows = [&](text::Date d) {
    using model::DayFile;
    return fs::equivalent(session->at(model::Area::schedule).table().path(),
                          model::day_file_path(station, DayFile::schedule, d)) &&
           fs::equivalent(session->at(model::Area::tickets).table().path(),
                          model::day_file_path(station, DayFile::tickets, d));
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    form->findChild<QPushButton*>("Command4")->click();  // 익일예정
    // Done after tomorrow has been opened, so its files already exist and only the step to the day
    // after meets the damage.
    c.make();
    testing_support::answer_next_box();                  // the error, and "예" to go on
    form->findChild<QPushButton*>("Command7")->click();  // the next day
    EXPECT_EQ(form->findChild<QLabel*>("Label11")->text().toStdString(), tomorrow.text() + " 예정작업중");
    // The second case is the harder one: that day's schedule can be opened and its tickets cannot,
    // so a form that switched table by table would show the orders of one day beside the tickets
    // of another.
    EXPECT_TRUE(shows(tomorrow)) << "the orders and tickets of the day named";
    c.mend();
    form->findChild<QPushButton*>("Command7")->click();
    EXPECT_TRUE(shows(after)) << "the next try opens the day";
    form->findChild<QPushButton*>("Command6")->click();  // 예정입력끝
    // The successful try has made this day's files. They are removed so that the next case again
    // starts from a day that does not exist yet.
    fs::remove(model::day_file_path(station, model::DayFile::schedule, after));
    fs::remove(model::day_file_path(station, model::DayFile::tickets, after));
  }

  // Back to today with today's tickets damaged: the entry stays on tomorrow, as its label says.
  form->findChild<QPushButton*>("Command4")->click();
  fs::path todays = model::day_file_path(station, model::DayFile::tickets, today),
           kept_tickets = dir / "SO.DBF";
  // Today's real tickets are put aside and not overwritten, as the end of the test returns to
  // them.
  fs::rename(todays, kept_tickets);
  std::ofstream(todays) << "not a table";
  testing_support::answer_next_box();
  form->findChild<QPushButton*>("Command6")->click();  // 예정입력끝
  EXPECT_TRUE(form->findChild<QLabel*>("Label11")->isVisible());
  EXPECT_TRUE(shows(tomorrow));
  fs::remove(todays);
  fs::rename(kept_tickets, todays);
  // The same button as before, now with the file back in place: the refused return has left the
  // entry in a state from which it can still be ended.
  form->findChild<QPushButton*>("Command6")->click();
  EXPECT_TRUE(shows(today));
  EXPECT_FALSE(form->findChild<QLabel*>("Label11")->isVisible());
}

TEST_F(KuvoFormTest, AShareThatGoesAwayKeepsTheScreenSaysSoInRedWithoutDialogsAndComesBack) {
  std::size_t orders = forms::rows_of(*form->schedule().grid().source()).size();
  // With no orders on the screen, the later check that their number stays the same would hold for
  // an emptied grid too.
  ASSERT_GT(orders, 0u);
  // Removes the link alone; the station's folder behind it stays, and the test goes on writing to
  // it directly.
  fs::remove(share);
  // Three rounds of both timers, since a message that is held back once could still come up at a
  // later tick.
  for (int i = 0; i < 3; ++i) {
    form->watch_tick();
    form->refresh();
  }
  EXPECT_TRUE(red());
  EXPECT_EQ(message()->text(), "출하관리 씨스템이 꺼졌슴.( 또는 연결이상)");
  EXPECT_EQ(forms::rows_of(*form->schedule().grid().source()).size(), orders) << "the orders read last stay";
  EXPECT_FALSE(QApplication::activeModalWidget());
  // A box that is not modal would escape the check above, so the visible top-level windows are
  // searched for one as well.
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<QMessageBox*>(w) && w->isVisible());

  ship("4866");  // at the station, while the office cannot see it
  std::ofstream(station / "CHUL.$$$").close();
  // A relative target is resolved from the folder the link lies in: two levels up from network/출하
  // is the temporary folder, which holds station.
  fs::create_directory_symlink("../../station", share);
  form->watch_tick();
  EXPECT_FALSE(red());
  EXPECT_EQ(message()->text(), "출하관리 시스템이 작동중(자료확인중...)");
  // The ticket was written while the share was gone, so it can only be listed here if the tick
  // that found the share again also read the tables.
  EXPECT_EQ(trucks_listed(), std::vector<std::string>{"4866"});
}

// The number the banner's right-click tells, with the table maintenance after it left without
// a file.
std::string KuvoFormTest::area_told() {
  auto* banner = form->findChild<QLabel*>("Label12");
  // On the plant's own text: on the supplier line the right-click opens the settings instead.
  if (banner->text().startsWith("바온 기술")) form->watch_tick();
  EXPECT_FALSE(banner->text().startsWith("바온 기술"));
  QTimer no_file;
  // Looks for an open file dialog every 30 ms and cancels it, as the dialog would otherwise wait
  // for a user. The timer is local and stops when this function returns.
  QObject::connect(&no_file, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* files = qobject_cast<QFileDialog*>(w); files && files->isVisible()) files->reject();
  });
  no_file.start(30);
  std::string said;
  // Has to be set up before the event is sent, since the box with the number is opened while the
  // event is handled.
  testing_support::answer_next_box(&said);
  QContextMenuEvent asked(QContextMenuEvent::Mouse, {2, 2}, banner->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(banner, &asked);
  // Returns only once the form takes input again, so a step that follows does not type into a form
  // still busy with the table maintenance.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->input_enabled(); }));
  return said;
}

/// The window of that name once it stands open and active.
forms::Form* KuvoFormTest::opened(const char* name) {
  forms::Form* open = nullptr;
  // Being visible is not enough, as keys go to the active window; each round therefore gives the
  // window 50 ms to become active. If the wait runs out, the test is marked failed but goes on,
  // and the result may be null.
  EXPECT_TRUE(QTest::qWaitFor([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == name) open = dynamic_cast<forms::Form*>(w);
    return open && QTest::qWaitForWindowActive(open, 50);
  })) << name;
  return open;
}

TEST_F(KuvoFormTest, TheBannersRightClickTellsTheWorkAreaTheOfficeIsWorkingIn) {
  EXPECT_EQ(area_told(), "10") << "the status screen works in the schedule";

  form->findChild<QPushButton*>("Command5")->click();  // 금일예정
  auto& grid = form->schedule().grid();
  // The first row in the area's present order, so a code is taken from the sample data and is
  // known to exist when it is looked up.
  auto first = [&](model::Area a, const char* field) {
    return session->at(a).rows().front().get(store::Field<std::string>(field));
  };
  auto type_in = [&](int column, const std::string& typed, Qt::Key key) {
    grid.go(1, column);
    QTest::keyClicks(testing_support::keyboard_widget(), QString::fromStdString(typed));
    QTest::keyClick(testing_support::keyboard_widget(), key);
  };
  auto at_cell = [&](int column) { return grid.visualRect(grid.model()->index(0, column)).center(); };
  // Opens nothing itself: the caller has already done what brings the picker up. The key then
  // either chooses or leaves, and the lambda waits until the picker is gone.
  auto in_picker = [&](const char* name, Qt::Key key) {
    // A QPointer turns null when the window is deleted, which is how the wait below can tell a
    // deleted picker from a hidden one.
    QPointer<forms::Form> open = opened(name);
    if (open) QTest::keyClick(testing_support::keyboard_widget(), key);
    EXPECT_TRUE(QTest::qWaitFor([&] {  // gone, so that the next picker may open
      // Pending deletions are delivered by hand, so that a picker due to be deleted later is
      // really gone before the wait ends.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return open.isNull() && form->input_enabled();
    })) << name
        << " closed";
  };
  fs::path file = model::day_file_path(station, model::DayFile::schedule, today);
  // Opens the file anew at each call, so it shows what has been stored and not what the grid
  // holds.
  auto order = [&] { return store::Table::open(file)->read(1); };
  // The steps run in this order on the same form, and neighbouring steps expect different numbers.
  // A step that left the work area unchanged would therefore tell the number of the one before it.
  struct Step {
    const char* does;
    std::function<void()> act;
    const char* told;
  } steps[] = {
      {"a customer code looked up",
       [&] { type_in(ScheduleGrid::customer_code, first(model::Area::customers, "GCODE"), Qt::Key_Tab); },
       "7"},
      {"a site code looked up",
       [&] { type_in(ScheduleGrid::site_code, first(model::Area::sites, "HCODE"), Qt::Key_Tab); }, "8"},
      {"a mix code looked up by Enter",
       [&] { type_in(ScheduleGrid::mix_code, first(model::Area::mixes, "BCODE"), Qt::Key_Return); }, "6"},
      {"the cement picker, chosen by Enter",
       [&] {
         grid.go(1, ScheduleGrid::cement);
         // This Enter opens the picker from the cell; the one passed to in_picker is the second
         // and makes the choice.
         QTest::keyClick(testing_support::keyboard_widget(), Qt::Key_Return);
         in_picker("siment", Qt::Key_Return);
       },
       "12"},
      {"the remarks' right-click",
       [&] { QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, at_cell(ScheduleGrid::trucks)); }, "10"},
      {"the aggregate picker, left by Esc",
       [&] {
         grid.go(1, ScheduleGrid::aggregate);
         QTest::mouseDClick(testing_support::keyboard_widget(), Qt::LeftButton);  // on the cell's box
         in_picker("gol", Qt::Key_Escape);
       },
       "11"},
      {"the truck table's screen from the trucks' title",
       [&] {
         QTest::mouseDClick(form->findChild<QLabel*>("trucks_title"), Qt::LeftButton);
         in_picker("car", Qt::Key_Escape);
       },
       "5"},
      {"a new order, its customer picker left by Esc",
       [&] {
         // Insert adds an order, and leaving its customer picker by Esc must still leave the
         // office in the customers' area.
         grid.go(1, ScheduleGrid::designation);
         QTest::keyClick(testing_support::keyboard_widget(), Qt::Key_Insert);
         in_picker("ger", Qt::Key_Escape);
       },
       "7"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.does);
    step.act();
    // area_told opens and leaves the table maintenance between the steps, so this also shows that
    // asking for the number does not disturb the steps after it.
    EXPECT_EQ(area_told(), step.told);
  }
  // The area numbers alone would also come from look-ups that found a row and stored nothing, so
  // the order is read back from the file.
  EXPECT_EQ(order().get(yejung::SCODE), first(model::Area::customers, "GCODE")) << "the look-ups wrote";
  EXPECT_EQ(order().get(yejung::BCODE), first(model::Area::mixes, "BCODE"));

  form->findChild<QPushButton*>("Command6")->click();  // 예정입력끝
  auto past_dates = [&](const std::function<void(QWidget*)>& in_view) {
    QTest::mouseClick(form->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QPointer<forms::Form> view = opened("o_kuvo");
    // An ASSERT in a lambda leaves only the lambda: the test is marked failed, and the lines after
    // the call still run.
    ASSERT_TRUE(view);
    in_view(view);
    // Set up before Esc, as leaving the view brings up a box that has to be answered.
    testing_support::answer_next_box();
    QTest::keyClick(view, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.isNull() || !view->isVisible(); }));
  };
  past_dates([](QWidget*) {});
  EXPECT_EQ(area_told(), "13") << "the past-dates view left off in its copy of the tickets";
  past_dates([&](QWidget* view) {
    QTest::mouseClick(view->findChild<QPushButton*>("Command3"), Qt::LeftButton);  // 송장임의발행
    QPointer<forms::Form> ticket = opened("kuvo_song");
    ASSERT_TRUE(ticket);
    auto* code = ticket->findChild<QLineEdit*>("Text2");
    // The code must hold the focus before the typing, since it is the Tab out of it that starts
    // the look-up.
    code->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(code, QString::fromStdString(first(model::Area::customers, "GCODE")));
    QTest::keyClick(code, Qt::Key_Tab);
    EXPECT_FALSE(ticket->findChild<QLineEdit*>("Text3")->text().isEmpty()) << "the customer was looked up";
    QTest::keyClick(testing_support::keyboard_widget(), Qt::Key_Escape);
    // The ticket window has to be gone before past_dates sends its own Esc to the view behind it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticket.isNull() || !ticket->isVisible(); }));
  });
  // The same view, left the same way, told 13 before. The 7 therefore comes from the ticket
  // window's look-up, and closing the view does not set the area back.
  EXPECT_EQ(area_told(), "7") << "the free ticket's customer code was looked up last";
}

}  // namespace
