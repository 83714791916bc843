/*
 * Builds the window that lists one order's or one truck's tickets, and hooks it to the schedule
 * and the trucks panel. An opener gathers the tickets into a TicketList, hands it to a new
 * TicketView, fills the heading boxes, and leaves placing and showing to open_view. The view keeps
 * that list as its own, so tickets written later do not appear in it. Moving in the grid writes
 * the current ticket's number to the session's pick state, which is shared with the other screens.
 */
#include "common/screens/ticket_views.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>

#include "common/model/songjang.h"
#include "common/model/work_area.h"
#include "common/model/yejung.h"
#include "common/rules/session.h"
#include "common/screens/amber_list.h"
#include "common/screens/exit_button.h"
#include "common/screens/main_form.h"
#include "common/screens/schedule_grid.h"
#include "common/screens/trucks_panel.h"
#include "common/screens/width_note.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"
#include "platform/report/picture.h"

namespace common {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

/// The captions of the display boxes above each list.
std::vector<const char*> heading_of(TicketView::Kind kind) {
  // The truck's boxes have no captions but still need two entries, since heading() makes one box
  // per entry.
  if (kind == TicketView::Kind::truck) return {"", ""};
  return {"예정코드", "거래처코드", "거래처명", "현장코드", "현장명", "규격코드", "규격명"};
}

/// The order view leaves this file while it is open, for whoever looks for it.
std::filesystem::path marker(const Session& session) { return session.work / "CARDISP.$$$"; }

}  // namespace

TicketView::TicketView(forms::Kit& kit, Session& session, Kind kind, TicketList list)
    : forms::Form(kit, kind == Kind::order ? "car_disp" : "car_disp1"),
      session_(session),
      kind_(kind),
      list_(std::move(list)) {
  // Closing deletes the form, so it has to be made with new, and the pointer the openers return is
  // good just until then.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("차량관리");
  auto* title = new QLabel(kind == Kind::order ? "현장별 차량 현황" : "차량별 현장 현황", this);
  title->setObjectName("Label1");
  title->setAlignment(Qt::AlignCenter);
  QFont big = title->font();
  big.setPixelSize(18);
  big.setBold(true);
  title->setFont(big);
  // The source is built on the member, not on the parameter, which has been moved from by now. It
  // reads the lines in place, so list_ must stay as it is while the grid shows them.
  source_ = std::make_unique<forms::ResultSource>(*list_.lines);
  grid_ = new forms::Grid(kit.gate(), this);
  grid_->setObjectName("Grid1");
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(22);
  grid_->set_columns(columns());
  grid_->set_source(source_.get());
  grid_->spread_room(true);  // names and sites take the width of the window
  paint_amber_blue(*grid_, [this] { return grid_->current_recno(); });
  total_ = new QLineEdit(this);
  total_->setObjectName("Text1");
  total_->setReadOnly(true);
  total_->setFocusPolicy(Qt::NoFocus);
  total_->setAlignment(Qt::AlignRight);
  total_->setFixedWidth(120);
  // The order view shows its total even when there are no tickets; a truck view without tickets
  // leaves the box blank.
  if (kind == Kind::order || list_.lines->size())
    total_->setText(q(report::format(list_.m3, "9,999,999.99")));
  auto* quit = exit_button(this, "Command1", "출하관리 프로그램을 끝냄니다.");
  connect(quit, &QPushButton::clicked, this, [this] { close(); });
  set_quit_button(quit);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(new QLabel("총합계:", this));
  bottom->addWidget(total_);
  bottom->addWidget(new QLabel("m3", this));
  bottom->addSpacing(20);
  bottom->addWidget(quit);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  layout->addWidget(title);
  layout->addWidget(heading());
  layout->addWidget(grid_, 1);
  layout->addLayout(bottom);
  // The width follows the declared columns. The truck's add up to 660, giving 700 plus the frame;
  // the order's add up to 410, giving about 450, so the minimum of 560 applies.
  int width = 2 * grid_->frameWidth() + 24;
  for (int c = 0; c < grid_->column_count(); ++c) width += grid_->column(c).width;
  resize(std::max(width + 16, 560), 480);
}

TicketView::~TicketView() = default;

QWidget* TicketView::heading() {
  auto* box = new QWidget(this);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  // The truck's two boxes use columns 0 to 3. The empty column 4 takes the spare width and keeps
  // them at the left.
  if (kind_ == Kind::truck) layout->setColumnStretch(4, 1);
  const auto captions = heading_of(kind_);
  for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
    auto* shown = new QLineEdit(box);
    // Numbering starts at Text2 because Text1 is the total below the list.
    shown->setObjectName(QString("Text%1").arg(i + 2));
    shown->setReadOnly(true);
    shown->setFocusPolicy(Qt::NoFocus);  // looked at, never entered
    // The order's number alone on the first line, then pairs; the truck's two boxes on one line.
    bool truck = kind_ == Kind::truck;
    // For the order, box 1 lands on row 1, column 0, box 2 on row 1, column 2, and box 3 on row 2,
    // column 0. Columns go in twos because the caption sits at col and its box at col + 1.
    int row = truck || i == 0 ? 0 : (i + 1) / 2, col = truck ? 2 * i : i == 0 ? 0 : 2 * ((i + 1) % 2);
    if (truck) shown->setFixedWidth(i == 0 ? 90 : 200);
    if (*captions[i]) layout->addWidget(new QLabel(captions[i], box), row, col);
    layout->addWidget(shown, row, col + 1);
    boxes_.push_back(shown);
  }
  return box;
}

