/*
 * Shows a scratch copy of the day's tickets and applies corrections to the one under the cursor.
 * Keys and buttons both end in act(), which checks the ticket, asks the operator, changes the
 * books and refreshes the grid. The session's `now_recno` decides which line is painted amber, so
 * cursor moves and sorting keep it up to date. The `corrected` flag is raised before the list is
 * built and lowered by each way of leaving it: quit(), leave() and the re-route.
 */
#include "common/screens/correction_list.h"

#include <fmt/format.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/model/carno.h"
#include "common/model/song_prt.h"
#include "common/model/work_area.h"
#include "common/rules/ledger.h"
#include "common/rules/lookup.h"
#include "common/rules/session.h"
#include "common/rules/ticket_print.h"
#include "common/screens/amber_list.h"
#include "common/screens/exit_button.h"
#include "common/screens/main_form.h"
#include "common/screens/ticket_form.h"
#include "common/screens/water_roster_form.h"
#include "common/screens/width_note.h"
#include "platform/forms/kit.h"
#include "platform/forms/mouse_hook.h"
#include "platform/forms/placing.h"
#include "platform/text/cp949.h"

namespace common {
using forms::Key;
using model::Area;
namespace so = songjang;

namespace {

// One row of the column table. `order` selects the sort key a header click applies; a column left
// at `none` has no click handler.
struct ListColumn {
  const char *caption, *field, *mask;
  int width;
  enum { none, text, number, plant } order = none;
};

// Customer and site codes are in the list but not seen (width 0 hides them).
constexpr ListColumn list_columns[] = {
    {"송장No", "CONO", "", 48, ListColumn::number},
    {"예정No", "CODE", "99", 44, ListColumn::number},
    {"거래처No", "SCODE", "999999", 0, ListColumn::text},
    {"거래처명", "SAHO", "", 70, ListColumn::text},
    {"현장No", "HCODE", "9999", 0, ListColumn::text},
    {"현장명", "HYUN", "", 80, ListColumn::text},
    {"배합No", "BCODE", "9-999", 48, ListColumn::text},
    {"배합명", "BHAP", "99-999-99XXX", 80, ListColumn::text},
    {"출하량", "LUBE", "99.99", 44},
    {"출하누계", "NUGE2", "9999.99", 54},
    {"시간", "TIME", "9999", 42, ListColumn::text},
    {"차번", "CNO", "9999", 42, ListColumn::text},
    {"기사명", "NAME", "", 50, ListColumn::text},
    {"대수", "NUGE1", "9999", 32},
    {"호기", "BNO", "9", 30, ListColumn::plant},
    {"골 재", "GOL", "", 46},
    {"시 멘 트", "SIMEN", "", 50},
    {"몰탈", "MOLTAL", "9", 30},
    {"몰탈No", "M_BCODE", "9-999", 48},
    {"몰탈배합", "M_BHAP", "99-999-99XXX", 62},
    {"몰탈량", "MOLLUBE", "9.99", 42},
    {"구 분", "CHEK_CONT", "", 40},
};
constexpr int column_count = static_cast<int>(std::size(list_columns));

/// The order a sorting header gives; the plant's orders its tickets by number within the plant.
store::KeyFn order_of(const ListColumn& c) {
  if (c.order == ListColumn::number) return store::key::number(c.field);
  if (c.order == ListColumn::text) return store::key::text(c.field);
  // The number is padded to four places so that text order equals number order: plant 2's tickets
  // 35 and 120 become "2  35" and "2 120", and the blank sorts before the 1. Unpadded, 120 would
  // come first.
  return [](const store::Row& r) { return r.get(so::BNO) + fmt::format("{:>4}", r.get(so::CONO)); };
}

store::Cursor& copy(Session& s) { return s.at(Area::ticket_scratch); }

}  // namespace

CorrectionList::CorrectionList(forms::Kit& kit, Session& session, MainForm& dispo, Pickers& pickers,
                               CorrectionHooks hooks)
    : forms::Form(kit, "sujung"),
      session_(session),
      dispo_(dispo),
      pickers_(pickers),
      hooks_(std::move(hooks)),
      books_(open_correction_books(session)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("송장관리");
  session.issue.so_pos = 1;
  auto* title = new QLabel("송장관리", this);
  title->setObjectName("Label1");
  QFont big = title->font();
  big.setPixelSize(18);
  big.setBold(true);
  title->setFont(big);
  // The starting order matches `sorted_` = 0 and the mark set on column 0 below; all three must
  // agree.
  copy(session).set_order(store::key::number("CONO"));
  source_ = std::make_unique<forms::CursorSource>(copy(session));
  grid_ = new forms::Grid(kit.gate(), this);
  grid_->setObjectName("Grid1");
  grid_->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(22);
  grid_->set_columns(columns());
  grid_->spread_room(true);  // a larger window widens the names
  grid_->set_source(source_.get());
  // The record is read from the session at each painting, so changing `now_recno` moves the amber
  // line once the view repaints.
  paint_amber_blue(*grid_, [this] { return session_.pick.now_recno; });
  move_sort_mark(*grid_, -1, 0);
  auto* hint = new QLabel("제목을 마우스로 찍으면 그 순서데로 정렬 됩니다!!!", this);
  hint->setObjectName("Label2");
  // A click on the hint text opens the water-truck roster, like the key M.
  forms::on_mouse(hint, QEvent::MouseButtonPress,
                  [this] { this->kit().gate().run([this] { water_trucks(); }); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 6, 4, 6);
  layout->setSpacing(6);
  layout->addWidget(title, 0, Qt::AlignHCenter);
  layout->addWidget(grid_, 1);
  layout->addWidget(hint);
  layout->addWidget(buttons());
  // Every column in view at 1020 × 715; a larger screen gives the list more room.
  QRect room = forms::window_room(this);
  resize(std::min(1400, room.width()), std::min(760, room.height()));
}

CorrectionList::~CorrectionList() = default;

std::vector<forms::Column> CorrectionList::columns() {
  std::vector<forms::Column> cols;
  for (int i = 0; i < column_count; ++i) {
    const ListColumn& d = list_columns[i];
    forms::Column c{
        .caption = d.caption, .field = d.field, .mask = d.mask, .width = d.width, .editable = false};
    c.bold = true;
    // Entering any cell makes its row the current ticket, and the repaint moves the amber line
    // there. The jump to column 0 waits for the event loop, so that it does not move the cursor
    // while this entry is still being handled; column 0 is the one with key handlers. Using the
    // grid as the timer's context drops the jump if the grid is gone by then.
    c.on_enter = [this, i] {
      session_.pick.now_recno = grid_->current_recno();
      grid_->viewport()->update();
      if (i != 0) QTimer::singleShot(0, grid_, [this] { grid_->go_column(0); });  // every key to the actions
    };
    if (d.order != ListColumn::none) c.on_header_click = [this, i] { sort(i); };
    cols.push_back(std::move(c));
  }
  cols[0].on_key = [this](Key k) {
    static constexpr std::pair<Key, Fix> keys[] = {{Key::del, Fix::remove},  {Key::ins, Fix::restore},
                                                   {Key::f2, Fix::reroute},  {Key::f3, Fix::reissue},
                                                   {Key::f4, Fix::correct},  {Key::f5, Fix::plant_change},
                                                   {Key::f6, Fix::trip_mark}};
    // The key counts as handled even if act() finds no ticket, refuses or is answered no, so the
    // grid does not go on to use it itself.
    for (auto [key, fix] : keys)
      if (k == key) return act(fix), true;
    if (k == Key::ctrl_p) return show_width_summary(kit(), session_, *grid_, 21), true;
    if (k == Key::esc) return leave(), true;
    return false;
  };
  cols[0].on_typed = [this](QChar c) {
    // Only the capital letter matches; a small m does nothing here.
    if (c == QChar('M')) water_trucks();
  };
  return cols;
}

QWidget* CorrectionList::buttons() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  static constexpr std::pair<const char*, Fix> actions[] = {
      {"삭제(Del)", Fix::remove},      {"복구(Ins)", Fix::restore},    {"회차발행(F2)", Fix::reroute},
      {"재발행(F3)", Fix::reissue},    {"수정발행(F4)", Fix::correct}, {"호기수정(F5)", Fix::plant_change},
      {"탕수수정(F6)", Fix::trip_mark}};
  // Names run from Command1 to Command7 in table order, and the exit button takes Command8, so an
  // added action would collide with it.
  int n = 1;
  for (auto [caption, fix] : actions) {
    auto* b = new QPushButton(caption, row);
    b->setObjectName(QString("Command%1").arg(n++));
    b->setMinimumHeight(34);
    b->setFocusPolicy(Qt::NoFocus);  // the keyboard stays on the list's first column
    connect(b, &QPushButton::clicked, this, [this, fix] { kit().gate().run([this, fix] { act(fix); }); });
    layout->addWidget(b);
  }
  layout->addStretch(1);
  auto* quit = exit_button(row, "Command8", "출하관리 프로그램을 끝냄니다.");
  quit->setFocusPolicy(Qt::NoFocus);
  connect(quit, &QPushButton::clicked, this, [this] { kit().gate().run([this] { this->quit(); }); });
  set_quit_button(quit);
  layout->addWidget(quit);
  return row;
}

// The session's record is set first, so the amber line is right whenever the grid paints during
// the move.
void CorrectionList::go(store::RecNo recno) {
  session_.pick.now_recno = recno;
  grid_->go(recno, 0);
}

void CorrectionList::sort(int column) {
  // The ticket is noted before the reordering, which may put another row under the cursor.
  store::RecNo at = grid_->current_recno();
  // The mark needs the old column as well as the new one, so `sorted_` changes only afterwards.
  move_sort_mark(*grid_, sorted_, column);
  sorted_ = column;
  copy(session_).set_order(order_of(list_columns[column]));
  grid_->refresh();
  const auto& rows = source_->rows();
  if (rows.empty()) return;
  go(column == 0 && at ? at : rows.front().recno());  // 송장No keeps the ticket, the others go to the top
}

void CorrectionList::reload() {
  grid_->refresh();
  grid_->viewport()->update();
}

// Runs one correction in a fixed order: find the ticket, check whether the correction is refused,
// ask, then act. A refused correction is explained and never reaches the question. Most cases fall
// through to the refresh at the end; re-route and corrected issue return early because they hand
// over to another form.
void CorrectionList::act(Fix fix) {
  store::RecNo at = grid_->current_recno();
  auto ticket = ticket_at(books_, at);
  if (!ticket) return;  // no ticket today, or one issued since the list opened
  if (auto refused = refusal(fix, *ticket))
    return kit().op().tell(*refused, "송장관리", host::Icon::exclamation);
  if (!kit().op().ask(std::string(question(fix)), "아니오 예", host::Icon::question)) return;
  session_.issue.so_pos = at;
  switch (fix) {
    case Fix::remove:
      // The main form's totals are recomputed only when the deletion reports success; restoring
      // works the same way.
      if (delete_ticket(books_, at)) dispo_.tot_yejung();
      break;
    case Fix::restore:
      if (restore_ticket(books_, at)) dispo_.tot_yejung();
      break;
    case Fix::reroute: {
      // The hook is copied out before close(), because the list is deleted on closing and its
      // members should not be needed afterwards. The flags are lowered before the hook runs, so
      // the re-route form does not start in correction mode.
      auto reroute = hooks_.reroute;
      close();
      session_.issue.corrected = session_.issue.arbitrary = false;
      if (reroute) reroute(at);
      return;
    }
    case Fix::reissue:
      // The ticket is marked first, and the row that marking returns is the one printed, so the
      // paper carries the new mark.
      reissue(mark_ticket(books_, at, model::Chek::reissued));
      break;
    case Fix::correct:
      // The marked ticket goes into the print buffer before the ticket form opens on it. The grid
      // is refreshed now to show the mark, and again through `written_back` when the form has
      // returned the corrected ticket.
      copy_to_buffer(session_.at(Area::print_own).table(), mark_ticket(books_, at, model::Chek::corrected));
      grid_->refresh();
      open_ticket_form(kit(), session_, dispo_, pickers_, TicketMode::corrected,
                       {.owner = *this,
                        .report = [this](const std::string& t) { dispo_.message(QString::fromStdString(t)); },
                        .written_back = [this] { reload(); }});
      return;
    case Fix::plant_change:
      change_plant(books_, at);
      break;
    case Fix::trip_mark:
      mark_ticket(books_, at, model::Chek::trip_corrected);
      break;
  }
  grid_->refresh();
}

// Puts the ticket into the own-ticket buffer, then prints from the buffer's first record, so the
// copy must come before the printing.
void CorrectionList::reissue(const store::Row& ticket) {
  auto& buffer = session_.at(Area::print_own).table();
  copy_to_buffer(buffer, ticket);
  auto& trucks = session_.at(Area::trucks);
  std::string cno(text::trim(ticket.get(so::CNO)));
  // The number is trimmed so that padding blanks do not spoil the prefix match. If no truck
  // matches, the trucks cursor stays where it was.
  if (auto truck = first_beginning_with(trucks, carno::CNO, cno)) trucks.go(truck->recno());
  if (!session_.issue.print) return;  // recorded only: no paper and no preview
  print_ticket(ticket_printing(session_, dispo_.shipped_today()), Sheet::own, buffer.read(1),
               session_.at(Area::ticket_settings).table().read(1));
}

void CorrectionList::water_trucks() { open_water_roster(kit(), session_, dispo_, pickers_, false); }

// Unlike leave(), this carries the position back: the ticket under the cursor becomes `so_pos`,
// and its order becomes the schedule's position.
void CorrectionList::quit() {
  session_.issue.corrected = session_.issue.arbitrary = false;
  store::RecNo at = grid_->current_recno();
  if (at) session_.issue.so_pos = at;
  if (auto row = grid_->current_row()) {
    // When the ticket's order is not found, or the list is empty, `recpos` keeps its value and the
    // main form shows that order again.
    if (auto order = find_order(session_.at(Area::schedule), row->get(so::CODE)))
      session_.pick.recpos = *order;
  }
  dispo_.show_order(session_.pick.recpos);
  dispo_.tot_yejung();
  close();
}

void CorrectionList::leave() {
  session_.issue.corrected = session_.issue.arbitrary = false;
  close();
}

// Catches Esc when the grid's first column has not handled it, so the flags are lowered here too
// instead of the form closing by itself.
void CorrectionList::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Escape) return forms::Form::keyPressEvent(e);
  leave();
}

CorrectionList* open_correction_list(forms::Kit& kit, Session& session, MainForm& dispo, Pickers& pickers,
                                     CorrectionHooks hooks) {
  // Raised before the list is constructed, so that everything the construction reaches already
  // sees correction mode.
  session.issue.corrected = true;
  auto* list = new CorrectionList(kit, session, dispo, pickers, std::move(hooks));
  forms::place_over(*list, &dispo.form());
  list->open_child(list, &dispo.form());
  const forms::GridSource& rows = *list->grid().source();
  // The list opens in ticket-number order, so its last row has the highest number. `now_recno` is
  // set before the cursor moves there, and 0 stands for an empty list.
  session.pick.now_recno = rows.empty() ? 0 : rows.recno(rows.size() - 1);
  if (!rows.empty()) list->grid().go(rows.recno(rows.size() - 1), 0);
  return list;
}

}  // namespace common
