// The report form as the office meets it, on the constructed month: printing before a report is
// chosen, the reports' figures in the boxes (the replaced totals of one report not carried to
// the next), the truck report's sums and chart, the spreadsheet as an outside reader opens it,
// printing to paper, the approval dialog refusing a count past 5, and quitting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <fstream>

#include "common/rules/approvals.h"
#include "common/rules/chart_data.h"
#include "common/rules/session.h"
#include "common/screens/quiet_main_form.h"
#include "common/screens/report_chart.h"
#include "common/screens/report_form.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"
#include "platform/store/table.h"
#include "tests/common/rules/month_fixture.h"
#include "tests/support/desktop.h"
#include "tests/support/message_box.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

using namespace common;
using testing::Contains;
using testing::HasSubstr;
using text::Date;

namespace {

// Every test starts with a whole office set up in a temporary folder: month files, empty chart and
// approval tables, layouts, a session, a shown main form and the report form for 10 and 11 March
// 2026. Members are destroyed in reverse order, so the main form, the kit and the session go
// before the folder whose files they use.
class ReportFormTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  std::filesystem::path work = dir / "DISPO";
  std::unique_ptr<Session> session;
  // If the kit calls this, the running test is marked failed but goes on, because ADD_FAILURE does
  // not return from the test.
  forms::Kit kit{"rkuvo", [] { ADD_FAILURE() << "quit"; }};
  std::unique_ptr<common::QuietMainForm> main;
  // Not owned here. The form is deleted some time after it closes, so a test that closes it and
  // still asks about it keeps a QPointer beside this plain pointer.
  ReportForm* form = nullptr;

  void SetUp() override {
    report_fixture::write_month(work);
    for (auto f : {"GRDBF", "TDBF", "paper"}) std::filesystem::create_directories(work / f);
    // The three chart tables share one field list and start empty. The truck report's figures are
    // later read back from record 1 of GRAPH1.
    for (auto t : {"GRAPH", "GRAPH1", "GRAPH2"})
      store::Table::create(work / "GRDBF" / (std::string(t) + ".DBF"), graph::fields());
    store::Table::create(work / "TDBF/SEO.DBF", seo::fields());
    // Without options this copies the files directly inside print and none from its subfolders, so
    // a layout put in a subfolder would not reach the tests.
    std::filesystem::copy(KESTAL_SOURCE_DIR "/print", work / "print");
    // The station's share is G:, here the folder above the working folder.
    std::ofstream(work / "site.ini")
        << "[drives]\nG=..\n[printer]\npdf=paper\n[texts]\ntform7=대한레미콘(주)\n";
    // The session is given nothing but the role and the folder, so the tables, the layouts and
    // site.ini have to be in place before it is built.
    session = std::make_unique<Session>(model::Role::office, work);
    main = std::make_unique<common::QuietMainForm>(kit, "kuvo");
    main->form().show();
    form = open_report_form(kit, *session, *main, office_reports(Date(2026, 3, 10), Date(2026, 3, 11)));
    // A fatal failure in SetUp keeps the test body from running, which is why the tests use the
    // form without checking it again.
    ASSERT_TRUE(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  }
  // The assertion leaves this helper but not the test that called it, so a missing button is
  // reported and the caller runs on. Events are processed after the click so that what it queued
  // has happened before the next check.
  void click(const char* name) {
    auto* b = form->findChild<QPushButton*>(name);
    ASSERT_TRUE(b) << name;
    b->click();
    QApplication::processEvents();
  }
  // The name must be that of a box on the form, since the result of the search is used unchecked.
  std::string box(const char* name) { return form->findChild<QLineEdit*>(name)->text().toStdString(); }
  /// The approval dialog that "Approvals" opened, or nothing.
  static QWidget* approvals() {
    // The dialog is a window of its own, so it is looked for among the application's top-level
    // widgets. Hidden ones are in that list too, so a result says that the dialog exists, not that
    // it is visible.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "결재난대화상자") return w;
    return nullptr;
  }
};

TEST_F(ReportFormTest, OpensOnThePeriodsFiguresAndRefusesToPrintBeforeAReportIsChosen) {
  EXPECT_FALSE(main->form().input_enabled());
  // Larger than the main form it stands over, it still opens whole on the screen.
  EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry())) << form->geometry().x();
  // The period's figure is the sum of its two days, 23.00 on the 10th and 17.50 on the 11th. The
  // month's 58.00 also counts the days of March before them.
  EXPECT_EQ(box("period0"), "40.50");
  EXPECT_EQ(box("month0"), "58.00");
  EXPECT_EQ(box("month1"), "35.50");
  std::string said;
  // The answer is arranged before the click, because the message comes up while the click is still
  // being handled.
  testing_support::answer_next_box(&said);
  click("Print");
  EXPECT_EQ(said, "먼저 보고서를 선택하여 주십시오.");
  EXPECT_TRUE(std::filesystem::is_empty(work / "paper"));
}