void TicketView::show_heading(const std::vector<QString>& texts) {
  // Stops at the shorter of the two lists, so surplus texts are dropped and surplus boxes keep
  // what they show.
  for (std::size_t i = 0; i < texts.size() && i < boxes_.size(); ++i) boxes_[i]->setText(texts[i]);
}

std::vector<forms::Column> TicketView::columns() {
  auto col = [](const char* caption, const char* field, int width, const char* mask = "") {
    return forms::Column{.caption = caption, .field = field, .mask = mask, .width = width, .editable = false};
  };
  std::vector<forms::Column> cols;
  if (kind_ == Kind::order)
    cols = {col("No", "NO", 40, "999"), col("차번호", "CNO", 60),          col("이  름", "NAME", 110),
            col("시간", "TIME", 60),    col("루베", "LUBE", 70, "999.99"), col("구분", "CHEK_CONT", 70)};
  else
    cols = {col("거래처", "SAHO", 160),  col("현장명", "HYUN", 180),        col("시간", "TIME", 56),
            col("배합", "BHAP", 100),    col("루베", "LUBE", 64, "999.99"), col("호기", "BNO", 40),
            col("구분", "CHEK_CONT", 60)};
  for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
    cols[i].on_enter = [this, i] {
      // Publishes the ticket under the cursor for other screens; with no current row the earlier
      // number stays.
      if (auto line = grid_->current_row()) session_.pick.now_recno = line->get(TICKET);
      // The row colours follow the current row, so the whole viewport is repainted and not just
      // the cell entered.
      grid_->viewport()->update();
      // Sends the cursor back to the first column once the present event is finished. The test on
      // i ends the cycle, since entering column 0 schedules nothing.
      if (i != 0) QTimer::singleShot(0, grid_, [this] { grid_->go_column(0); });
    };
    cols[i].on_key = [this, i](forms::Key k) {
      // Tied to column 0 because that is where the cursor is always sent back to.
      if (k == forms::Key::ctrl_p && i == 0) {
        show_width_note(kit(), session_, *grid_, objectName().toStdString());
        return true;
      }
      // Returning false leaves the key to the grid's own handling.
      if (k != forms::Key::esc) return false;
      close();
      return true;
    };
  }
  return cols;
}

// Covers Escape when the key reaches the form itself; while a cell has the cursor, the column's
// on_key closes the view.
void TicketView::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape)
    close();
  else
    forms::Form::keyPressEvent(e);
}

namespace {

// Centres the view over the main window before showing it. The cursor is placed last, and just
// when there is a row to stand on; record 1 is the first line of the list.
TicketView* open_view(MainForm& dispo, TicketView* view) {
  QRect over = dispo.form().window()->geometry();
  view->move(over.center() - QPoint(view->width() / 2, view->height() / 2));
  view->open_child(view, &dispo.form());
  if (!view->list().lines->rows().empty()) view->grid().go(1, 0);
  return view;
}

}  // namespace

TicketView* open_order_view(forms::Kit& kit, Session& session, MainForm& dispo, const store::Row& order) {
  int code = order.get(yejung::CODE);
  auto* view = new TicketView(kit, session, TicketView::Kind::order,
                              order_tickets(session.at(model::Area::tickets).rows(), code));
  view->show_heading({q(report::format(text::Decimal(code), "99")), q(order.get(yejung::SCODE)),
                      q(order.get(yejung::SAHO)), q(order.get(yejung::HCODE)), q(order.get(yejung::HYUN)),
                      q(order.get(yejung::BCODE)), q(order.get(yejung::BHAP))});
  session.pick.isediting = false;
  std::filesystem::path flag = marker(session);
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the view is shown.
  std::ofstream(flag, std::ios::binary) << "Ye_R";
  // The path is captured by value because the handler runs long after this function has returned.
  view->on_close = [flag] {
    std::error_code ignored;  // nothing reads the file, so one left behind does no harm
    std::filesystem::remove(flag, ignored);
  };
  return open_view(dispo, view);
}

TicketView* open_truck_view(forms::Kit& kit, Session& session, MainForm& dispo, const std::string& cno,
                            const std::string& name) {
  TicketList list = truck_tickets(session.at(model::Area::tickets).rows(), cno);
  // Both captions are read from the list here because the next line moves it into the view.
  QString trips = q(trips_caption(list)), truck = q(truck_caption(list, cno, name));
  auto* view = new TicketView(kit, session, TicketView::Kind::truck, std::move(list));
  view->show_heading({trips, truck});
  return open_view(dispo, view);
}

void open_views_from(forms::Kit& kit, Session& session, MainForm& dispo, ScheduleGrid& schedule,
                     TrucksPanel& trucks) {
  // The handlers keep references, so the kit, the session, the main form and both panels must
  // outlive them. The row is looked up at the time of the click, and nothing opens when there is
  // none.
  schedule.on_trucks_view = [&kit, &session, &dispo, &schedule] {
    if (auto order = schedule.grid().current_row()) open_order_view(kit, session, dispo, *order);
  };
  trucks.on_truck_view = [&kit, &session, &dispo, &trucks] {
    if (auto truck = trucks.grid().current_row())
      open_truck_view(kit, session, dispo, truck->get(songjang::CNO), truck->get(songjang::NAME));
  };
}

}  // namespace common
