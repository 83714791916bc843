/*
 * Shows the schedule area as a grid and turns keys, clicks and cursor moves in its cells into
 * lookups, picker requests and writes to the order. Entering a cell runs arrive(), which notes the
 * row in session_.pick.recpos and state_.grid3_rec; deleting, code lookups and row colours rely on
 * those two. Code cells do not store what is typed: their handlers look the code up in a master
 * and write the full code with its name, or open a picker. Once an order has shipped volume, its
 * customer, site and mix can no longer be changed through these handlers. Keys the panel does not
 * handle itself go to `dispatch`, if one is set.
 */
#include "station/screens/schedule_panel.h"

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
#include "common/rules/schedule_rows.h"
#include "common/rules/session.h"
#include "common/screens/main_form.h"
#include "common/screens/pickers.h"
#include "common/screens/theme.h"
#include "platform/forms/kit.h"
#include "platform/text/cp949.h"
#include "station/rules/station_state.h"

namespace station {
using common::Master;
using forms::Column;
using forms::Key;
using Mode = common::PickRequest::Mode;
namespace y = yejung;

namespace {
const char* const refused_change = "출하량이 있는 것은 변경이 안됩니다.";
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

SchedulePanel::SchedulePanel(forms::Kit& kit, common::Session& session, StationState& state,
                             common::MainForm& dispo, common::Pickers& pickers, QWidget* parent)
    : QWidget(parent), kit_(kit), session_(session), state_(state), dispo_(dispo), pickers_(pickers) {
  grid_ = new forms::Grid(kit.gate(), this);
  grid_->setObjectName("Grid3");
  grid_->setToolTip("마우스를 공란에 놓고 좌측 마우스를 더블 클릭 하면 예정이 추가 됩니다!!!");
  grid_->verticalHeader()->setDefaultSectionSize(30);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->horizontalHeader()->setStretchLastSection(true);  // the remark takes the room that is left
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
  // The panel owns the source and the grid gets a bare pointer to it, so the source must not be
  // replaced while the grid still uses it.
  source_ = std::make_unique<forms::CursorSource>(session.at(model::Area::schedule));
  grid_->set_columns(columns());
  grid_->set_source(source_.get());
  // The background marks the row last noted by arrive(). The text colour combines public or
  // private customer with open or done: with 30 scheduled and 30 shipped, JAN is 0 and the order
  // shows as done.
  grid_->set_row_colours({.background =
                              [this](const store::Row& r) {
                                return r.recno() == state_.grid3_rec ? theme::schedule_current
                                                                     : theme::schedule_row;
                              },
                          .text =
                              [](const store::Row& r) {
                                bool open = r.get(y::JAN) > text::Decimal{};
                                if (model::is_public_sector(r.get(y::SCODE)))
                                  return open ? theme::public_open : theme::public_done;
                                return open ? theme::private_open : theme::private_done;
                              }});
  // A row is added only when the configuration holds exactly "Y"; otherwise the operator is told
  // that orders are entered elsewhere.
  grid_->on_empty_double_click = [this] {
    if (session_.config.yyejung == "Y") {
      new_row();
    } else {
      kit_.op().ask("예정 입력은 영업부에서......", "예정 입력 확인", host::Icon::question);
    }
    grid_->viewport()->update();
  };
  grid_->on_empty_right_click = [this] {
    QColor c = QColorDialog::getColor(grid_->palette().base().color(), this);
    // A cancelled dialog returns an invalid colour and the old background stays. The choice lives
    // in the widget's style sheet and is not saved here.
    if (c.isValid()) grid_->setStyleSheet(QString("QTableView { background: %1; }").arg(c.name()));
  };
  lay_out();
}

SchedulePanel::~SchedulePanel() = default;

// False also when there is no current row, so callers that go on to use the row must check for it
// themselves. A shipped volume of 0.50 is enough to make it true.
bool SchedulePanel::row_shipped() const {
  auto r = grid_->current_row();
  return r && r->get(y::CH) > text::Decimal{};
}

bool SchedulePanel::issue_mode() const { return session_.issue.arbitrary || session_.issue.corrected; }

void SchedulePanel::refuse_shipped() { kit_.op().tell(refused_change, "", host::Icon::none); }

// Runs whenever a cell is entered. The remaining volume is worked out anew from the row, for
// example 30.00 - 12.50 = 17.50, so a changed YE or CH reaches JAN at the next entry into a cell
// of that row. The repaint at the end is needed because the highlight leaves one row and appears
// on another.
void SchedulePanel::arrive() {
  store::RecNo at = grid_->current_recno();
  if (!at) return;
  session_.pick.recpos = at;
  auto row = grid_->current_row();
  grid_->write(at, "JAN", row->get(y::YE) - row->get(y::CH));
  state_.grid3_rec = at;
  grid_->viewport()->update();
}

// The request travels to the picker through session_.pick, so its fields are filled before the
// picker opens. Mode and master come as plain numbers that must be valid values of their enums;
// isediting is set for the manage mode and cleared for the others.
void SchedulePanel::open_picker(int master, const std::string& look_code, int mode) {
  session_.pick.look_code = look_code;
  session_.pick.head = static_cast<Mode>(mode);
  session_.pick.isediting = mode == static_cast<int>(Mode::manage);
  pickers_.open(static_cast<Master>(master));
}

// Showing the code columns is paid for by narrower name columns: the visible widths set here add
// up to 429 while editing and 427 otherwise, or 445 when company is 1 and km stays visible. Call
// it again whenever state_.editing changes.
void SchedulePanel::lay_out() {
  bool edit = state_.editing;
  bool two_firms = session_.config.company == 1;
  auto set = [&](int c, int width, bool shown) {
    grid_->column(c).width = width;
    grid_->column(c).visible = shown;
  };
  set(customer_code, 60, edit);
  set(site_code, 45, edit);
  set(customer, edit ? 114 : 173, true);
  set(site, edit ? 136 : 180, true);
  set(km, 18, edit || two_firms);
  set(trucks, edit ? 56 : 74, true);
  // Overrides the fixed "not editable" of the column table, so a mix code can be typed only in
  // edit mode.
  grid_->column(mix_code).editable = edit;
  grid_->lay_out();
  grid_->refresh();
}

void SchedulePanel::set_restoring(bool restoring) {
  session_.ws.hide_deleted = !restoring;
  grid_->show_delete_marks(restoring);
  grid_->refresh();
}

// The shipped check looks at the grid's current row, while the deletion goes to
// session_.pick.recpos; arrive() is what keeps the two on the same order. The record is only
// marked as deleted, so set_restoring(true) can bring it back into view.
void SchedulePanel::delete_row() {
  if (row_shipped()) {
    kit_.op().tell("출하량이 있는 것은 삭제가 안됩니다.", "", host::Icon::none);
    return;
  }
  if (!kit_.op().ask("삭제 하시겠습니까?", "아니오 예", host::Icon::question)) return;
  session_.at(model::Area::schedule).table().set_deleted(session_.pick.recpos, true);
  session_.ws.hide_deleted = true;  // also in restore mode: the box stays ticked, the marks stay shown
  dispo_.tot_yejung();
  grid_->refresh();
  // The row the cursor stood on may have left the list, so after the refresh the cursor goes to
  // the first remaining row, or nowhere if the list is empty.
  if (!source_->rows().empty()) grid_->go(source_->rows().front().recno(), no);
}

// Appends an order and opens the customer picker for it at once. The flag hide_deleted is off just
// for the append and is switched on again before the result is looked at, so a failed append
// leaves it on too.
void SchedulePanel::new_row() {
  grid_->go_column(customer);
  session_.ws.hide_deleted = false;
  auto added = common::append_order(session_.at(model::Area::schedule).table(), kit_.op());
  session_.ws.hide_deleted = true;
  if (!added) return;
  grid_->refresh();
  // The grid must have been refreshed before this, or it would not yet hold the new record to move
  // to.
  grid_->go(*added, customer);
  session_.pick.recpos = *added;
  open_picker(static_cast<int>(Master::customers), "", static_cast<int>(Mode::into_schedule));
}

// The order of `defs` must match the column enumerators, because the list is indexed by them
// below; inserting a column means changing both. The loop gives each column default handlers, and
// later assignments replace them outright: a new on_enter must call arrive() itself, and a new
// on_key must pass on F5 and F6 itself.
std::vector<Column> SchedulePanel::columns() {
  struct Def {
    const char *caption, *field, *mask;
    int width;
    bool editable;
  } defs[] = {
      {"No", "CODE", "99", 24, false},
      {"CODE", "SCODE", "999999", 60, true},
      {"거 래 처", "SAHO", "", 173, false},
      {"CODE", "HCODE", "9999", 45, true},
      {"현 장 명", "HYUN", "", 180, false},
      {"골", "GOL", "", 34, false},
      {"시", "SIMEN", "", 34, false},
      {"CODE", "BCODE", "9-999", 46, false},
      {"규격명", "BHAP", "##-###-##XXX", 96, false},
      {"예정량", "YE", "9999.99", 58, true},
      {"출하량", "CH", "9999.99", 58, true},
      {"잔량", "JAN", "9999.99", 58, false},
      {"차수", "NUGE", "999", 34, true},
      {"막차", "F_TIME", "9999", 38, true},
      {"간격", "SPC_TIME", "999", 34, true},
      {"Km", "HON", "9", 18, true},
      {"차량현황", "REMK", "", 74, true},
  };
  std::vector<Column> cols;
  for (const auto& d : defs)
    cols.push_back(
        {.caption = d.caption, .field = d.field, .mask = d.mask, .width = d.width, .editable = d.editable});
  for (auto& c : cols) {
    c.on_enter = [this] { arrive(); };
    c.on_key = [this](Key k) {
      bool fkey = k == Key::f5 || k == Key::f6;
      return fkey && dispatch && dispatch(k, false);
    };
  }
  cols[no].on_key = [this](Key k) {
    if (k == Key::del) return delete_row(), true;
    // `dispatch` sees Ins first, but its answer is ignored: a new row follows in either case.
    if (k == Key::ins && dispatch) dispatch(k, true);
    if (k == Key::ins) return new_row(), true;
    return dispatch && dispatch(k, true);
  };
  for (int c : {customer_code, site_code}) {
    // The cell must not save the typed text, which may be just the beginning of a code;
    // on_code_left writes the full one.
    cols[c].stores = false;
    cols[c].on_enter = [this, c] {
      arrive();
      on_code_entered(c);
    };
    cols[c].on_leave = [this, c](Key last) { on_code_left(c, last); };
  }
  cols[mix_code].stores = false;
  cols[mix_code].on_enter = [this] {
    arrive();
    if (!row_shipped()) return;
    int to = grid_->moved_by() == Key::left ? cement : designation;  // a shipped row's code cannot be entered
    // The jump waits for the event loop so that the cursor does not move again from inside its own
    // entry handler. Coming from the right with Left it goes on to cement, otherwise to
    // designation, so the cursor passes over the locked cell in the direction it was going.
    QTimer::singleShot(0, grid_, [this, to] { grid_->go_column(to); });
  };
  cols[mix_code].on_key = [this](Key k) {
    // In an issue mode Enter is not taken here and the lookup is skipped.
    if (k == Key::enter && !issue_mode()) return on_mix_code_enter(), true;
    return (k == Key::f5 || k == Key::f6) && dispatch && dispatch(k, false);
  };
  cols[mix_code].on_double_click = [this] {
    if (!state_.editing || issue_mode()) return;
    if (row_shipped()) return refuse_shipped();
    open_picker(static_cast<int>(Master::mixes), common::without_blanks(grid_->cell_text().toStdString()), 0);
  };
  for (int c : {customer, site, aggregate, cement, designation}) {
    cols[c].on_key = [this, c](Key k) {
      if (k == Key::enter) return on_name_enter(c), true;
      bool names = c == customer || c == site;
      bool fkey = k == Key::f5 || k == Key::f6 || (names && (k == Key::f11 || k == Key::f12));
      return fkey && dispatch && dispatch(k, false);
    };
    cols[c].on_double_click = [this, c] { on_name_double_click(c); };
  }
  // A click on the designation leads to the code it is derived from; on a shipped row the entry
  // handler of that cell sends the cursor back here.
  cols[designation].on_click = [this] { grid_->go_column(mix_code); };
  for (int c : {designation, scheduled, shipped, loads, km}) {
    const char* field = c == shipped ? "CH" : c == loads ? "NUGE" : c == km ? "HON" : "YE";
    cols[c].on_enter = [this, field] {
      arrive();
      auto r = grid_->current_row();
      int f = r->schema().find(field);
      // The raw text is tested because a blank field and a stored zero differ only there. Blank
      // becomes zero on entry; designation and scheduled both fill YE.
      if (f >= 0 && text::trim(r->raw(f)).empty()) grid_->write(r->recno(), field, text::Decimal{});
    };
  }
  cols[scheduled].on_leave = [this](Key) {
    if (grid_->current_row()) dispo_.tot_yejung();
  };
  cols[shipped].on_leave = [this](Key) { dispo_.tot_yejung(); };
  cols[trucks].on_double_click = [this] { dispo_.message(grid_->cell_text()); };
  // Makes a header click handler that opens a master for managing, not for choosing. Aggregates
  // and cements start from the current cell's text, the others from an empty code.
  auto manage = [this](Master m, bool with_cell_text) {
    return [this, m, with_cell_text] {
      std::string code = with_cell_text ? grid_->cell_text().toStdString() : std::string();
      open_picker(static_cast<int>(m), code, static_cast<int>(Mode::manage));
    };
  };
  cols[customer].on_header_click = manage(Master::customers, false);
  cols[site].on_header_click = manage(Master::sites, false);
  cols[mix_code].on_header_click = manage(Master::mixes, false);
  cols[designation].on_header_click = manage(Master::mixes, false);
  cols[aggregate].on_header_click = manage(Master::aggregates, true);
  cols[cement].on_header_click = manage(Master::cements, true);
  return cols;
}

// On a shipped row the cursor is sent on in its direction of travel: from the customer code to No
// or customer, from the site code to customer or site.
void SchedulePanel::on_code_entered(int c) {
  entered_code_ = grid_->cell_text().toStdString();
  session_.pick.look_code = entered_code_;
  if (!row_shipped()) return;
  int to = grid_->moved_by() == Key::left ? (c == customer_code ? no : customer)
                                          : (c == customer_code ? customer : site);
  QTimer::singleShot(0, grid_, [this, to] { grid_->go_column(to); });
}

// Typed text counts as the beginning of a code: 12 takes the first customer whose code begins with
// 12, and that customer's whole code is stored. Blank text or no match opens the picker for the
// same row, so leaving an empty code cell always asks for a choice.
void SchedulePanel::on_code_left(int c, Key) {
  if (row_shipped()) return;  // the cell shows the stored code again
  std::string typed = common::without_blanks(grid_->cell_text().toStdString());
  store::RecNo at = session_.pick.recpos;
  bool customers = c == customer_code;
  auto found = customers
                   ? common::first_beginning_with(session_.at(model::Area::customers), ger::GCODE, typed)
                   : common::first_beginning_with(session_.at(model::Area::sites), hyun::HCODE, typed);
  if (typed.empty() || !found) {
    session_.pick.recpos = at;
    open_picker(static_cast<int>(customers ? Master::customers : Master::sites), typed, 0);
    return;
  }
  // A typed code brings its master's telephone and remark along, as the picker does.
  if (customers) {
    grid_->write(at, "SCODE", found->get(ger::GCODE));
    grid_->write(at, "SAHO", found->get(ger::GERAE));
    grid_->write(at, "S_TEL", found->get(ger::TEL));
    grid_->write(at, "S_GER", found->get(ger::REMK));
  } else {
    grid_->write(at, "HCODE", found->get(hyun::HCODE));
    grid_->write(at, "HYUN", found->get(hyun::HYUNJANG));
    grid_->write(at, "H_TEL", found->get(hyun::TEL));
    grid_->write(at, "S_HYUN", found->get(hyun::REMK));
  }
}

// Enter accepts the beginning of a mix code. The designation is derived from the mix's parts and
// written both to the mix master and to the order, so the two agree; without a match nothing is
// written and the picker opens.
void SchedulePanel::on_mix_code_enter() {
  if (row_shipped()) return refuse_shipped();
  std::string typed = common::without_blanks(grid_->cell_text().toStdString());
  auto& mixes = session_.at(model::Area::mixes);
  auto found = common::first_beginning_with(mixes, baehap::BCODE, typed);
  if (!found) return open_picker(static_cast<int>(Master::mixes), typed, 0);
  model::MixParts parts{found->get(baehap::BGMAX), found->get(baehap::BHCGD), found->get(baehap::BSLMP),
                        found->get(baehap::REMK), found->get(baehap::HONH)};
  std::string type = model::designation(parts, model::Derivation::by_code).type;
  mixes.table().update(found->recno(), [&](store::Row& r) { r[baehap::TYPE] = type; });
  store::RecNo at = grid_->current_recno();
  grid_->write(at, "BCODE", found->get(baehap::BCODE));
  grid_->write(at, "BHAP", type);
  // The column does not store its text, so the cell would go on showing the typed beginning if the
  // full code were not put there.
  grid_->set_cell_text(q(found->get(baehap::BCODE)));
}

// For customer and site this only informs, so it also works on shipped rows and in the issue
// modes: with name A, remark B, code 000012 and telephone 555 the message is "A-B(000012  Tel
// :555)". A blank code opens the picker instead. The other columns do nothing in an issue mode and
// are refused on a shipped row.
void SchedulePanel::on_name_enter(int c) {
  auto row = grid_->current_row();
  if (!row) return;
  auto t = [&](const store::Field<std::string>& f) { return row->get(f); };
  if (c == customer || c == site) {
    bool cust = c == customer;
    std::string code = cust ? t(y::SCODE) : t(y::HCODE);
    if (text::trim(code).empty())
      return open_picker(static_cast<int>(cust ? Master::customers : Master::sites), "", 0);
    std::string raw = std::string(row->raw(row->schema().find(cust ? "SCODE" : "HCODE")));
    dispo_.message(q((cust ? t(y::SAHO) : t(y::HYUN)) + "-" + (cust ? t(y::S_GER) : t(y::S_HYUN)) + "(" +
                     raw + "  Tel :" + (cust ? t(y::S_TEL) : t(y::H_TEL)) + ")"));
    return;
  }
  if (issue_mode()) return;
  if (row_shipped()) return refuse_shipped();
  if (c == designation) return open_picker(static_cast<int>(Master::mixes), t(y::BCODE), 0);
  bool agg = c == aggregate;
  std::string code = agg ? t(y::GNO) : t(y::SNO);
  // An order with no aggregate or cement code opens the picker, starting from the text in the
  // cell; otherwise the name is shown in the message.
  if (code.empty())
    return open_picker(static_cast<int>(agg ? Master::aggregates : Master::cements),
                       grid_->cell_text().toStdString(), 0);
  dispo_.message(q(agg ? t(y::GOL) : t(y::SIMEN)));
}

void SchedulePanel::on_name_double_click(int c) {
  auto row = grid_->current_row();
  if (!row || issue_mode()) return;
  // Handled before the editing check, so a mix can be picked outside edit mode as well.
  if (c == designation) {
    if (row_shipped()) return refuse_shipped();
    return open_picker(static_cast<int>(Master::mixes), row->get(y::BCODE), 0);
  }
  if (!state_.editing) return;
  switch (c) {
    case customer:
      if (row_shipped()) return refuse_shipped();
      return open_picker(static_cast<int>(Master::customers), row->get(y::SCODE), 0);
    case site:
      if (row_shipped()) return refuse_shipped();
      return open_picker(static_cast<int>(Master::sites), row->get(y::HCODE), 0);
    // Aggregate and cement open their pickers whether or not the order has shipped volume, unlike
    // the cases above.
    case aggregate:
      return open_picker(static_cast<int>(Master::aggregates), row->get(y::GNO), 0);
    case cement:
      return open_picker(static_cast<int>(Master::cements), row->get(y::SNO), 0);
    default:
      return;
  }
}

}  // namespace station