TEST_F(ReportFormTest, EachReportShowsItsOwnTotalsAndTheTruckReportItsSumsAndChart) {
  click("Report5");
  EXPECT_EQ(forms::rows_of(*form->grid().source()).size(), 4u);
  // After the other reports this box holds 40.50 for both days. The truck report replaces it with
  // the 17.50 of 11 March alone, and that is the value which must not stay behind when Report1 is
  // chosen below.
  EXPECT_EQ(box("period0"), "17.50");  // the last day's
  EXPECT_EQ(box("period1"), "6.00");
  EXPECT_TRUE(form->findChild<ReportChart*>("Chart2")->isVisible());
  auto stored = store::Table::open(work / "GRDBF/GRAPH1.DBF")->read(1).get(graph::GEN1);
  // The chart's figures are stored as tab-separated text with the truck numbers as heads, in the
  // order of the report's four rows, and the line ends in CR LF.
  EXPECT_THAT(stored.bytes, HasSubstr("\t1201\t1202\t1203\t9001\r\n"));
  std::vector<std::string> sums;
  // The sum boxes are found by exclusion: each visible line edit whose name starts with neither
  // "period" nor "month". A new box of another kind on the form would be taken for a sum here.
  for (auto* b : form->findChildren<QLineEdit*>())
    if (b->isVisible() && !b->objectName().startsWith("period") && !b->objectName().startsWith("month"))
      sums.push_back(b->text().toStdString());
  EXPECT_THAT(sums, Contains("40.50"));
  EXPECT_THAT(sums, Contains("14"));  // water trips of the period's days
  // A busy month's sums show whole: each m³ box holds its mask's widest value, "99,999.99".
  int m3_boxes = 0;
  // The decimal point separates the m³ sums from plain counts such as 14, which need no room for
  // the wide mask.
  for (auto* b : form->findChildren<QLineEdit*>())
    if (b->isVisible() && b->text().contains('.') && !b->objectName().startsWith("period") &&
        !b->objectName().startsWith("month")) {
      ++m3_boxes;
      // Measured with the box's own font, with 8 pixels to spare for what surrounds the text.
      EXPECT_LE(b->fontMetrics().horizontalAdvance("99,999.99") + 8, b->width()) << b->text().toStdString();
    }
  // Without this count the loop above would also pass if it had found no box at all.
  EXPECT_EQ(m3_boxes, 4);
  click("Report1");
  // Going back to a plain report has to restore the two-day total and hide the chart again.
  EXPECT_EQ(box("period0"), "40.50");
  EXPECT_FALSE(form->findChild<ReportChart*>("Chart2")->isVisible());
  click("Report3");  // its one box, the count of tickets, stands under the last column
  auto& grid = form->grid();
  std::vector<QLineEdit*> counts;
  // Line edits inside the grid are left out, since a cell's editor is a line edit as well and
  // would be counted as a sum box.
  for (auto* b : form->findChildren<QLineEdit*>())
    if (b->isVisible() && !grid.isAncestorOf(b) && !b->objectName().startsWith("period") &&
        !b->objectName().startsWith("month"))
      counts.push_back(b);
  ASSERT_EQ(counts.size(), 1u);
  int last = grid.model()->columnCount() - 1;
  // The column position is relative to the grid's viewport and takes scrolling into account, so it
  // is mapped to the form before it is compared with the box, which is mapped the same way.
  int column_x = grid.viewport()->mapTo(form, QPoint(grid.columnViewportPosition(last), 0)).x();
  EXPECT_NEAR(counts[0]->mapTo(form, QPoint(0, 0)).x(), column_x, 2);
  EXPECT_EQ(counts[0]->width(), grid.columnWidth(last));
}

