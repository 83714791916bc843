/*
 * Turns a ChartData into a new Qt chart at each call and puts it into a view that scrolls
 * vertically. Along the way it totals the values per label, and the largest total sets the range
 * and number format of the value axis.
 */
#include "common/screens/report_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

namespace common {

ReportChart::ReportChart(const QString& name, QWidget* parent) : QScrollArea(parent) {
  setObjectName(name);
  // The view follows the width of the scroll area, while the minimum height set in show_chart
  // makes it scroll.
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_ = new QChartView;
  view_->setRenderHint(QPainter::Antialiasing);
  setWidget(view_);
}

void ReportChart::show_chart(const ChartData& data, const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setAnimationOptions(QChart::NoAnimation);
  QAbstractBarSeries* series = data.kind == ChartKind::stacked_bars
                                   ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries)
                                   : new QHorizontalBarSeries;
  double top = 0;
  // Holds the length of the longest bar per label: the sum for stacked bars, the largest value for
  // bars side by side. Values 30 and 20 give 50 or 30. It is sized by the labels, so a series must
  // not have more values than there are labels.
  std::vector<double> totals(data.labels.size(), 0);
  // The first row stands at the top, where a horizontal chart draws its last category: labels
  // and values both go in from the last row up.
  for (const auto& s : data.series) {
    auto* set = new QBarSet(QString::fromStdString(s.name));
    for (std::size_t i = 0; i < s.values.size(); ++i) {
      *set << s.values[s.values.size() - 1 - i];
      totals[i] =
          data.kind == ChartKind::stacked_bars ? totals[i] + s.values[i] : std::max(totals[i], s.values[i]);
    }
    series->append(set);
  }
  for (double t : totals) top = std::max(top, t);
  series->setLabelsVisible(true);
  series->setLabelsPosition(data.kind == ChartKind::stacked_bars ? QAbstractBarSeries::LabelsCenter
                                                                 : QAbstractBarSeries::LabelsOutsideEnd);
  // Counts significant digits, not decimals.
  series->setLabelsPrecision(data.decimals > 0 ? 7 : 4);
  series->setBarWidth(0.8);
  chart->addSeries(series);
  QStringList labels;
  for (auto l = data.labels.rbegin(); l != data.labels.rend(); ++l) labels << QString::fromStdString(*l);
  auto* categories = new QBarCategoryAxis;
  categories->setCategories(labels);
  QFont small = categories->labelsFont();
  small.setPointSizeF(8.5);
  categories->setLabelsFont(small);
  chart->addAxis(categories, Qt::AlignLeft);
  series->attachAxis(categories);
  auto* values = new QValueAxis;
  // Leaves 15 percent beyond the longest bar for the label at its end: 50 gives an axis up to
  // 57.5. With nothing above zero the range is 0 to 1, so it is never empty.
  values->setRange(0, top > 0 ? top * 1.15 : 1);
  values->setTickCount(5);
  values->setLabelFormat(top >= 10 ? "%.0f" : "%.1f");
  chart->addAxis(values, Qt::AlignBottom);
  series->attachAxis(values);
  chart->legend()->setVisible(data.series.size() > 1);
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->setMargins(QMargins(2, 2, 2, 2));
  // setChart takes over the new chart but releases the old one to the caller, so it is deleted
  // here, once the view no longer shows it.
  QChart* old = view_->chart();
  view_->setChart(chart);
  delete old;
  // Fewer than three labels get the height of three: 110 + 24 × 3 = 182 pixels. Eighty labels give
  // 2030.
  view_->setMinimumHeight(110 + row_height * static_cast<int>(std::max<std::size_t>(data.labels.size(), 3)));
}

}  // namespace common
