/*
 * Shows the day's orders in a grid and lets the user edit, add, delete and look them up, with one
 * role table deciding how station and office differ. Entering a cell runs arrive(), which records
 * the order in session_.pick.recpos and refreshes its remainder; leaving a code cell, deleting and
 * the pickers then rely on that position. Code columns don't store what is typed: their handlers
 * look up the master record and write its code and details together. Changes barred on shipped
 * orders are tested against the table, and those made through change_unshipped() are tested again
 * inside the update itself.
 */
#include "common/screens/schedule_grid.h"

#include <fmt/format.h>

#include <QColorDialog>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

#include "common/model/baehap.h"
#include "common/model/customer.h"
#include "common/model/designation.h"
#include "common/model/ger.h"
#include "common/model/hyun.h"
#include "common/model/yejung.h"
#include "common/rules/lookup.h"
#include "common/rules/schedule_modes.h"
#include "common/rules/schedule_rows.h"
#include "common/rules/session.h"
#include "common/screens/main_form.h"
#include "common/screens/pickers.h"
#include "common/screens/schedule_source.h"
#include "common/screens/theme.h"
#include "platform/forms/kit.h"
#include "platform/text/cp949.h"

namespace common {
using forms::Column;
using forms::Key;
using Mode = PickRequest::Mode;
namespace y = yejung;

namespace {
const char* const refused_change = "출하량이 있는 것은 변경이 안됩니다.";
QString q(const std::string& s) { return QString::fromStdString(s); }
int as_int(Master m) { return static_cast<int>(m); }
}  // namespace

// Both tables are function-local statics, so the returned reference stays valid for the rest of
// the program. Any role other than station gets the office table. A new difference between the
// programs belongs here as a field set in both tables, since the handlers test these fields and
// not the role.
const ScheduleRole& schedule_role(model::Role role) {
  static const ScheduleRole station{
      .row_height = 30,
      .highlight = theme::schedule_current,
      .focus_colours = false,
      .aggregate_caption = "골",
      .cement_caption = "시",
      .extra_caption = "Km",
      .extra_field = "HON",
      .extra_follows_firms = true,
      .site_code_mask = "9999",
      .mix_code_mask = "9-999",
      .designation_mask = "##-###-##XXX",
      .counters_typed = true,
      .code_widths = {60, 45},
      .name_widths = {114, 136},
      .remarks_widths = {74, 50},
      .pick_only_editing = true,
      .names_typed = false,
      .short_details = false,
      .ins_in_cells = false,
      .del_clears_names = false,
      .del_zeroes_number = false,
      .display_to_remarks = false,
      .add_needs_right = true,
      .customer_enter_picks = true,
      .empty_on_drive_c = false,
  };
  static const ScheduleRole office{
      .row_height = 25,
      .highlight = theme::office_current,
      .focus_colours = true,
      .aggregate_caption = "골재",
      .cement_caption = "시멘",
      .extra_caption = "송 장 ",
      .extra_field = "PRT",
      .extra_follows_firms = false,
      .site_code_mask = "XXXX",
      .mix_code_mask = "9-9999",
      .designation_mask = "99-999-99XXX",
      .counters_typed = false,
      .code_widths = {55, 40},
      .name_widths = {119, 141},
      .remarks_widths = {60, 60},
      .pick_only_editing = false,
      .names_typed = true,
      .short_details = true,
      .ins_in_cells = true,
      .del_clears_names = true,
      .del_zeroes_number = true,
      .display_to_remarks = true,
      .add_needs_right = false,
      .customer_enter_picks = false,
      .empty_on_drive_c = true,
  };
  return role == model::Role::station ? station : office;
}

// An order counts as open only while its remainder is above zero, so one shipped exactly or beyond
// its scheduled amount takes the done colour. The customer code picks the public or private pair.
QColor schedule_row_text(const store::Row& r) {
  bool open = r.get(y::JAN) > text::Decimal{};
  if (model::is_public_sector(r.get(y::SCODE))) return open ? theme::public_open : theme::public_done;
  return open ? theme::private_open : theme::private_done;
}

// The order of steps matters: columns() needs role_, and lay_out() comes last because it adjusts
// the columns that set_columns() has put in place.
ScheduleGrid::ScheduleGrid(forms::Kit& kit, Session& session, ScheduleModes& modes, MainForm& dispo,
                           Pickers& pickers, QWidget* parent)
    : QWidget(parent),
      kit_(kit),
      session_(session),
      modes_(modes),
      dispo_(dispo),
      pickers_(pickers),
      role_(schedule_role(session.role)) {
  grid_ = new forms::Grid(kit.gate(), this);
  grid_->setObjectName("Grid3");
  grid_->setToolTip("마우스를 공란에 놓고 좌측 마우스를 더블 클릭 하면 예정이 추가 됩니다!!!");
  grid_->verticalHeader()->setDefaultSectionSize(role_.row_height);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->horizontalHeader()->setStretchLastSection(true);  // the remark takes the room that is left
  grid_->spread_room(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
  grid_->set_columns(columns());
  rebind();
  // The highlight follows modes_.grid3_rec, which arrive() sets before asking for a repaint; the
  // callback runs at painting time, so no row needs recolouring by hand.
  grid_->set_row_colours({.background =
                              [this](const store::Row& r) {
                                return r.recno() == modes_.grid3_rec ? role_.highlight : theme::schedule_row;
                              },
                          .text = schedule_row_text});
  // With add_needs_right set, a double click on the empty area adds an order only if the
  // configuration has yyejung at "Y"; otherwise the user is told. Without it the order is added
  // straight away.
  grid_->on_empty_double_click = [this] {
    if (!role_.add_needs_right || session_.config.yyejung == "Y") {
      new_row();
    } else {
      kit_.op().tell("예정 입력은 영업부에서......", "예정 입력 확인", host::Icon::question);
    }
    grid_->viewport()->update();
  };
  grid_->on_empty_right_click = [this] {
    QColor c = QColorDialog::getColor(grid_->palette().base().color(), this);
    if (c.isValid()) grid_->setStyleSheet(QString("QTableView { background: %1; }").arg(c.name()));
  };
  lay_out();
}

ScheduleGrid::~ScheduleGrid() = default;

// The grid is given the new source before the old one is destroyed by the move, so it is never
// left pointing at a freed source. A role with empty_on_drive_c gets no source at all when sha_d
// is "C:", which is why other methods test source_ for null.
void ScheduleGrid::rebind() {
  std::unique_ptr<ScheduleSource> source;
  if (!(role_.empty_on_drive_c && session_.config.sha_d == "C:"))
    source = std::make_unique<ScheduleSource>(session_.area(model::Area::schedule));
  grid_->set_source(source.get());
  source_ = std::move(source);
}

// Reads the shipped amount from the table and not from the row on display, which may be older than
// what the other program has written. With no source, no current row or a record number past the
// table's end the answer is false.
bool ScheduleGrid::row_shipped() const {
  store::RecNo at = grid_->current_recno();
  if (!source_ || !at) return false;
  const store::Table& table = source_->cursor().table();
  store::RecNo held = source_->holding(at);
  return held <= table.count() && table.read_locked(held).get(y::CH) > text::Decimal{};
}

// The shipped test and the change run inside the same update, so the decision rests on the record
// about to be changed and not on an earlier look at it. A null refusal makes a refused change
// silent; the caller learns of it from the false result. source_ must not be null here.
bool ScheduleGrid::change_unshipped(store::RecNo recno, const std::function<void(store::Row&)>& change,
                                    const char* refusal) {
  bool shipped = false;
  source_->cursor().table().update(source_->holding(recno), [&](store::Row& r) {
    shipped = r.get(y::CH) > text::Decimal{};
    if (!shipped) change(r);
  });
  grid_->refresh();  // what the station wrote shows too
  if (shipped && refusal) kit_.op().tell(refusal, "", host::Icon::none);
  return !shipped;
}

// While either flag is set, Enter and double click open no mix, aggregate or cement picker; Enter
// on a customer or site name still works.
bool ScheduleGrid::issue_mode() const { return session_.issue.arbitrary || session_.issue.corrected; }

void ScheduleGrid::refuse_shipped() { kit_.op().tell(refused_change, "", host::Icon::none); }

// Called on entering any column, directly or from that column's own handler. Without a current row
// it leaves the pick position as it was. For example, 60 scheduled and 24 shipped give a remainder
// of 36, which is written only if JAN holds something else.
void ScheduleGrid::arrive() {
  store::RecNo at = grid_->current_recno();
  auto row = grid_->current_row();
  if (!at || !row) return;
  session_.pick.recpos = at;
  // The remainder follows what was scheduled and shipped; a remainder that is right already is
  // not written again, so moving the cursor costs no write.
  text::Decimal remainder = row->get(y::YE) - row->get(y::CH);
  int jan = row->schema().find("JAN");
  // A blank JAN is tested apart from its value, so an empty field gets its number even when the
  // remainder is 0.
  if (jan >= 0 && (text::trim(row->raw(jan)).empty() || row->get(y::JAN) != remainder))
    grid_->write(at, "JAN", remainder);
  modes_.grid3_rec = at;
  grid_->viewport()->update();
  // Outside edit mode the office's cursor is sent to the remarks column. The zero timer lets the
  // present cell change finish first, and the column test stops the jump from triggering itself
  // again when it arrives there.
  if (role_.display_to_remarks && !modes_.editing && grid_->current_column() != trucks)
    QTimer::singleShot(0, grid_, [this] { grid_->go_column(trucks); });
}

void ScheduleGrid::go_first(int column) {
  if (!source_ || source_->rows().empty()) return;
  grid_->go(source_->rows().front().recno(), column);
}

// Compares record numbers as well as bytes, in order, so an added, removed, moved or altered order
// counts as a difference. If the schedule is not open or there is no source, the grid is not
// reported as behind.
bool ScheduleGrid::behind_file() const {
  if (!source_ || !session_.ws.is_open(static_cast<int>(model::Area::schedule))) return false;
  std::vector<store::Row> on_file = session_.at(model::Area::schedule).rows();
  const auto& shown = source_->rows();
  auto same = [](const store::Row& a, const store::Row& b) {
    return a.recno() == b.recno() && a.bytes() == b.bytes();
  };
  return !std::equal(on_file.begin(), on_file.end(), shown.begin(), shown.end(), same);
}

void ScheduleGrid::open_picker(int master, const std::string& look_code, int mode) {
  session_.pick.look_code = look_code;
  session_.pick.head = static_cast<Mode>(mode);
  session_.pick.isediting = mode == static_cast<int>(Mode::manage);
  pickers_.open(static_cast<Master>(master));
}

// Edit mode shows the two code columns and takes their room from the names: at the station 60 + 45
// come in while customer and site shrink by 59 + 44. The extra column is always shown at the
// office, but at the station only in edit mode or when company is 1. Call this again after
// changing modes_.editing or site_typed_, because widths and editability are set only here once
// the columns exist.
void ScheduleGrid::lay_out() {
  bool edit = modes_.editing;
  bool two_firms = session_.config.company == 1;
  auto set = [&](int c, int width, bool shown) {
    grid_->column(c).width = width;
    grid_->column(c).visible = shown;
  };
  set(customer_code, role_.code_widths[0], edit);
  set(site_code, role_.code_widths[1], edit);
  set(customer, edit ? role_.name_widths[0] : 173, true);
  set(site, edit ? role_.name_widths[1] : 180, true);
  set(extra, role_.extra_follows_firms ? 24 : 34, !role_.extra_follows_firms || edit || two_firms);
  set(trucks, role_.remarks_widths[edit ? 1 : 0], true);
  grid_->column(mix_code).editable = edit;
  grid_->column(site).editable = site_typed_;
  grid_->lay_out();
  grid_->refresh();
}

// hide_deleted belongs to the session's workspace, not to this grid, so it must be switched before
// the refresh reads the rows again.
void ScheduleGrid::set_restoring(bool restoring) {
  session_.ws.hide_deleted = !restoring;
  grid_->show_delete_marks(restoring);
  grid_->refresh();
}

// Works on session_.pick.recpos, the order last entered. The first shipped test spares the user a
// pointless question; the one inside change_unshipped() decides. The record is only marked
// deleted, which is what lets restore mode show it.
void ScheduleGrid::delete_row() {
  if (!source_) return;
  if (row_shipped()) {
    kit_.op().tell("출하량이 있는 것은 삭제가 안됩니다.", "", host::Icon::none);
    return;
  }
  if (!kit_.op().ask("삭제 하시겠습니까?", "아니오 예", host::Icon::question)) return;
  // The station may have shipped on it while the question stood.
  bool deleted = change_unshipped(
      session_.pick.recpos,
      [this](store::Row& r) {
        // The office also clears the order's number.
        if (role_.del_zeroes_number) r[y::CODE] = 0;
        r.set_deleted(true);
      },
      "출하량이 있는 것은 삭제가 안됩니다.");
  if (!deleted) return;
  session_.ws.hide_deleted = true;  // also in restore mode: the box stays ticked, the marks stay shown
  dispo_.tot_yejung();
  grid_->refresh();
  go_first(no);
}

// Deleted records are visible only while append_order() runs; the flag is set back before the
// result is tested, so a failed append leaves the same state as a successful one. The new record
// becomes the pick position before the customer picker opens, so that the request refers to it.
void ScheduleGrid::new_row() {
  grid_->go_column(customer);
  session_.ws.hide_deleted = false;
  auto added = append_order(session_.at(model::Area::schedule).table(), kit_.op());
  session_.ws.hide_deleted = true;
  if (!added) return;
  grid_->refresh();
  grid_->go(*added, customer);
  session_.pick.recpos = *added;
  open_picker(as_int(Master::customers), "", static_cast<int>(Mode::into_schedule));
}

// The entries must stand in the order of the column constants such as customer_code and trucks,
// because the handlers and lay_out() use those as indexes. Several widths, and whether the mix
// code can be edited, are only starting values that lay_out() replaces. add_name_handlers() must
// run after add_handlers(), as it overrides the key handlers of the name columns.
std::vector<Column> ScheduleGrid::columns() {
  struct Def {
    const char *caption, *field, *mask;
    int width;
    bool editable;
  } defs[] = {
      {"No", "CODE", "99", 24, false},
      {"CODE", "SCODE", "999999", 60, true},
      {"거 래 처", "SAHO", "", 173, false},
      {"CODE", "HCODE", role_.site_code_mask, 45, true},
      {"현 장 명", "HYUN", "", 180, false},
      {role_.aggregate_caption, "GOL", "", role_.names_typed ? 40 : 34, role_.names_typed},
      {role_.cement_caption, "SIMEN", "", role_.names_typed ? 40 : 34, role_.names_typed},
      {"CODE", "BCODE", role_.mix_code_mask, 46, false},
      {"규격명", "BHAP", role_.designation_mask, 96, false},
      {"예정량", "YE", "9999.99", 58, true},
      {"출하량", "CH", "9999.99", 58, role_.counters_typed},
      {"잔량", "JAN", "9999.99", 58, false},
      {"차수", "NUGE", "999", 34, role_.counters_typed},
      {"막차", "F_TIME", "9999", 38, true},
      {"간격", "SPC_TIME", "999", 34, true},
      {role_.extra_caption, role_.extra_field, "9", 24, true},
      {"차량현황", "REMK", "", 74, true},
  };
  std::vector<Column> cols;
  for (const auto& d : defs)
    cols.push_back(
        {.caption = d.caption, .field = d.field, .mask = d.mask, .width = d.width, .editable = d.editable});
  // The two code columns inside this range keep their normal look, and the customer code lies
  // before it.
  if (role_.focus_colours)
    for (int c = customer; c < trucks; ++c)
      if (c != site_code && c != mix_code) {
        cols[c].typing_background = theme::typing_cell;
        cols[c].typing_text = QColor(Qt::white);
      }
  add_handlers(cols);
  add_name_handlers(cols);
  return cols;
}

// Returns true only if the key is one this column passes on and dispatch took it; with no dispatch
// set, the key stays with the grid. F11 and F12 count only for customer and site names.
bool ScheduleGrid::passes_key(Key k, bool names) const {
  bool fkey = k == Key::f5 || k == Key::f6 || (names && (k == Key::f11 || k == Key::f12));
  return fkey && dispatch && dispatch(k, false);
}

// The loop gives each column a default, and the assignments below replace it for particular
// columns. A replaced on_enter must therefore call arrive() itself, or the pick position and
// remainder would go stale.
void ScheduleGrid::add_handlers(std::vector<Column>& cols) {
  for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
    cols[c].on_enter = [this] { arrive(); };
    bool adds = role_.ins_in_cells && c != customer_code && c != site_code && c != interval && c != trucks;
    cols[c].on_key = [this, adds](Key k) {
      // The comma runs new_row() and then returns true, which reports the key as handled; the
      // other key handlers use the same form.
      if (adds && k == Key::ins) return new_row(), true;
      return passes_key(k, false);
    };
  }
  // On the number column, Insert is offered to dispatch first and its answer ignored, so the order
  // is added either way. Other keys count as handled only if dispatch says so.
  cols[no].on_key = [this](Key k) {
    if (k == Key::del) return delete_row(), true;
    if (k == Key::ins && dispatch) dispatch(k, true);
    if (k == Key::ins) return new_row(), true;
    return dispatch && dispatch(k, true);
  };
  cols[no].on_double_click = [this] { grid_->viewport()->update(); };
  // The grid must not store these cells itself: a typed code may be partial or unknown, and
  // on_code_left() writes the matched code together with the name, telephone and remark.
  for (int c : {customer_code, site_code}) {
    cols[c].stores = false;
    cols[c].on_enter = [this, c] {
      arrive();
      on_code_entered(c);
    };
    cols[c].on_leave = [this, c](Key) { on_code_left(c); };
  }
  cols[mix_code].stores = false;
  // On a shipped order the cursor hops over this cell in its direction of travel: moving left it
  // lands on cement, otherwise on the designation.
  cols[mix_code].on_enter = [this] {
    arrive();
    if (!row_shipped()) return;
    int to = grid_->moved_by() == Key::left ? cement : designation;  // a shipped row's code cannot be entered
    QTimer::singleShot(0, grid_, [this, to] { grid_->go_column(to); });
  };
  // In issue mode Enter is not taken here and falls through to passes_key(), which declines it.
  cols[mix_code].on_key = [this, adds = role_.ins_in_cells](Key k) {
    if (k == Key::enter && !issue_mode()) return on_mix_code_enter(), true;
    if (adds && k == Key::ins) return new_row(), true;
    return passes_key(k, false);
  };
  cols[mix_code].on_double_click = [this] {
    if ((role_.pick_only_editing && !modes_.editing) || issue_mode()) return;
    if (row_shipped()) return refuse_shipped();
    open_picker(as_int(Master::mixes), without_blanks(grid_->cell_text().toStdString()), 0);
  };
  // A blank number field is filled with 0 on entry. The designation column does this for YE, the
  // scheduled amount beside it, and a field absent from the schema is skipped.
  for (int c : {designation, scheduled, shipped, loads, extra}) {
    const char* field = c == shipped ? "CH" : c == loads ? "NUGE" : c == extra ? role_.extra_field : "YE";
    cols[c].on_enter = [this, field] {
      arrive();
      auto r = grid_->current_row();
      if (!r) return;
      int f = r->schema().find(field);
      if (f >= 0 && text::trim(r->raw(f)).empty()) grid_->write(r->recno(), field, text::Decimal{});
    };
  }
  cols[scheduled].on_leave = [this](Key) {
    if (grid_->current_row() && grid_->cell_edited()) dispo_.tot_yejung();  // after a change only
  };
  // Unlike the scheduled amount, this recounts on every leave, whether or not the cell was edited.
  if (role_.counters_typed) cols[shipped].on_leave = [this](Key) { dispo_.tot_yejung(); };
  cols[trucks].on_click = [this] { on_remarks_click(); };
  cols[interval].on_leave = [this](Key) {
    // A text field keeps the interval as its number right-aligned in three places ("  5").
    auto row = grid_->current_row();
    int f = row ? row->schema().find("SPC_TIME") : -1;
    if (f < 0 || row->schema().fields()[f].type != store::Type::text) return;
    auto n = text::Decimal::parse(grid_->cell_text().toStdString());
    // An empty cell writes nothing, so a cleared interval is not turned into a number here.
    if (n && !text::trim(grid_->cell_text().toStdString()).empty())
      grid_->write(row->recno(), "SPC_TIME", fmt::format("{:>3}", n->whole()));
  };
  cols[trucks].on_double_click = [this] {
    dispo_.message(grid_->cell_text());
    if (role_.short_details) kit_.op().pause(3);  // the office lets the remark be read
  };
  // The schedule is selected before the hook runs, and the hook is called only for an order that
  // has shipments.
  cols[trucks].on_right_click = [this] {
    session_.select(model::Area::schedule);
    if (row_shipped() && on_trucks_view) on_trucks_view();
  };
}

// Replaces the default key handlers of the five name columns, so Insert and the function keys have
// to be handled again here.
void ScheduleGrid::add_name_handlers(std::vector<Column>& cols) {
  for (int c : {customer, site, aggregate, cement, designation}) {
    cols[c].on_key = [this, c](Key k) {
      if (k == Key::enter) return on_name_enter(c), true;
      if (role_.ins_in_cells && k == Key::ins) return new_row(), true;
      if (role_.del_clears_names && k == Key::del && (c == customer || c == site)) {
        // Clears only the name; the customer or site code in the order stays.
        grid_->write(grid_->current_recno(), c == customer ? "SAHO" : "HYUN", std::string());
        return true;
      }
      return passes_key(k, c == customer || c == site);
    };
    cols[c].on_double_click = [this, c] { on_name_double_click(c); };
  }
  // The designation follows from the mix code, so a click on it moves to the column where the code
  // is entered.
  cols[designation].on_click = [this] { grid_->go_column(mix_code); };
  // The aggregate and cement screens open on the current order's own name.
  auto manage = [this](Master m, const char* name_field = nullptr) {
    return [this, m, name_field] {
      auto row = name_field ? grid_->current_row() : std::nullopt;
      std::string name = row ? row->get(store::Field<std::string>(name_field)) : std::string();
      open_picker(as_int(m), name, static_cast<int>(Mode::manage));
    };
  };
  cols[customer].on_header_click = manage(Master::customers);
  cols[site].on_header_click = manage(Master::sites);
  cols[mix_code].on_header_click = manage(Master::mixes);
  cols[designation].on_header_click = manage(Master::mixes);
  cols[aggregate].on_header_click = manage(Master::aggregates, role_.names_typed ? nullptr : "GOL");
  cols[cement].on_header_click = manage(Master::cements, role_.names_typed ? nullptr : "SIMEN");
}

// A shipped order's code cell is skipped: from the customer code the cursor goes left to the
// number or right to the customer, from the site code left to the customer or right to the site.
// The jump is deferred so that the current move can finish.
void ScheduleGrid::on_code_entered(int c) {
  session_.pick.look_code = grid_->cell_text().toStdString();
  if (!row_shipped()) return;
  int to = grid_->moved_by() == Key::left ? (c == customer_code ? no : customer)
                                          : (c == customer_code ? customer : site);
  QTimer::singleShot(0, grid_, [this, to] { grid_->go_column(to); });
}

// Resolves the typed text to the first master record whose code begins with it. Empty text or no
// match opens the picker instead, with the text as its starting point, and the order is left
// unwritten.
void ScheduleGrid::on_code_left(int c) {
  if (row_shipped()) return;  // the cell shows the stored code again
  std::string typed = without_blanks(grid_->cell_text().toStdString());
  store::RecNo at = session_.pick.recpos;
  bool customers = c == customer_code;
  auto found = customers ? first_beginning_with(session_.work_in(model::Area::customers), ger::GCODE, typed)
                         : first_beginning_with(session_.work_in(model::Area::sites), hyun::HCODE, typed);
  // The position taken at the start is put back before the picker opens, so the choice applies to
  // the order being left.
  if (typed.empty() || !found) {
    session_.pick.recpos = at;
    open_picker(as_int(customers ? Master::customers : Master::sites), typed, 0);
    return;
  }
  // A changed code brings its master's name, telephone and remark along, in one change of the
  // order; the same code typed again changes nothing.
  auto row = grid_->current_row();
  // The code comes from the record found and not from the typing: if "12" finds "1204", then
  // "1204" is stored.
  std::string code = customers ? found->get(ger::GCODE) : found->get(hyun::HCODE);
  if (row && row->get(customers ? yejung::SCODE : yejung::HCODE) == code) return;
  int field = row ? row->schema().find(customers ? "SCODE" : "HCODE") : -1;
  if (row && field >= 0 &&
      text::cp949_width(code) > static_cast<std::size_t>(row->schema().fields()[field].length))
    return kit_.op().tell("코드가 입력란보다 깁니다: " + code, "",
                          host::Icon::exclamation);  // nothing is written
  change_unshipped(
      at,
      [&](store::Row& r) {  // an order shipped meanwhile keeps its customer and site
        if (customers) {
          r[yejung::SCODE] = code;
          r[yejung::SAHO] = found->get(ger::GERAE);
          r[yejung::S_TEL] = found->get(ger::TEL);
          r[yejung::S_GER] = found->get(ger::REMK);
        } else {
          r[yejung::HCODE] = code;
          r[yejung::HYUN] = found->get(hyun::HYUNJANG);
          r[yejung::H_TEL] = found->get(hyun::TEL);
          r[yejung::S_HYUN] = found->get(hyun::REMK);
        }
      },
      nullptr);
}

// Accepts the start of a code, like the customer and site cells, and opens the picker when nothing
// matches. The designation derived from the mix goes both into the mix's own TYPE and into the
// order's BHAP, so the two agree.
void ScheduleGrid::on_mix_code_enter() {
  if (row_shipped()) return refuse_shipped();
  std::string typed = without_blanks(grid_->cell_text().toStdString());
  auto& mixes = session_.work_in(model::Area::mixes);
  auto found = first_beginning_with(mixes, baehap::BCODE, typed);
  if (!found) return open_picker(as_int(Master::mixes), typed, 0);
  model::MixParts parts{found->get(baehap::BGMAX), found->get(baehap::BHCGD),
                        found->get(baehap::BSLMP), found->get(baehap::REMK),
                        found->get(baehap::HONH),  baehap::remk_width_of(found->schema())};
  std::string type = model::designation(parts, model::Derivation::by_code).type;
  mixes.table().update(found->recno(), [&](store::Row& r) { r[baehap::TYPE] = type; });
  // The admixture comes along as the picker brings it, so the ticket names it.
  std::string honhwa = model::designation(parts, model::Derivation::picked).honhwa.value_or("");
  bool changed = change_unshipped(
      grid_->current_recno(),
      [&](store::Row& r) {
        r[y::BCODE] = found->get(baehap::BCODE);
        r[y::BHAP] = type;
        r[y::HONHWA] = honhwa;
      },
      refused_change);
  // The column doesn't store its text, so the cell is set by hand to the full code; after a
  // refusal it is left alone.
  if (changed) grid_->set_cell_text(q(found->get(baehap::BCODE)));
}

// Enter on a customer or site name shows its details, or opens the picker if the order has no code
// yet. On the other name columns it opens a picker or shows the name, and only outside issue mode
// and on an unshipped order.
void ScheduleGrid::on_name_enter(int c) {
  auto row = grid_->current_row();
  if (!row) return;
  auto t = [&](const store::Field<std::string>& f) { return row->get(f); };
  if (c == customer || c == site) {
    bool cust = c == customer;
    std::string code = cust ? t(y::SCODE) : t(y::HCODE);
    // A missing site code opens the picker in both roles. A missing customer code does so only
    // with customer_enter_picks; otherwise the details are shown with the blank code.
    if (text::trim(code).empty() && (!cust || role_.customer_enter_picks)) {
      if (!cust) make_site_typed();
      return open_picker(as_int(cust ? Master::customers : Master::sites), "", 0);
    }
    std::string raw = std::string(row->raw(row->schema().find(cust ? "SCODE" : "HCODE")));
    std::string name = cust ? t(y::SAHO) : t(y::HYUN);
    // The short form is name and code, such as "ABC(1204)"; the long form adds the remark and the
    // telephone number. The code is taken raw, as the field holds it.
    if (role_.short_details) return dispo_.message(q(std::string(text::trim(name)) + "(" + raw + ")"));
    dispo_.message(q(name + "-" + (cust ? t(y::S_GER) : t(y::S_HYUN)) + "(" + raw +
                     "  Tel :" + (cust ? t(y::S_TEL) : t(y::H_TEL)) + ")"));
    return;
  }
  if (issue_mode()) return;
  if (row_shipped()) return refuse_shipped();
  if (c == designation) return open_picker(as_int(Master::mixes), t(y::BCODE), 0);
  bool agg = c == aggregate;
  std::string code = agg ? t(y::GNO) : t(y::SNO);
  // Where names are typed, the picker always opens on the cell's text. Elsewhere it opens only if
  // the order has no code, and otherwise the stored name is shown.
  if (code.empty() || role_.names_typed)
    return open_picker(as_int(agg ? Master::aggregates : Master::cements), grid_->cell_text().toStdString(),
                       0);
  dispo_.message(q(agg ? t(y::GOL) : t(y::SIMEN)));
}

// The designation is handled before the edit-mode test, so its picker opens at the station outside
// edit mode too, while the other columns need editing there. Each picker starts from the code
// stored in the order.
void ScheduleGrid::on_name_double_click(int c) {
  auto row = grid_->current_row();
  if (!row || issue_mode()) return;
  if (c == designation) {
    if (row_shipped()) return refuse_shipped();
    return open_picker(as_int(Master::mixes), row->get(y::BCODE), 0);
  }
  if (role_.pick_only_editing && !modes_.editing) return;
  switch (c) {
    case customer:
      if (row_shipped()) return refuse_shipped();
      return open_picker(as_int(Master::customers), row->get(y::SCODE), 0);
    case site:
      if (row_shipped()) return refuse_shipped();
      make_site_typed();
      return open_picker(as_int(Master::sites), row->get(y::HCODE), 0);
    case aggregate:
      return open_picker(as_int(Master::aggregates), row->get(y::GNO), 0);
    case cement:
      return open_picker(as_int(Master::cements), row->get(y::SNO), 0);
    default:
      return;
  }
}

// The flag takes effect through lay_out(), which makes the site column editable; repeated calls
// return early and avoid a needless new layout.
void ScheduleGrid::make_site_typed() {
  if (!role_.names_typed || site_typed_) return;
  site_typed_ = true;  // once its picker was opened from it, a site's name can also be typed
  lay_out();
}

// Only for the role with short details, whose name columns leave out remark and telephone: here
// both are shown for customer and site in one message.
void ScheduleGrid::on_remarks_click() {
  if (!role_.short_details) return;
  auto row = grid_->current_row();
  if (!row) return;
  auto t = [&](const store::Field<std::string>& f) { return std::string(text::trim(row->get(f))); };
  auto raw = [&](const char* f) { return std::string(row->raw(row->schema().find(f))); };
  dispo_.message(q(t(y::SAHO) + "-" + t(y::S_GER) + "(" + raw("SCODE") + "  Tel :" + t(y::S_TEL) + ") " +
                   t(y::HYUN) + "-" + t(y::S_HYUN) + "(" + raw("HCODE") + "  Tel :" + t(y::H_TEL) + ")"));
}

}  // namespace common