TEST_F(ReportFormTest, TheCustomerDetailLeavesAWorkbookThatAnOutsideReaderOpens) {
  click("Report6");
  auto lines = testing_support::xls_dump({(work / "거래상세.xls").string()});
  // Three lines describe the sheet, so the heads are at index 3 and the first ticket at index 4,
  // fourteen lines in all.
  ASSERT_EQ(lines.size(), 3u + 11u);  // sheet, size, widths, heads and ten rows
  EXPECT_EQ(lines[0], "거래상세");
  EXPECT_THAT(lines[3], HasSubstr("text:SAHO"));
  EXPECT_THAT(lines[4], HasSubstr("text:100001\ttext:한빛건설(주)"));
  // The word before the colon is the cell's kind, so a figure or date written as text would fail.
  // The closing bar ends the value: 6.05 would not match.
  EXPECT_THAT(lines[4], HasSubstr("number:6.0|"));
  EXPECT_THAT(lines[4], HasSubstr("date:2026-03-10|"));
}

TEST_F(ReportFormTest, PrintingPutsTheReportWithItsBoxesOnPaper) {
  // Replaces the relative "paper" of site.ini with the full path, so the PDF's place does not
  // depend on the folder the test is run from.
  session->site.pdf = work / "paper";
  click("Report4");
  click("Print");
  // The file is named after the report's layout with a running number. A second print to paper
  // would be 0002, which is the name looked for after the preview.
  auto pdf = work / "paper" / "TYPE_SONG-0001.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  auto text = testing_support::run({"/usr/bin/pdftotext", "-layout", pdf.string(), "-"}).out;
  EXPECT_THAT(text, HasSubstr("25-210-12"));
  EXPECT_THAT(text, HasSubstr("40.50"));
  // The first print made the report's row of approval boxes.
  auto seo = store::Table::open(work / "TDBF/SEO.DBF");
  // The row is keyed by the layout's name, the same one that begins the PDF's name.
  ASSERT_EQ(seo->count(), 1u);
  EXPECT_EQ(seo->read(1).get(seo::SEO), "TYPE_SONG");
  // Preview chosen: the report shows on the screen, and tickets stop printing too.
  std::string said;
  // The second argument is the answer, here yes. It must be yes for the form to switch to preview.
  testing_support::answer_next_box(&said, true);
  form->choose_preview();
  EXPECT_EQ(said, "미리보기로 설정하시겠습니가?");
  EXPECT_FALSE(session->issue.print);
  click("Print");
  QWidget* preview = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "preview" && w->isVisible()) preview = w;
  EXPECT_TRUE(preview);
  EXPECT_FALSE(std::filesystem::exists(work / "paper" / "TYPE_SONG-0002.pdf"));
  if (preview) preview->close();
}

TEST_F(ReportFormTest, ARightClickOnPrintOpensTheShownReportsLayoutWhosePreviewIsThatReport) {
  click("Report4");
  auto* print = form->findChild<QPushButton*>("Print");
  // The signal is emitted directly, so this tests what the form does with the request and not how
  // a mouse press becomes one.
  emit print->customContextMenuRequested({5, 5});
  QWidget* designer = nullptr;
  // Only a visible designer counts, as a closed window can stay in the list until it is deleted.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "report_designer" && w->isVisible()) designer = w;
  ASSERT_TRUE(designer);
  EXPECT_EQ(designer->windowTitle(), "보고서 양식 - TYPE_SONG.layout");
  EXPECT_FALSE(form->input_enabled()) << "the report form waits for it";
  // Over the report form and within the screen.
  EXPECT_TRUE(designer->screen()->availableGeometry().contains(designer->geometry()));
  // The sum of the horizontal and vertical distances between the two centres, so 25 across and 10
  // down would still pass.
  EXPECT_LT((designer->geometry().center() - form->geometry().center()).manhattanLength(), 40);
  designer->findChild<QPushButton*>("preview")->click();
  QWidget* preview = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "미리보기 - TYPE_SONG.layout" && w->isVisible()) preview = w;
  ASSERT_TRUE(preview) << "the shown report composed through the layout being edited";
  // The preview is closed before the designer it was opened from. The report form takes input
  // again once the designer's closing has been processed.
  preview->close();
  designer->close();
  QApplication::processEvents();
  EXPECT_TRUE(form->input_enabled());
}

