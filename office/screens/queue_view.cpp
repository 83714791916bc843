/*
 * Shows one plant's loading queue in a small read-only grid under a title with the plant's number.
 * The constructor builds the grid and calls rebind(), which attaches it to the queue table of that
 * plant; rebind() is called again when the table in that area has been opened anew. While the area
 * is closed rebind() does nothing, so the grid keeps the source it had.
 */
#include "office/screens/queue_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "common/rules/session.h"
#include "common/screens/theme.h"
#include "platform/forms/kit.h"

namespace office {
namespace {

std::vector<forms::Column> queue_columns() {
  struct Def {
    const char *caption, *field, *mask;
    int width;
  } defs[] = {{"No", "CODE", "99", 26},
              {"거 래 처", "SAHO", "", 150},
              {"현 장 명", "HYUN", "", 150},
              {"규격No", "BCODE", "9-999", 48},
              {"규  격", "TYPE", "99-999-99", 84},
              {"m3", "LUBE", "99.99", 44},
              {"인쇄량", "S_LUBE", "99.99", 48},
              {"차번", "CNO", "9999", 40},
              {"기사명", "NAME", "", 66},
              {"시간", "TIME", "####", 40},
              {"확인", "BNO", "9", 34}};
  std::vector<forms::Column> cols;
  for (const auto& d : defs)
    cols.push_back(
        {.caption = d.caption, .field = d.field, .mask = d.mask, .width = d.width, .editable = false});
  return cols;
}

}  // namespace

QueueView::QueueView(forms::Kit& kit, common::Session& session, int plant, QWidget* parent)
    : QWidget(parent), session_(session), plant_(plant) {
  auto* title = new QLabel(plant == 1 ? "1 호기" : "2 호기", this);
  grid_ = new forms::Grid(kit.gate(), this);
  grid_->setObjectName(plant == 1 ? "Grid1" : "Grid5");
  grid_->verticalHeader()->setDefaultSectionSize(21);
  grid_->verticalHeader()->hide();
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->horizontalHeader()->setFixedHeight(22);
  grid_->spread_room(true);  // a larger window widens the names, not the last column
  // A 22 pixel header and five rows of 21 make 127 pixels plus the frame. With both scroll bars
  // off, these figures must match the header height and section size set above.
  grid_->setFixedHeight(22 + 5 * 21 + 2 * grid_->frameWidth());  // the five slots
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->set_columns(queue_columns());
  rebind();
  grid_->setEnabled(false);  // nothing to choose or type: the station owns its queues
  grid_->set_row_colours({.background = [](const store::Row&) { return theme::other_queue; }, .text = {}});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(title);
  layout->addWidget(grid_);
}

QueueView::~QueueView() = default;

void QueueView::rebind() {
  auto area = plant_ == 1 ? model::Area::queue1 : model::Area::queue2;
  if (!session_.ws.is_open(static_cast<int>(area))) return;
  auto source = std::make_unique<forms::CursorSource>(session_.at(area));
  // The grid gets the new source before the assignment to source_ destroys the old one, so it is
  // not left pointing at a dead source in between.
  grid_->set_source(source.get());
  source_ = std::move(source);
}

}  // namespace office
