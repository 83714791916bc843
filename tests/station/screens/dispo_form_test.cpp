// The station's main form over a sample plant, in this process: what other forms set shows on
// its own switches, and the small forms it opens for a queue slot.
#include "station/screens/dispo_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/model/ch_ip.h"
#include "common/model/yejung.h"
#include "common/rules/session.h"
#include "common/screens/program.h"
#include "common/screens/schedule_grid.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"
#include "platform/host/clock.h"
#include "platform/store/table.h"
#include "station/screens/queue_panel.h"
#include "tests/support/message_box.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

/// The station's main form in its window, over a sample plant of its own.
struct Station {
  testing_support::TempDir dir;
  fs::path work = dir / "station/kestal/DISPO", was = fs::current_path();
  forms::Kit kit{"dispo", [] { ADD_FAILURE() << "quit"; }};
  std::unique_ptr<common::Session> session;
  std::unique_ptr<common::MainWindow> window;
  station::DispoForm* dispo = nullptr;

  /// `before` puts the plant's files as the test wants them before the station opens its day.
  explicit Station(const std::function<void(const fs::path& work)>& before = {}) {
    EXPECT_EQ(testing_support::run({KESTAL_BIN "/mkplant", dir.path().string(), "--sample"}).status, 0);
    if (before) before(work);
    fs::current_path(work);
    session = std::make_unique<common::Session>(model::Role::station, work);
    session->config = model::read_config(work, model::Role::station).config;
    window = std::make_unique<common::MainWindow>();
    dispo = new station::DispoForm(kit, *session, *window);
    window->show();
  }
  ~Station() {
    std::vector<QPointer<QWidget>> left;  // the windows it opened, once their owners have gone
    for (QWidget* w : QApplication::topLevelWidgets()) left.emplace_back(w);
    window.reset();
    for (const auto& w : left) delete w.data();
    fs::current_path(was);
  }
};

TEST(DispoForm, PreviewChosenOnTheReportFormShowsOnTheTicketPrintSwitch) {
  Station s;
  ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
  auto& session = *s.session;
  auto* tickets = s.dispo->findChild<QGroupBox*>("Optiongroup3");
  auto option = [&](const char* caption) {
    for (auto* r : tickets->findChildren<QRadioButton*>())
      if (r->text() == caption) return r;
    return static_cast<QRadioButton*>(nullptr);
  };
  ASSERT_TRUE(option("인쇄 함")->isChecked());

  QTest::mouseClick(s.dispo->findChild<QPushButton*>("Command10"), Qt::LeftButton);  // "일보인쇄"
  QWidget* reports = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "rview" && w->isVisible()) reports = w;
    return reports != nullptr;
  }));
  auto* preview_switch = reports->findChild<QPushButton*>("Approvals");
  for (bool preview : {true, false}) {
    testing_support::answer_next_box(nullptr, preview);  // "미리보기로 설정하시겠습니가?"
    emit preview_switch->customContextMenuRequested({5, 5});
    EXPECT_EQ(session.issue.print, !preview);
    EXPECT_TRUE(option(preview ? "인쇄안함" : "인쇄 함")->isChecked())
        << "the station's switch shows whether its tickets print";
  }
}

// F4 on slot 2, then F4 on slot 3 while the first mortar form still stands: pressing the first
// one's button later must not put a mortar on whatever load slot 2 holds by then.
TEST(DispoForm, AMortarFormLeftStandingGoesWhenAnotherSlotOpensOneAndWritesNothing) {
  Station s;
  ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
  auto* grid = s.dispo->findChild<forms::Grid*>("Grid1");
  auto mortar_forms = [] {
    std::vector<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "mol" && w->isVisible()) open.emplace_back(w);
    return open;
  };
  auto f4_on = [&](store::RecNo slot) {
    s.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
    grid->go(slot, station::QueuePanel::no);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
  };
  f4_on(2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return mortar_forms().size() == 1; }));
  QPointer<QWidget> first = mortar_forms().front();
  f4_on(3);
  QTest::qWait(200);
  EXPECT_EQ(mortar_forms().size(), 1u);
  if (first && first->isVisible()) first->findChild<QPushButton*>("Command1")->click();
  auto queue = store::Table::open(s.work / "MADBF/CH_IP1.DBF");
  EXPECT_EQ(queue->read(2).get(ch_ip::MOLTAL), "") << "the form left standing wrote a mortar";
  EXPECT_EQ(queue->read(3).get(ch_ip::MOLTAL), "");
}

