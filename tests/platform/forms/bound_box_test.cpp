// A bound box follows its cursor's record: what is typed goes into the record it was typed on,
// and no edit survives a move to another record or past the last one. Runs on a real X display.
#include "platform/forms/bound_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "tests/support/temp_dir.h"

using namespace forms;

namespace {

const store::Field<std::string> NAME{"NAME"};
const store::Field<std::string> TEL{"TEL"};

class BoundBoxTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  store::Workspace ws;
  Kit kit{"test", [] { ADD_FAILURE() << "quit"; }};
  std::unique_ptr<Form> form;
  BoundBox* tel = nullptr;
  QLineEdit* other = nullptr;

  void SetUp() override {
    auto p = dir / "ZQPPHONE.DBF";
    ASSERT_TRUE(
        store::Table::create(p, {{"NAME", store::Type::text, 20, 0}, {"TEL", store::Type::text, 20, 0}}));
    auto t = store::Table::open(p);
    for (auto [name, tel] : {std::pair{"강민호", "031-555-2101"}, {"김서연", "02-555-1234"}})
      t->append([&](store::Row& r) {
        r[NAME] = name;
        r[TEL] = tel;
      });
    ws.open(1, p, "ZQPPHONE");
    form = std::make_unique<Form>(kit, "telbook");
    auto* layout = new QVBoxLayout(form.get());
    tel = new BoundBox(*form, cursor(), "TEL");
    other = new QLineEdit;
    layout->addWidget(tel);
    layout->addWidget(other);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  store::Cursor& cursor() { return ws.at(1); }
  std::string tel_of(store::RecNo n) { return ws.at(1).table().read(n).get(TEL); }
  /// Types into the box and leaves it by a click elsewhere.
  void type(const char* text) {
    QTest::mouseClick(tel, Qt::LeftButton);
    QTest::keyClicks(tel, text);
  }
};

TEST_F(BoundBoxTest, AnEditStaysWithItsRecordAndNotPastTheLast) {
  cursor().go(0);  // a seek that found nothing later: the end of the table
  tel->reload();
  EXPECT_TRUE(tel->text().isEmpty());
  type("099-999-9999");
  QTest::mouseClick(other, Qt::LeftButton);
  cursor().go(2);  // the next contact chosen
  tel->reload();
  EXPECT_EQ(tel->text().toStdString(), "02-555-1234");
  QTest::mouseClick(tel, Qt::LeftButton);
  QTest::mouseClick(other, Qt::LeftButton);
  EXPECT_EQ(tel_of(2), "02-555-1234") << "nothing typed past the end lands on it";

  // Typed on one record and not yet left when the cursor moves: the edit is dropped, not written
  // into the record moved to.
  type("1");
  cursor().go(1);
  tel->reload();
  EXPECT_EQ(tel->text().toStdString(), "031-555-2101");
  QTest::mouseClick(other, Qt::LeftButton);
  EXPECT_EQ(tel_of(1), "031-555-2101");
  EXPECT_EQ(tel_of(2), "02-555-1234");

  type("010-1111-2222");  // typed and left on its record: stored there
  QTest::mouseClick(other, Qt::LeftButton);
  EXPECT_EQ(tel_of(1), "010-1111-2222");
}

}  // namespace