TEST_F(ReportFormTest, TheApprovalDialogRefusesACountPastFiveAndQuittingAsksFirst) {
  click("Report3");
  click("Approvals");
  QWidget* count = approvals() ? approvals()->findChild<QLineEdit*>("Text6") : nullptr;
  // Both a missing dialog and a missing box end the test here, before the window is used.
  ASSERT_TRUE(count);
  ASSERT_TRUE(QTest::qWaitForWindowActive(count->window()));
  // Over the middle of the report form, the keyboard in the first title.
  EXPECT_LT((count->window()->geometry().center() - form->geometry().center()).manhattanLength(), 40);
  EXPECT_EQ(QApplication::focusWidget(), count->window()->findChild<QLineEdit*>("Text1"));
  count->setFocus();
  // The 7 is only typed here. The check comes when Tab leaves the box, so the answer has to be
  // arranged between the two.
  QTest::keyClicks(count, "7");
  std::string said;
  testing_support::answer_next_box(&said);
  QTest::keyClick(count, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(said, "결재 칸수는 0에서 5까지입니다.");
  auto seo = store::Table::open(work / "TDBF/SEO.DBF");
  // Nothing has been printed in this test, yet the report already has its row, with three boxes.
  // The refused 7 has not reached it.
  EXPECT_EQ(seo->read(1).get(seo::NO1), 3);
  // The message took the keyboard, so the dialog has to be active again before more keys are sent.
  ASSERT_TRUE(QTest::qWaitForWindowActive(count->window()));
  count->setFocus();
  QTest::keyClicks(count, "2");
  QTest::keyClick(count, Qt::Key_Tab);
  count->window()->findChild<QPushButton*>("Command1")->click();
  // Command1 accepts the dialog, and the new count is then in the form's own context, from which
  // it prints.
  EXPECT_EQ(form->context().approvals.count, 2);
  testing_support::answer_next_box(&said, false);
  click("Quit");
  EXPECT_TRUE(form->isVisible()) << "아니오 stays";
  testing_support::answer_next_box(&said, true);
  click("Quit");
  EXPECT_EQ(said, " 일보 확인을 종료하시겠습니까?");
  EXPECT_TRUE(main->form().input_enabled());
}

TEST_F(ReportFormTest, TheApprovalDialogClosesWithItsReportForm) {
  click("Approvals");
  // A QPointer turns null when its object is deleted, so it can tell a deleted dialog from one
  // that is merely hidden.
  QPointer<QWidget> dialog = approvals();
  ASSERT_TRUE(dialog);
  QPointer<ReportForm> report = form;
  testing_support::answer_next_box(nullptr, true);
  click("Quit");
  // Waiting this way also carries out deferred deletions, which a plain processEvents leaves for
  // later.
  ASSERT_TRUE(QTest::qWaitFor([&] { return report.isNull(); }));
  // it worked on the report's figures: a right-click on it once reached the deleted form
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(ReportFormTest, AltF4AsksTheQuitsQuestionAndOnTheApprovalDialogCancels) {
  click("Approvals");
  QPointer<QWidget> dialog = approvals();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  // No answer is arranged, because Alt+F4 on the dialog cancels it without a question. The report
  // form stays open for the second half of the test.
  testing_support::alt_f4(dialog);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }));
  QPointer<ReportForm> report = form;
  std::string said;
  testing_support::answer_next_box(&said, false);
  testing_support::alt_f4(form);
  EXPECT_EQ(said, " 일보 확인을 종료하시겠습니까?");
  // Fatal, because the form is used again right below and must still exist.
  ASSERT_FALSE(report.isNull()) << "아니오 stays";
  testing_support::answer_next_box(&said, true);
  testing_support::alt_f4(form);
  EXPECT_TRUE(QTest::qWaitFor([&] { return report.isNull(); }));
  EXPECT_TRUE(main->form().input_enabled());
}