// A click on a plant's input button does what its key does. A number waits in the No cell of
// the plant's first free slot (F5 or F6 put it there, or a mortar form cancelled with ratio 0
// gave the cell back): the click puts it there again and enters nothing, and Enter then enters
// that one order into that one slot.
TEST(DispoForm, AClickOnAPlantsInputButtonDoesWhatItsKeyDoesWhileANumberWaits) {
  struct Case {
    int plant;
    std::string before;  ///< what put the number in the cell: "key", "key twice", "click", "mortar 0"
  };
  for (const Case& c : {Case{1, "key"},
                        {1, "key twice"},
                        {1, "click"},
                        {1, "mortar 0"},
                        {2, "key"},
                        {2, "click"},
                        {2, "mortar 0"}}) {
    SCOPED_TRACE(testing::Message() << "plant " << c.plant << ", " << c.before);
    Station s;
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
    auto press = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    auto* button = s.dispo->findChild<QPushButton*>(c.plant == 1 ? "Command2" : "Command3");
    s.dispo->findChild<forms::Grid*>("Grid3")->go(1, common::ScheduleGrid::no);
    if (c.before == "click")
      QTest::mouseClick(button, Qt::LeftButton);
    else
      press(c.plant == 1 ? Qt::Key_F5 : Qt::Key_F6);
    if (c.before == "key twice") press(c.plant == 1 ? Qt::Key_F5 : Qt::Key_F6);
    if (c.before == "mortar 0") {
      press(Qt::Key_F4);
      QWidget* mortar = nullptr;
      ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->objectName() == "mol" && w->isVisible()) mortar = w;
        return mortar && mortar->isActiveWindow();
      }));
      press(Qt::Key_Return);  // the volume as proposed, on to the ratio
      auto* ratio = mortar->findChild<QWidget*>("Text2");
      ASSERT_TRUE(QTest::qWaitFor([&] { return ratio->hasFocus(); }));
      QTest::keyClicks(ratio, "0");
      QPointer<QWidget> gone = mortar;
      press(Qt::Key_Tab);  // ratio 0: the form goes and the No cell has the keyboard again
      ASSERT_TRUE(QTest::qWaitFor([&] { return !gone || !gone->isVisible(); }));
      s.window->activateWindow();  // openbox does not always hand this window the keyboard back
      ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
    }
    auto queue = [&] {
      return store::Table::open(s.work / "MADBF" / ("CH_IP" + std::to_string(c.plant) + ".DBF"));
    };
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(100);
    for (store::RecNo slot = 1; slot <= 3; ++slot)
      EXPECT_EQ(queue()->read(slot).get(ch_ip::CODE), 0) << "slot " << slot << " entered by the click alone";
    press(Qt::Key_Return);
    QTest::qWait(100);
    EXPECT_EQ(queue()->read(1).get(ch_ip::CODE), 1) << "Enter enters the order waiting";
    EXPECT_EQ(queue()->read(2).get(ch_ip::CODE), 0) << "no second number was waiting";
  }
}

