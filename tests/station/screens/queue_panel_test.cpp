// A plant's queue grid worked by keys while the panel moves the queue: what the operator types or
// presses in a cell acts on the load the cell was entered for, and on no load that took its row
// since; a locked slot still keeps what is typed into it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "common/model/ch_ip.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "station/rules/plant_traits.h"
#include "station/screens/queue_panel.h"
#include "tests/station/rules/plant.h"
#include "tests/support/message_box.h"

using model::Area;
using station::QueuePanel;
using testing_support::answer_next_box;
using testing_support::keyboard_widget;
using text::Decimal;

namespace {

/// One plant's queue grid on a form of its own, over a made plant.
class QueueDesk : public PlantFixture {
 public:
  forms::Kit kit{"dispo", [] { ADD_FAILURE() << "quit"; }};
  forms::Form form{kit, "dispo"};
  QueuePanel* panel = nullptr;
  std::vector<std::string> said;  ///< the message line

  explicit QueueDesk(int plant) : plant_(plant) {
    orders({{.code = 1}, {.code = 2, .scode = "100500"}, {.code = 3}});
    kit.message_line = [this](const QString& t) { said.push_back(t.toStdString()); };
    state.selected_plant = plant;
    panel = new QueuePanel(kit, *session, state, *shipping, station::queue_plant(plant), {}, &form);
    (new QVBoxLayout(&form))->addWidget(panel);
    form.resize(1000, 200);
    form.show();
  }
  bool shown() { return QTest::qWaitForWindowActive(&form); }
  /// The cursor into a cell, as a click or a key of the operator's puts it there.
  void at(int slot, QueuePanel::Col col) { panel->grid().go(static_cast<store::RecNo>(slot), col); }
  void type(const char* text) { QTest::keyClicks(keyboard_widget(), text); }
  void press(Qt::Key key) { QTest::keyClick(keyboard_widget(), key); }
  /// The panel's reply, handled between two keys of the operator's as the station does.
  void reply(const char* letters) {
    handle_message(letters, station::plant_traits(plant_), station::TicketTiming::at_first_batch,
                   state.panel[plant_ - 1], *shipping, clock);
    panel->refresh();
  }
  store::Row slot(int s) { return table(plant_ == 1 ? Area::queue1 : Area::queue2).read(s); }