TEST_F(ReportFormTest, OpenedFromAnotherFormItHoldsTheMainFormTooAndGivesBothBack) {
  // The form opened in SetUp is closed first, so that the main form is free to be held through the
  // view.
  form->close();
  forms::Form view(kit, "o_kuvo");
  view.open_child(&view, &main->form());
  // Passing the view as the last argument makes it the form the report stands over. The main form
  // is held as well, and both must be released when the report closes.
  ReportForm* report =
      open_report_form(kit, *session, *main, office_reports(Date(2026, 3, 10), Date(2026, 3, 11)), &view);
  ASSERT_TRUE(report);
  EXPECT_FALSE(view.input_enabled());
  EXPECT_FALSE(main->form().input_enabled());
  report->close();
  QApplication::processEvents();
  EXPECT_TRUE(main->form().input_enabled()) << "the status screen is given back while the view stays";
  EXPECT_TRUE(view.input_enabled());
  // Closing the view afterwards must not disable the main form again, which the report has already
  // given back.
  view.close();
  EXPECT_TRUE(main->form().input_enabled());
}

TEST(ReportChartTest, EachBarStandsBesideItsOwnLabelTheFirstRowOnTop) {
  ChartData mixes{.kind = ChartKind::bars, .labels = {"25-180-08", "25-210-12", "19-210-15"}};
  mixes.series = {{"", {83, 57, 49}}};
  ReportChart chart("Chart1");
  chart.show_chart(mixes, "규격별 출하량");
  auto* shown = chart.findChild<QChartView*>()->chart();
  // The bars lie flat, so the categories are on the vertical axis.
  auto* axis = qobject_cast<QBarCategoryAxis*>(shown->axes(Qt::Vertical).front());
  auto* bars = qobject_cast<QAbstractBarSeries*>(shown->series().front())->barSets().front();
  ASSERT_EQ(axis->count(), 3);
  // Qt places category 0 at the bottom, so the labels have to be handed over in reverse for the
  // first row to stand on top.
  EXPECT_EQ(axis->at(2), "25-180-08") << "the last category is drawn at the top";
  // Bars are matched through their label, not their position: category 0 is "19-210-15", which is
  // row 2 of the data, so bar 0 must be 49. Reversing the labels without the values would fail
  // here.
  for (int i = 0; i < 3; ++i) {
    std::size_t row =
        std::find(mixes.labels.begin(), mixes.labels.end(), axis->at(i).toStdString()) - mixes.labels.begin();
    EXPECT_EQ(bars->at(i), mixes.series[0].values.at(row)) << axis->at(i).toStdString();
  }
}

TEST(ReportChartTest, EightyTrucksEachKeepARowOfTheirOwn) {
  ChartData trucks{.kind = ChartKind::stacked_bars};
  trucks.series = {{"1호기", {}}, {"2호기", {}}};
  // The labels run from 1000 to 3923 without a repeat. Trucks 0, 35 and 70 get zero in both
  // series, so a truck without a bar must keep its row too.
  for (int i = 0; i < 80; ++i) {
    trucks.labels.push_back(std::to_string(1000 + i * 37));
    trucks.series[0].values.push_back(i % 7);
    trucks.series[1].values.push_back(i % 5);
  }
  ReportChart chart("Chart2");
  // Squeezed into 500 pixels, eighty trucks would have about 6 each. The chart has to grow past
  // its window instead.
  chart.resize(300, 500);
  chart.show_chart(trucks, "차량별 회전수");
  chart.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
  EXPECT_GE(chart.widget()->height(), 80 * ReportChart::row_height);
  EXPECT_GT(chart.widget()->height(), chart.viewport()->height()) << "the trucks scroll";
}

}  // namespace

// The application object must exist before any widget is made. Qt takes its own options out of the
// arguments first, and the test library then reads the rest.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