// The slot's 인쇄량 cell was never entered, so the load has nothing to print: confirming it
// off-line and answering "예" makes no ticket and charges nothing, and the operator is told so
// in the message line; the load stays in its slot, to be confirmed once 인쇄량 is typed.
TEST(DispoForm, ALoadWithoutAPrintedVolumeConfirmedOffLineIsToldAndStaysWithoutATicket) {
  for (int plant : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "plant " << plant);
    auto queue_file = [plant](const fs::path& work) {
      return work / "MADBF" / ("CH_IP" + std::to_string(plant) + ".DBF");
    };
    Station s([&](const fs::path& work) {
      store::Table::open(queue_file(work))->update(1, [&](store::Row& r) {
        r[ch_ip::CODE] = 1;
        r[ch_ip::BCODE] = "1-005";
        r[ch_ip::LUBE] = text::Decimal(6);  // batched, but nothing to print
        r[ch_ip::CNO] = "1001";
        r[ch_ip::BNO] = std::to_string(plant);
      });
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
    auto* grid = s.dispo->findChild<forms::Grid*>(plant == 1 ? "Grid1" : "Grid5");
    grid->go(1, station::QueuePanel::confirm);
    std::string asked;
    testing_support::answer_next_box(&asked, true);
    QTest::keyClicks(QApplication::focusWidget(), QString::number(plant));
    EXPECT_EQ(asked, "송장을 인쇄 합니까?");
    auto tickets = store::Table::open(s.work / "SODBF" / ("SO" + s.session->day.stamp() + ".DBF"));
    EXPECT_EQ(tickets->count(), 0u);
    EXPECT_EQ(store::Table::open(s.work / "YEDBF" / ("YE" + s.session->day.stamp() + ".DBF"))
                  ->read(1)
                  .get(yejung::NUGE),
              0);
    EXPECT_EQ(store::Table::open(queue_file(s.work))->read(1).get(ch_ip::CODE), 1) << "the load stays";
    EXPECT_EQ(s.dispo->findChild<QLineEdit*>("Text8")->text().toStdString(),
              std::to_string(plant) + " 호기 인쇄량이 없어 송장을 발행하지 않았습니다. 인쇄량을 입력하세요.");
  }
}

// The office's Del takes an order's number (0) with it. Recalled at the station in restore mode,
// by its mark or by moving it, it is numbered as a new order would be, and so can be queued.
TEST(DispoForm, AnOrderTheOfficeDeletedIsRecalledUnderANewNumberAndQueued) {
  for (std::string how : {"mark", "위 로"}) {
    SCOPED_TRACE(how);
    int highest = 0;
    auto schedule_file = [](const fs::path& work) {
      return work / "YEDBF" / ("YE" + host::SystemClock().now().date.stamp() + ".DBF");
    };
    Station s([&](const fs::path& work) {
      auto schedule = store::Table::open(schedule_file(work));
      for (const auto& r : schedule->rows()) highest = std::max(highest, r.get(yejung::CODE));
      schedule->update(3, [](store::Row& r) {  // as the office's Del leaves it
        r[yejung::CODE] = 0;
        r.set_deleted(true);
      });
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
    auto* restore = s.dispo->findChild<QCheckBox*>("Check5");
    auto* grid = s.dispo->findChild<forms::Grid*>("Grid3");
    QTest::mouseClick(restore, Qt::LeftButton);  // the deleted orders shown, with their marks
    if (how == "mark") {
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                        grid->visualRect(grid->model()->index(2, 0)).center());
    } else {
      grid->go(3, common::ScheduleGrid::no);
      QTest::mouseClick(s.dispo->findChild<QPushButton*>("Commandgroup2_Command2"), Qt::LeftButton);
    }
    QTest::mouseClick(restore, Qt::LeftButton);
    auto schedule = store::Table::open(schedule_file(s.work));
    store::RecNo recalled = 0;
    for (const auto& r : schedule->rows())
      if (r.get(yejung::CODE) == highest + 1) recalled = r.recno();
    ASSERT_NE(recalled, 0u) << "numbered one above the highest of the day";
    EXPECT_FALSE(schedule->read(recalled).deleted());
    grid->go(recalled, common::ScheduleGrid::no);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // into plant 1's queue
    EXPECT_EQ(store::Table::open(s.work / "MADBF/CH_IP1.DBF")->read(1).get(ch_ip::CODE), highest + 1);
  }
}

}  // namespace