 private:
  int plant_;
};

struct ConfirmCase {
  const char* name;
  int plant;
  bool online;
  const char* key;   ///< typed into the confirm cell; "" is Del
  bool no_batching;  ///< the loads have nothing to batch, only a volume to print
  bool locked;       ///< the cell was entered while its load was being weighed
};

class ConfirmKey : public testing::TestWithParam<ConfirmCase> {};

TEST_P(ConfirmKey, ActsOnlyOnTheLoadTheCellWasEnteredFor) {
  const ConfirmCase& c = GetParam();
  QueueDesk desk(c.plant);
  ASSERT_TRUE(desk.shown());
  desk.state.panel[c.plant - 1] = {.online = c.online, .batches = c.locked ? 1 : 0};
  station::PlantQueue& queue = desk.shipping->queue(c.plant);
  for (int code : {1, 2}) {
    int s = desk.load(c.plant, code, std::to_string(1000 + code));
    if (c.no_batching)
      queue.change_load(queue.load_in(s), [](store::Row& r) { r[ch_ip::LUBE] = Decimal(0); });
  }
  desk.panel->refresh();
  desk.at(1, QueuePanel::confirm);
  // The load under the cursor leaves and the next one moves into its row: at the panel's finish,
  // or by a removal while the plant is off-line.
  if (c.online) {
    desk.reply("N");
  } else {
    queue.remove(1);
    desk.panel->refresh();
  }
  std::size_t frames = desk.frames.size();
  auto key = [&] {
    answer_next_box();  // a question, had one been asked, is answered yes
    if (*c.key)
      desk.type(c.key);
    else
      desk.press(Qt::Key_Delete);
  };

  key();
  EXPECT_EQ(desk.slot(1).get(ch_ip::CODE), 2) << c.name;
  EXPECT_EQ(desk.slot(1).get(ch_ip::CHK), 0) << c.name;
  EXPECT_EQ(desk.table(Area::tickets).count(), 0u) << c.name;
  EXPECT_EQ(desk.frames.size(), frames) << c.name;

  desk.at(1, QueuePanel::time);  // entered again: now the cell is the next load's
  desk.at(1, QueuePanel::confirm);
  key();
  bool issued = !c.online || c.no_batching;
  if (!*c.key) {
    EXPECT_EQ(desk.slot(1).get(ch_ip::CODE), 0) << c.name << ": cleared in place";
  } else if (issued) {
    ASSERT_EQ(desk.table(Area::tickets).count(), 1u) << c.name;
    EXPECT_EQ(desk.table(Area::tickets).read(1).get(songjang::CODE), 2) << c.name;
    EXPECT_EQ(desk.slot(1).get(ch_ip::CODE), 0) << c.name << ": issued and out of the queue";
  } else {
    EXPECT_EQ(desk.frames.size(), frames + 1) << c.name;
    EXPECT_EQ(desk.slot(1).get(ch_ip::CHK), *c.key - '0') << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    QueueCells, ConfirmKey,
    testing::Values(ConfirmCase{"Del", 1, true, "", false, false},
                    ConfirmCase{"off-line digit", 1, false, "1", false, false},
                    ConfirmCase{"on-line digit", 1, true, "3", false, false},
                    ConfirmCase{"on-line, nothing to batch", 1, true, "1", true, false},
                    ConfirmCase{"plant 2, entered while weighed", 2, true, "2", false, true},
                    ConfirmCase{"plant 2 Del, entered while weighed", 2, true, "", false, true}));

TEST(QueueCells, ANumberTypedIntoAnEmptySlotIsDroppedWhenALoadMovesIntoIt) {
  QueueDesk desk(1);
  ASSERT_TRUE(desk.shown());
  desk.load(1, 1, "1001", 1);
  desk.load(1, 2, "1002", 3);  // slot 2 stays empty
  desk.state.panel[0].online = true;
  desk.panel->refresh();
  desk.at(2, QueuePanel::no);
  desk.type("3");
  desk.reply("N");  // order 2's load moves into the row being typed
  desk.press(Qt::Key_Return);
  store::Row moved = desk.slot(2);
  EXPECT_EQ(moved.get(ch_ip::CODE), 2);
  EXPECT_EQ(moved.get(ch_ip::SAHO), desk.order(2).get(yejung::SAHO));
  EXPECT_EQ(moved.get(ch_ip::CNO), "1002");
  EXPECT_EQ(desk.slot(1).get(ch_ip::CODE), 0) << "the empty slot took nothing either";

  desk.at(1, QueuePanel::no);  // typed where the slot is still empty, the number is entered
  desk.type("3");
  desk.press(Qt::Key_Return);
  EXPECT_EQ(desk.slot(1).get(ch_ip::CODE), 3);
}

TEST(QueueCells, AHangulLetterInTheVolumeOrTruckCellIsRefusedAndTheValueKept) {
  QueueDesk desk(1);
  ASSERT_TRUE(desk.shown());
  desk.session->open(Area::trucks);  // the truck cell looks its number up
  desk.load(1, 1, "1001", 1);
  desk.panel->refresh();
  testing_support::BoxWatch boxes;  // an error dialog, had one opened, is answered
  auto commit = [](const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(keyboard_widget(), &e);
  };
  desk.at(1, QueuePanel::volume);
  desk.type("4");
  commit("ㄱ");
  desk.press(Qt::Key_Return);
  EXPECT_EQ(desk.slot(1).get(ch_ip::LUBE), Decimal(4));
  desk.at(1, QueuePanel::truck);
  commit("한");
  desk.press(Qt::Key_Return);
  EXPECT_EQ(desk.slot(1).get(ch_ip::CNO), "1001");
  QTest::qWait(100);
  EXPECT_TRUE(boxes.texts().empty()) << boxes.texts().front();
}

TEST(QueueCells, ALockedSlotKeepsWhatIsTypedIntoItsTruckTimeAndVolume) {
  QueueDesk desk(1);
  ASSERT_TRUE(desk.shown());
  desk.load(1, 1, "1001", 1, "1405");
  desk.state.panel[0].batches = 1;  // slot 1 is being weighed
  desk.panel->refresh();
  desk.at(1, QueuePanel::truck);
  desk.type("5845");
  desk.press(Qt::Key_Return);
  EXPECT_EQ(desk.slot(1).get(ch_ip::CNO), "5845") << "kept as typed, not looked up";
  EXPECT_EQ(desk.slot(1).get(ch_ip::NAME), "기사1001");
  EXPECT_EQ(desk.said.back(), "1 호기 이미 발행된 송장임니다.   !!!!!!!!!!");
  desk.at(1, QueuePanel::time);
  desk.type("0930");
  desk.press(Qt::Key_Backtab);
  EXPECT_EQ(desk.slot(1).get(ch_ip::TIME), "0930");
  desk.at(1, QueuePanel::time);  // left untouched, the time stays: a locked slot shows no default
  desk.press(Qt::Key_Backtab);
  EXPECT_EQ(desk.slot(1).get(ch_ip::TIME), "0930");

  desk.at(4, QueuePanel::volume);  // an empty slot keeps its volume for the load that comes
  desk.type("5");
  desk.press(Qt::Key_Return);
  EXPECT_EQ(desk.slot(4).get(ch_ip::LUBE), Decimal(5));
  desk.shipping->queue(1).enter(desk.order(3), 4, desk.op);
  EXPECT_EQ(desk.slot(4).get(ch_ip::LUBE), Decimal(5));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
