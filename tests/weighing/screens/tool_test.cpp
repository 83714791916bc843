// The weighing tool as the office meets it, driven through its open function on a sample plant:
// the main screen over a disabled opener, yesterday's tickets read, the invoice list made from
// them, "인쇄" computing the record, the record in the text window, and the same bytes at LPT1
// with the line on every page that the weights are calculated.
#include "weighing/screens/tool.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "common/rules/session.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/host/read_whole.h"
#include "platform/text/cp949.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"
#include "weighing/rules/invoice_tables.h"
#include "weighing/rules/places.h"
#include "weighing/rules/record.h"

namespace weighing {
namespace {
namespace fs = std::filesystem;

/// Closes the browse and text windows and answers "예" to every box the run opens, keeping what
/// they showed, until it is stopped.
class Answerer {
 public:
  Answerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(40);
  }
  std::vector<std::string> boxes, browses;
  std::string record_shown;

 private:
  void look() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        boxes.push_back(box->text().toStdString());
        box->defaultButton()->click();
        return;
      }
      if (w->objectName() == "browse") {
        browses.push_back(w->windowTitle().toStdString());
        w->close();
        return;
      }
      if (w->objectName() == "textwindow") {
        record_shown = w->findChild<QPlainTextEdit*>("Edit1")->toPlainText().toStdString();
        w->close();
        return;
      }
    }
  }
  QTimer timer_;
};

class ToolTest : public ::testing::TestWithParam<int> {
 protected:
  testing_support::TempDir dir;
  forms::Kit kit{"rkuvo", [] { ADD_FAILURE() << "quit"; }};
  host::SystemClock clock;
  std::unique_ptr<common::Session> session;
  std::unique_ptr<forms::Form> opener;
  ToolState state;

  void SetUp() override {
    ASSERT_EQ(testing_support::run({MKPLANT, dir.path().string(), "--sample"}).status, 0);
    fs::path office = dir / "office/kestal/DISPO";
    session = std::make_unique<common::Session>(model::Role::office, office);
    session->config = model::read_config(office, model::Role::office).config;
    const auto& c = session->config;
    session->drives.map_share(c.sha_d[0], c.ccom_name, c.ssha_name);
    opener = std::make_unique<forms::Form>(kit, "o_kuvo");
    opener->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opener.get()));
    state.working_day = clock.now().date.plus_days(-1);
  }
  template <class W = QWidget>
  W* find(QWidget* in, const char* name) {
    auto* w = in->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QWidget* top(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == name) return w;
    return nullptr;
  }
};

TEST_P(ToolTest, YesterdaysRecordIsReadComputedShownAndPrinted) {
  const int plant = GetParam();
  const Variant& v = variant_of(plant);
  QPointer<forms::Form> main = open_tool(kit, *session, clock, state, plant, opener.get());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  EXPECT_EQ(main->windowTitle(), QString("동하중(%1) 관리").arg(plant));
  EXPECT_FALSE(opener->input_enabled());

  find<QPushButton>(main, "Command5")->click();  // 자료읽기
  QWidget* import = top("read_day");
  ASSERT_NE(import, nullptr);
  find<QRadioButton>(import, "Option1")->click();
  QString staged = find<QLineEdit>(import, "Text2")->text();
  EXPECT_NE(staged, "0.00") << "yesterday's tickets are staged";
  EXPECT_EQ(state.working_day, clock.now().date.plus_days(-1));
  find<QPushButton>(import, "Command6")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return top("read_day") == nullptr; }));

  find<QPushButton>(main, "Command4")->click();  // 송장입력
  QWidget* list = top(QString::fromUtf8(v.invoice_list.data()));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->windowTitle(), QString("송장입력(%1)").arg(plant));
  EXPECT_EQ(find<QLineEdit>(list, "Text2")->text(), staged) << "the list's total is the staged m³";
  EXPECT_FALSE(main->input_enabled());

  Places places(session->drives);
  fs::path lpt = dir / "paper/office.lpt";
  fs::remove(lpt);
  {
    Answerer answers;
    find<QPushButton>(list, "Command3")->click();  // 인쇄
    EXPECT_GE(answers.browses.size(), 1u);
    ASSERT_FALSE(answers.boxes.empty());
    EXPECT_EQ(answers.boxes.back(), "인쇄하시겠습니까?");
    std::string record = host::read_whole(places.report()).value();
    EXPECT_TRUE(record.starts_with(mend_line(v)));
    EXPECT_NE(record.find("D.TOTAL"), std::string::npos);
    EXPECT_NE(answers.record_shown.find("※ 배합설계로 계산한 자료이며"), std::string::npos);
    EXPECT_EQ(host::read_whole(lpt).value_or(""), with_mend_on_every_page(record, v)) << "the record at LPT1";
  }
  EXPECT_TRUE(list->isVisible()) << "the list stays open after printing";

  {
    Answerer answers;
    find<QPushButton>(list, "Command6")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return top(QString::fromUtf8(v.invoice_list.data())) == nullptr; }));
    EXPECT_TRUE(main->input_enabled());
    find<QPushButton>(main, "Command6")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.isNull() || !main->isVisible(); }));
  }
  EXPECT_TRUE(opener->input_enabled());
}

INSTANTIATE_TEST_SUITE_P(BothPlants, ToolTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace weighing

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
