// The data of the report charts and the chart tables that keep them. A chart is kept in the
// object field gen1 of the first record of GRDBF\GRAPH1 (trucks) or GRDBF\GRAPH2 (mixes): its
// kind on the first line, then its data as text, a line of labels and a line of values per
// series, each label or value after a TAB and each line ended by CR LF. New data keeps the kind
// the table holds, so a plant that set its chart to another kind keeps it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/store/schema.h"
#include "platform/store/workspace.h"

namespace graph {
inline constexpr store::Field<store::Blob> GEN1{"gen1"};
std::vector<store::FieldSpec> fields();
}  // namespace graph

namespace common {

enum class ChartKind { bars, stacked_bars };

struct ChartSeries {
  std::string name;
  std::vector<double> values;
};

struct ChartData {
  ChartKind kind = ChartKind::bars;
  std::vector<std::string> labels;
  std::vector<ChartSeries> series;
  /// The values shown as text of `width` characters with `decimals` places.
  int width = 3, decimals = 0;
};

/// The data as the chart object takes it: labels, then each series' values.
std::string chart_text(const ChartData& chart);
/// The object text: its kind's word on a line of its own, then chart_text.
std::string chart_object(const ChartData& chart);
/// Reads an object text back; nothing for one that is not a chart.
std::optional<ChartData> read_chart_object(const std::string& object);

/// Puts `chart` into gen1 of the first record of `table` (appending it when there is none),
/// keeping the kind stored there, and returns the chart as stored.
ChartData store_chart(store::Table& table, ChartData chart);

}  // namespace common
