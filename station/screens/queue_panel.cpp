#include "station/screens/queue_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "common/model/work_area.h"
#include "common/rules/session.h"
#include "common/screens/theme.h"
#include "platform/forms/kit.h"
#include "station/rules/station_state.h"

namespace station {

const QueuePlant& queue_plant(int plant) {
  static const QueuePlant plants[] = {{1, "Grid1", "1 호기", 1}, {2, "Grid5", "2 호기", 4}};
  return plants[plant == 2 ? 1 : 0];
}

namespace {

std::vector<forms::Column> queue_columns() {
  struct Def {
    const char *caption, *field, *mask;
    int width;
  } defs[] = {{"No", "CODE", "99", 26},    {"거 래 처", "SAHO", "", 136},     {"현 장 명", "HYUN", "", 136},
              {"규  격", "TYPE", "", 118}, {"규격No", "BCODE", "9-999", 46},  {"확인", "BNO", "9", 32},
              {"m3", "LUBE", "99.99", 42}, {"인쇄량", "S_LUBE", "99.99", 46}, {"차번", "CNO", "9999", 38},
              {"기사명", "NAME", "", 62},  {"시간", "TIME", "####", 38}};
  std::vector<forms::Column> cols;
  for (const auto& d : defs)
    cols.push_back(
        {.caption = d.caption, .field = d.field, .mask = d.mask, .width = d.width, .editable = false});
  return cols;
}

}  // namespace

QueuePanel::QueuePanel(forms::Kit& kit, common::Session& session, StationState& state,
                       const QueuePlant& plant, QWidget* parent)
    : QWidget(parent), plant_(plant), state_(state) {
  auto* title = new QLabel(plant.title, this);
  title->setObjectName(QString(plant.grid_name) + "_title");
  grid_ = new forms::Grid(kit.gate(), this);
  grid_->setObjectName(plant.grid_name);
  grid_->verticalHeader()->setDefaultSectionSize(21);
  grid_->verticalHeader()->setFixedWidth(18);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->horizontalHeader()->setFixedHeight(22);
  grid_->setFixedHeight(22 + 5 * 21 + 2 * grid_->frameWidth());  // the five slots, no more
  auto area = plant.plant == 1 ? model::Area::queue1 : model::Area::queue2;
  source_ = std::make_unique<forms::CursorSource>(session.at(area));
  grid_->set_columns(queue_columns());
  grid_->set_source(source_.get());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(title);
  layout->addWidget(grid_);
  paint_selection();
}

QueuePanel::~QueuePanel() = default;

void QueuePanel::paint_selection() {
  QColor c = state_.selected_plant == plant_.plant ? theme::selected_queue : theme::other_queue;
  grid_->set_row_colours({.background = [c](const store::Row&) { return c; }, .text = {}});
}

}  // namespace station
