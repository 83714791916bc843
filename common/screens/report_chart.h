// A chart control of the report form: one horizontal bar (or a stack of bars) per label, tall
// enough for its labels to be read and scrolled when they are many, eighty trucks and more.
#pragma once

#include <QScrollArea>

#include "common/rules/chart_data.h"

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace common {

class ReportChart : public QScrollArea {
 public:
  ReportChart(const QString& name, QWidget* parent = nullptr);

  /// Draws `chart` as stored in its chart table: its kind, labels and series.
  void show_chart(const ChartData& chart, const QString& title);
  /// Height given to each label, in pixels.
  static constexpr int row_height = 24;

 private:
  QChartView* view_;
};

}  // namespace common
