// The past-dates view's two lists: the range's orders, coloured by what is left of them, and its
// tickets, sortable by every column, typed into in the copy only, with a line copied by a
// right-click. Double-clicks open the master tables as management screens.
#include <QHeaderView>
#include <QLocale>

#include "common/model/goljae.h"
#include "common/model/siment.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "common/rules/session.h"
#include "common/screens/amber_list.h"
#include "common/screens/pickers.h"
#include "common/screens/theme.h"
#include "office/rules/past_dates.h"
#include "office/screens/past_dates_form.h"
#include "platform/forms/grid.h"
#include "platform/forms/grid_source.h"
#include "platform/forms/kit.h"

namespace office {
using common::Master;
using model::Area;

namespace {

// Matched by position to schedule columns 5, 6 and 7 in build_schedule_grid, so the order here
// must stay aggregate, cement, mix.
const char* const right_click_tip[] = {"우측 마우스를 클릭하면 골재관리 화면이 표시됩니다!!!",
                                       "우측 마우스를 클릭하면 시멘트관리 화면이 표시됩니다!!!",
                                       "우측 마우스를 클릭하면 배합관리 화면이 표시됩니다!!!"};

forms::Column shown(const char* caption, const char* field, int width, const char* mask = "") {
  return {.caption = caption, .field = field, .mask = mask, .width = width, .editable = false};
}

// Zero and below both count, so an order shipped past its amount, say with -0.50 remaining, is
// coloured as done like one at exactly 0.
bool nothing_left(const store::Row& r) { return r.get(yejung::JAN) <= text::Decimal{}; }
bool nothing_shipped(const store::Row& r) { return r.get(yejung::CH).is_zero(); }

/// The master each ticket column opens, with the field whose value it looks for.
struct TicketPick {
  int column;
  Master master;
};
// Column numbers are positions in ticket_orders(), so a change of order there must be followed
// here. Columns 14 and 16 open the same master, which is why a pick is looked up by its column.
constexpr TicketPick ticket_picks[] = {{2, Master::customers},   {4, Master::sites},    {7, Master::trucks},
                                       {12, Master::aggregates}, {13, Master::cements}, {14, Master::mixes},
                                       {16, Master::mixes}};

// The mask goes by field name, so it follows a field wherever its column stands; a field not named
// here gets none.
const char* ticket_mask(std::string_view field) {
  if (field == "CONO") return "9999";
  if (field == "CODE") return "99";
  if (field == "NUGE1") return "999";
  if (field == "LUBE" || field == "MOLLUBE") return "99.99";
  if (field == "NUGE2") return "9999.99";
  return "";
}

/// The code of the master row whose `name` field holds `wanted`: tickets keep aggregate and
/// cement by name, while the pickers look for codes.
std::string code_by_name(store::Cursor& master, const store::Field<std::string>& code,
                         const store::Field<std::string>& name, const std::string& wanted) {
  // rows() hands over deleted records too, so they are skipped here. The comparison is exact, and
  // the first match in the table wins when two rows share a name.
  for (const auto& r : master.table().rows())
    if (!r.deleted() && r.get(name) == wanted) return r.get(code);
  // No match gives an empty code, and the picker is still opened with it.
  return {};
}

}  // namespace

void PastDatesForm::build_schedule_grid() {
  schedule_ = new forms::Grid(kit().gate(), this);
  schedule_->setObjectName("Grid1");
  schedule_->verticalHeader()->hide();
  schedule_->spread_room(true);  // a larger window widens the names
  schedule_->verticalHeader()->setDefaultSectionSize(22);
  std::vector<forms::Column> cols = {
      shown("No", "CODE", 28, "99"),        shown("CODE", "SCODE", 52),
      shown("거 래 처", "SAHO", 110),       shown("CODE", "HCODE", 38),
      shown("현 장 명", "HYUN", 120),       shown("골재", "GOL", 80),
      shown("시멘", "SIMEN", 80),           shown("CODE", "BCODE", 44),
      shown("규격명", "BHAP", 86),          shown("예정량", "YE", 56, "9999.99"),
      shown("출하량", "CH", 56, "9999.99"), shown("잔량", "JAN", 56, "9999.99"),
      shown("차수", "NUGE", 34, "9999"),    shown("막차", "F_TIME", 38),
      shown("전화번호", "REMK", 90),
  };

  auto names_colour = [](const store::Row& r) {
    return nothing_left(r) ? theme::past_done : theme::past_names;
  };
  auto shipped_text = [](const store::Row& r) {
    return nothing_shipped(r) ? QColor(Qt::white) : QColor(Qt::black);
  };
  // The customer and site names carry both signs: the background tells whether anything remains,
  // the text whether anything has gone out. An order with 0 shipped and 30.00 remaining shows
  // white text on past_names.
  for (int c : {2, 4}) {
    cols[c].row_background = names_colour;
    cols[c].row_text = shipped_text;
  }
  cols[10].row_text = shipped_text;
  cols[11].row_background = [](const store::Row& r) {
    return nothing_left(r) ? theme::past_done : theme::past_remaining;
  };
  // The column is captured by value, because the handler runs long after the loop variable is
  // gone.
  for (int c : {3, 5, 6, 7}) cols[c].on_double_click = [this, c] { open_picker_from_schedule(c); };
  // The aggregate, cement and mix columns answer a right-click just as a double-click; column 3,
  // the site code, has the double-click alone.
  for (int i = 0; i < 3; ++i) {
    cols[5 + i].on_right_click = [this, c = 5 + i] { open_picker_from_schedule(c); };
    cols[5 + i].tooltip = right_click_tip[i];
  }
  // Runs over every column before they are moved into the grid, so Esc asks to quit wherever the
  // cursor stands. Returning false reports the other keys as not handled.
  for (auto& c : cols)
    c.on_key = [this](forms::Key k) {
      if (k != forms::Key::esc) return false;
      quit(" 종료하시겠습니까?");
      return true;
    };
  schedule_->set_columns(std::move(cols));
}

void PastDatesForm::build_ticket_grid() {
  tickets_ = new forms::Grid(kit().gate(), this);
  tickets_->setObjectName("Grid2");
  tickets_->verticalHeader()->hide();
  tickets_->spread_room(true);
  tickets_->verticalHeader()->setDefaultSectionSize(22);
  tickets_->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
  std::vector<forms::Column> cols;
  // One width for each entry of ticket_orders(), matched by position. The loop below runs to the
  // size of that list, so a column added there needs a width here.
  const int widths[] = {50, 56, 70, 120, 56, 130, 40, 50, 70, 36, 50, 60, 50, 50, 60, 90, 60, 90, 50, 36};
  auto orders = ticket_orders();
  for (int n = 0; n < static_cast<int>(orders.size()); ++n) {
    forms::Column c{.caption = orders[n].heading,
                    .field = orders[n].field,
                    .mask = ticket_mask(orders[n].field),
                    .width = widths[n]};
    c.on_header_click = [this, n] { sort_tickets(n); };
    c.on_enter = [this] { session_.issue.so_pos = tickets_->current_recno(); };
    c.on_key = [this](forms::Key k) {
      if (k == forms::Key::esc) {
        quit(" 종료하시겠습니까?");
        return true;
      }
      // Only Down on the last line shown is taken. The check compares record numbers because a
      // sorted list may end on any record: with five lines it is recno(4). An empty list is ruled
      // out first, as size() - 1 would then name no line.
      if (k != forms::Key::down || !ticket_source_) return false;
      if (ticket_source_->empty() ||
          tickets_->current_recno() != ticket_source_->recno(ticket_source_->size() - 1))
        return false;
      add_ticket_line();
      return true;
    };
    cols.push_back(std::move(c));
  }
  cols[0].on_right_click = [this] { copy_ticket_line(); };
  cols[0].tooltip = "추가 하려면 오른쪽 마우스를 클릭하세요";
  for (const auto& p : ticket_picks)
    cols[p.column].on_double_click = [this, c = p.column] { open_picker_from_ticket(c); };
  tickets_->set_columns(std::move(cols));
}

/// Column `n` shows the sorted look and orders the list; the ticket number keeps the current
/// ticket, any other order starts from its first line.
void PastDatesForm::sort_tickets(int n) {
  std::vector<int> all(ticket_orders().size());
  for (int i = 0; i < static_cast<int>(all.size()); ++i) all[i] = i;
  sorted_ = n;
  common::mark_sorted(*tickets_, all, n);
  // The heading and sorted_ are set even with no list bound; only the reordering needs one.
  if (!ticket_source_) return;
  // Read before the reordering, while the grid still stands on the operator's line.
  store::RecNo current = tickets_->current_recno();
  {
    BusyCursor busy;  // a year of tickets takes a moment
    order_tickets(session_, n);
    tickets_->refresh();
  }
  if (ticket_source_->empty()) return;
  // With record 37 current, sorting by column 0 returns to 37, while column 4 goes to the first
  // line. A current number of 0 means no ticket, which also falls back to the first line.
  tickets_->go(n == 0 && current ? current : ticket_source_->recno(0), tickets_->current_column());
}

void PastDatesForm::copy_ticket_line() {
  auto line = tickets_->current_row();
  if (!line) return;
  if (!kit().op().ask("현재 자료를 복사합니다. 진행할까요 ?", "레코드추가", host::Icon::question)) return;
  store::Table& copy = session_.at(Area::ticket_scratch).table();
  copy.append(*line);
  tickets_changed();
  // The English locale groups thousands, so 1234 shows as 1,234.
  message(QString("총 %1 건").arg(QLocale(QLocale::English).toString(static_cast<qlonglong>(copy.count()))));
  tickets_->refresh();
}

/// Moving down past the last line adds an empty one to the copy.
void PastDatesForm::add_ticket_line() {
  store::RecNo added = session_.at(Area::ticket_scratch).table().append([](store::Row&) {});
  tickets_changed();
  // The column is read before refresh(), so the cursor can be put on the added line in the column
  // it left.
  int column = tickets_->current_column();
  tickets_->refresh();
  tickets_->go(added, column);
}

/// A management screen of the master, on the ticket's code; no issue flag is set.
void PastDatesForm::open_picker_from_ticket(int column) {
  auto line = tickets_->current_row();
  if (!line) return;
  session_.select(Area::ticket_scratch);
  session_.issue.so_pos = line->recno();
  // The search finds an entry for each column that calls this, since the double-click handlers are
  // set from the same table.
  const auto& pick = *std::find_if(std::begin(ticket_picks), std::end(ticket_picks),
                                   [column](const TicketPick& p) { return p.column == column; });
  std::string value = line->text(line->schema().find(tickets_->column(column).field.toStdString()));
  if (pick.master == Master::aggregates)
    value = code_by_name(session_.at(Area::aggregates), goljae::GNO, goljae::GOL, value);
  if (pick.master == Master::cements)
    value = code_by_name(session_.at(Area::cements), siment::SNO, siment::SIMENT, value);
  session_.pick.look_code = value;
  session_.pick.head = common::PickRequest::Mode::manage;
  session_.pick.isediting = true;
  pickers_.open(pick.master, this);
}

void PastDatesForm::open_picker_from_schedule(int column) {
  auto order = schedule_->current_row();
  if (!order) return;
  struct {
    Master master;
    const store::Field<std::string>& code;
  } const picks[] = {{Master::sites, yejung::HCODE},
                     {Master::aggregates, yejung::GNO},
                     {Master::cements, yejung::SNO},
                     {Master::mixes, yejung::BCODE}};
  // Column 3 takes entry 0, and columns 5, 6 and 7 take entries 1, 2 and 3. Column 4 shows the
  // site name and has no handler.
  const auto& pick = picks[column == 3 ? 0 : column - 4];
  // An order holds the codes beside the names it displays, so no lookup by name is needed, unlike
  // for the tickets.
  session_.pick.look_code = order->get(pick.code);
  session_.pick.head = common::PickRequest::Mode::manage;
  session_.pick.isediting = true;
  pickers_.open(pick.master, this);
}

}  // namespace office
