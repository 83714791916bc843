/*
 * Sums the day's tickets into one row per truck and shows them in a grid that can be sorted and
 * enlarged. rebuild() makes a fresh result from the tickets, puts it where the grid's source
 * reads, and restores the highlight; order_by() rearranges that same result. Row numbers change
 * with either step, so the truck number is what carries a row across. The highlight is kept apart
 * from the grid's cursor, in highlighted_, which the painting reads.
 */
#include "common/screens/trucks_panel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "common/model/chek.h"
#include "common/model/songjang.h"
#include "common/rules/session.h"
#include "common/screens/amber_list.h"
#include "platform/forms/kit.h"

namespace common {
namespace {

// These names must agree with the field list in trucks_of and with the column fields in the
// constructor, since all three meet by name alone.
const store::Field<std::string> CNO{"CNO"};
const store::Field<std::string> NAME{"NAME"};
const store::Field<int> TRIPS{"회전수"};
const store::Field<text::Decimal> SHIPPED{"출하량"};

// Tickets of 6 and 5.5 m³ for one truck become a row with 2 trips and 11.5 m³.
std::unique_ptr<store::Result> trucks_of(const std::vector<store::Row>& tickets) {
  auto result =
      std::make_unique<store::Result>(std::vector<store::FieldSpec>{{"CNO", store::Type::text, 4},
                                                                    {"NAME", store::Type::text, 20},
                                                                    {"회전수", store::Type::number, 4},
                                                                    {"출하량", store::Type::number, 8, 2}});
  struct Truck {
    std::string name;
    int trips = 0;
    text::Decimal m3;
  };
  std::map<std::string, Truck> trucks;  // ordered by truck number
  for (const auto& t : tickets) {
    // The skip comes before the map is touched, so a truck whose tickets are all deleted gets no
    // row at all.
    if (t.get(songjang::CHEK) == static_cast<int>(model::Chek::deleted)) continue;
    Truck& truck = trucks[t.get(songjang::CNO)];
    // Each ticket overwrites the name, so the row shows the driver of the truck's last ticket in
    // the given order.
    truck.name = t.get(songjang::NAME);
    ++truck.trips;
    truck.m3 += t.get(songjang::LUBE);
  }
  for (const auto& [cno, truck] : trucks) {
    store::Row& r = result->add();
    r[CNO] = cno;
    r[NAME] = truck.name;
    r[TRIPS] = truck.trips;
    r[SHIPPED] = truck.m3;
  }
  return result;
}

}  // namespace

TrucksPanel::TrucksPanel(forms::Kit& kit, Session& session, bool with_m3, QWidget* parent)
    : QWidget(parent), kit_(kit), session_(session) {
  // The station's title has two blanks in the middle, the office's one.
  auto* title = new QLabel(session.role == model::Role::station ? "차량별  현황" : "차량별 현황", this);
  title->setObjectName("trucks_title");
  title->installEventFilter(this);
  grid_ = new forms::Grid(kit.gate(), this);
  grid_->setObjectName("Grid2");
  grid_->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
  grid_->verticalHeader()->setDefaultSectionSize(25);
  grid_->verticalHeader()->hide();
  std::vector<forms::Column> cols = {
      {.caption = "코드", .field = "CNO", .mask = "9999", .width = 44, .editable = false},
      {.caption = "기사명", .field = "NAME", .width = 70, .editable = false},
      {.caption = "회전수", .field = "회전수", .mask = "999", .width = 46, .editable = false},
      {.caption = "㎥",
       .field = "출하량",
       .mask = "999.99",
       .width = 54,
       .editable = false,
       .visible = with_m3}};
  // The handlers have to be attached before set_columns, which takes the columns by move.
  cols[0].on_header_click = [this] { order_by(0); };
  cols[1].on_header_click = [this] { order_by(1); };
  cols[0].on_right_click = [this] {
    // Needs both a connected handler and a row under the cursor; record number 0 means no row.
    if (on_truck_view && grid_->current_recno()) on_truck_view();
  };
  for (std::size_t c = 0; c < cols.size(); ++c)
    cols[c].on_enter = [this, c] {
      highlighted_ = grid_->current_recno();
      grid_->viewport()->update();
      if (c > 0)
        QTimer::singleShot(0, grid_, [this] { grid_->go_column(0); });  // the number keeps the cursor
    };
  grid_->set_columns(std::move(cols));
  grid_->spread_room(true);  // the driver's name takes the width the panel is given
  // Reads the tickets again and looks for the truck remembered from before.
  grid_->on_empty_double_click = [this] { rebuild(last_truck_); };
  paint_amber_blue(*grid_, [this] { return highlighted_; });
  size_ = new QPushButton("확대", this);
  size_->setObjectName("Command9");
  size_->setToolTip("자료를 많이 보이게함");
  connect(size_, &QPushButton::clicked, this, [this] {
    // The area grows down over what lies below it, 390 pixels at the station and 400 at the
    // office, never past the form's bottom, and gives the room back.
    bool small = size_->text() == "확대";
    // The caption doubles as the state: 확대 means the panel is at its normal size, 축소 that it is
    // enlarged.
    size_->setText(small ? "축소" : "확대");
    auto* grid = parentWidget() ? qobject_cast<QGridLayout*>(parentWidget()->layout()) : nullptr;
    if (!grid) return;
    if (small) {
      // The cell must be read while the panel is still in the layout; the way back depends on
      // these four numbers.
      int at = grid->indexOf(this);
      grid->getItemPosition(at, &place_[0], &place_[1], &place_[2], &place_[3]);
      QRect was = geometry();
      grid->removeWidget(this);  // out of the layout while it lies over the schedule
      stand_in_ = new QWidget(parentWidget());
      stand_in_->setFixedSize(was.size());  // the queues keep their width beside it
      grid->addWidget(stand_in_, place_[0], place_[1], place_[2], place_[3]);
      int grow = session_.role == model::Role::station ? 390 : 400;
      // The last pixel row of the parent is its height less one. With a parent 700 high and the
      // panel ending at 399, there is room for 300, so the panel grows by 300 and not by 390 or
      // 400.
      grow = std::min(grow, parentWidget()->height() - 1 - was.bottom());
      setGeometry(was.adjusted(0, 0, 0, grow));
      // Outside the layout the panel overlaps its neighbours, so it has to be brought to the front
      // to be seen.
      raise();
    } else {
      grid->removeWidget(stand_in_);
      delete stand_in_;
      stand_in_ = nullptr;
      grid->addWidget(this, place_[0], place_[1], place_[2], place_[3]);
    }
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(title);
  layout->addWidget(grid_, 1);
  layout->addWidget(size_);
  rebuild({});
}

TrucksPanel::~TrucksPanel() = default;

void TrucksPanel::rebuild(const std::string& truck) {
  // No ticket file open (it could not be opened at the start): no trucks.
  store::Area tickets = session_.area(model::Area::tickets);
  auto result = trucks_of(tickets.is_open() ? tickets.cursor().rows() : std::vector<store::Row>{});
  if (result_) {
    *result_ = std::move(*result);  // where the grid's source reads it: the grid shows it afresh
    grid_->refresh();
  } else {
    result_ = std::move(result);
    source_ = std::make_unique<forms::ResultSource>(*result_);
    grid_->set_source(source_.get());
  }
  // The fresh rows come out of a map sorted by truck number, so an earlier header order no longer
  // holds.
  order_column_ = -1;  // in truck-number order, with no column marked
  mark_order();
  // An empty argument means no particular truck and keeps the one remembered, which lets a plain
  // refresh return to the same row.
  if (!truck.empty()) last_truck_ = truck;
  for (const auto& r : result_->rows()) {
    if (last_truck_.empty() || r.get(CNO) != last_truck_) continue;
    highlighted_ = r.recno();
    grid_->place(highlighted_, 0);  // the callers give the keyboard back where they want it
    break;
  }
}

void TrucksPanel::mark_order() { mark_sorted(*grid_, {0, 1}, order_column_); }

void TrucksPanel::order_by(int column) {
  // Reordering gives the rows new record numbers, so the cursor's truck and the highlighted truck
  // are both noted by number first. Record n sits at index n - 1, and 0 stands for no row.
  store::RecNo at = grid_->current_recno();
  std::string truck = at ? result_->rows()[at - 1].get(CNO) : std::string();
  std::string marked = highlighted_ ? result_->rows()[highlighted_ - 1].get(CNO) : std::string();
  result_->reorder(store::Order(result_->rows(), store::key::text(column == 0 ? "CNO" : "NAME")));
  order_column_ = column;
  mark_order();
  // Cleared first, so that without a marked truck nothing is highlighted after the sort.
  highlighted_ = 0;
  for (const auto& r : result_->rows()) {
    // A truck has just one row here, so its number finds it again without doubt.
    if (r.get(CNO) == marked) highlighted_ = r.recno();
    if (r.get(CNO) == truck) at = r.recno();
  }
  grid_->refresh();
  grid_->go(at, column);
}

// The filter is installed on the title label, so that is where the double-click comes from. The
// event is passed on afterwards in either case.
bool TrucksPanel::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick && on_title_double_click)
    kit_.gate().run(on_title_double_click);
  return QWidget::eventFilter(watched, e);
}

}  // namespace common
