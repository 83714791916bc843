/*
 * Opens a plant's tables and lays their settings, batch sizes and mix designs out as grids on one
 * screen, from which the import, invoice and settings windows are opened. The constructor must
 * open the tables before build(), since the grids' sources take their cursors from them, and shows
 * the designs last. The chosen slot digit is kept in chosen_, in the PP rows and in the shared
 * context's shown_slot, which the invoice list uses to restore the design area. The child windows
 * work on the same context, so a working day set here holds for them too.
 */
#include "weighing/screens/main_screen.h"

#include "common/screens/maintenance.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "weighing/rules/plant_tables.h"
#include "weighing/rules/settings_tables.h"
#include "weighing/screens/browse_window.h"
#include "weighing/screens/correction_columns.h"
#include "weighing/screens/fit_columns.h"
#include "weighing/screens/import_form.h"
#include "weighing/screens/invoice_list.h"
#include "weighing/screens/settings_form.h"
#include "weighing/screens/slot_form.h"

namespace weighing {
using forms::Key;

namespace {

// A name of exactly three bytes is shortened to "A" and its last character, so "xy2" would head
// its column as "A2"; other names are shown in full.
QString caption(const Material m) {
  std::string_view n = names(m).name;
  return n.size() == 3 ? QString("A") + n[2] : QString::fromUtf8(n.data(), static_cast<int>(n.size()));
}

// Serves two grids on the same table: steps selects the step fields or the tolerance fields, and
// with them the last column, bno or kan. The loop casts 0 to material_count - 1 to Material, so
// the enumerators have to run without gaps from 0.
std::vector<forms::Column> rand_columns(bool steps) {
  std::vector<forms::Column> out;
  for (int i = 0; i < material_count; ++i) {
    auto m = static_cast<Material>(i);
    std::string_view f = steps ? names(m).step : names(m).tolerance;
    out.push_back({.caption = caption(m),
                   .field = QString::fromUtf8(f.data(), static_cast<int>(f.size())),
                   .mask = steps ? "999.99" : "99.99",
                   .width = 38});
  }
  if (steps)
    out.push_back({.caption = "시작배치번호", .field = "bno", .mask = "999999", .width = 80});
  else
    out.push_back({.caption = "페이지당줄수", .field = "kan", .mask = "999", .width = 80});
  return out;
}

// The field names are numbered from 1, so k = 0 gives bno1; the table must hold as many bno fields
// as the variant's batch_columns says.
std::vector<forms::Column> batch_columns(const Variant& v) {
  std::vector<forms::Column> out{{.caption = "루베", .field = "bm3", .mask = "99.99", .width = 54}};
  for (int k = 0; k < v.batch_columns; ++k)
    out.push_back({.caption = QString("배치%1").arg(k + 1),
                   .field = QString("bno%1").arg(k + 1),
                   .mask = "99.99",
                   .width = 44});
  return out;
}

/// Puts a child in the middle of the screen it was opened from.
void centre(QWidget* child, QWidget* over) {
  // Uses the child's present size, so the child must be sized before the call. Over a centre of
  // (509, 357), a child of 400 by 300 is moved to (309, 207).
  child->move(over->geometry().center() - QPoint(child->width() / 2, child->height() / 2));
}

// Anything but a single digit from 1 to 9 becomes slot 1: an empty field, "0" and "12" alike.
char slot_of(const std::string& sx) { return sx.size() == 1 && sx[0] >= '1' && sx[0] <= '9' ? sx[0] : '1'; }

QWidget* titled(const QString& title, QWidget* inner, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* l = new QVBoxLayout(box);
  l->setContentsMargins(4, 2, 4, 4);
  l->addWidget(inner);
  return box;
}

}  // namespace

// The base class is initialised before cx_, so the kit is still read through cx before the pointer
// is moved away. The body uses cx_ only, as cx is empty by then.
MainScreen::MainScreen(std::unique_ptr<ToolContext> cx) : forms::Form(cx->kit, "SUPER"), cx_(std::move(cx)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setWindowTitle(QString("동하중(%1) 관리").arg(cx_->variant.plant));
  ToolContext& c = *cx_;
  // Comes before the firm labels, the batch order and build(), which all read the areas opened
  // here.
  open_plant_tables(c.session.ws, c.places, c.variant);
  c.first_firm = firm_label(c.at(Area::etc).table(), false);
  c.second_firm = firm_label(c.at(Area::etc).table(), true);
  c.at(Area::batch).set_order(store::key::number("bm3"));
  c.write_index(c.at(Area::batch).table(), "BAT_IDX", number_key("bm3"));
  build();
  auto pp_rows = c.at(Area::pp).rows();
  // The first PP row holds the slot chosen last, as show_chosen_slot() writes it into the rows; an
  // empty table gives slot 1.
  chosen_ = c.shown_slot = slot_of(pp_rows.empty() ? std::string() : pp_rows.front().get(pp::SX));
  // The list holds the digits 0 to 9 in order, so a digit is also its index. Setting the index in
  // code does not emit activated, so no slot is opened by this line.
  slot_->setCurrentIndex(chosen_ - '0');
  // A slot without its file is told and leaves the design grid empty: the screen still opens,
  // so that another slot can be chosen.
  kit().gate().run([this] { designs_->show(chosen_, false); });
}

MainScreen::~MainScreen() = default;

// A null source leaves the grid unbound; build() uses this for the design grid, which DesignGrid
// then looks after.
forms::Grid* MainScreen::grid(const char* name, forms::CursorSource* source,
                              std::vector<forms::Column> columns) {
  auto* g = new forms::Grid(kit().gate(), this);
  g->setObjectName(name);
  g->verticalHeader()->setDefaultSectionSize(21);
  g->set_columns(std::move(columns));
  if (source) g->set_source(source);
  return g;
}

void MainScreen::build() {
  ToolContext& c = *cx_;
  // sources_ owns the sources and the grids get plain pointers. These stay valid while the vector
  // grows, because only the unique pointers move, not the sources they own.
  auto source = [&](Area a) {
    return sources_.emplace_back(std::make_unique<forms::CursorSource>(c.at(a))).get();
  };
  bands_ = grid("Grid4", source(Area::pp), band_columns(c.screens));
  bands_->horizontalHeader()->setFixedHeight(24);
  bands_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Room for the heading of 24, nine rows of 21 and 6 to spare, 219 in all. With the scroll bar
  // off, keep_to_first_rows() stops the cursor from going to rows below these nine.
  bands_->setFixedHeight(24 + 9 * 21 + 6);
  keep_to_first_rows(*bands_, 9);
  auto* tolerances = grid("Grid1", source(Area::rand), rand_columns(false));
  auto* steps = grid("Grid2", source(Area::rand), rand_columns(true));
  // Both grids show a single row: heading, one line of 21 and the frame above and below, without
  // scroll bars that would cover that line.
  for (auto* g : {tolerances, steps}) {
    g->horizontalHeader()->setFixedHeight(24);
    g->setFixedHeight(24 + 21 + 2 * g->frameWidth());
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  auto* batches = grid("Grid3", source(Area::batch), batch_columns(c.variant));
  batches->show_delete_marks(true);
  batches->setMinimumHeight(24 + 2 * 21 + 4);  // its heading and two sizes at the least
  add_on_down(*batches, [&c] { return c.at(Area::batch).table().append([](store::Row&) {}); });
  design_grid_ = grid("Grid5", nullptr, {});
  design_grid_->show_delete_marks(true);
  // Needs design_grid_ to exist, and must itself exist before the constructor shows the first slot
  // and before the buttons can be used.
  designs_ = std::make_unique<DesignGrid>(c, *design_grid_);
  for (auto* g : {bands_, tolerances, steps, batches, design_grid_}) fit_columns(*g);

  // Each grid has the screen's width: the settings grids, with a column for every material, and
  // the batch sizes, with ten of them, would each need more than half of it side by side.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(top_row());
  layout->addWidget(with_group_heads(*bands_, band_groups(c.screens), this));
  // The two one-line settings grids carry their captions beside them, to leave the height to the
  // lists below.
  auto* settings = new QGridLayout;
  settings->setContentsMargins(4, 2, 4, 2);
  settings->addWidget(new QLabel("오 차  범 위 (%)", this), 0, 0);
  settings->addWidget(tolerances, 0, 1);
  settings->addWidget(new QLabel("끝  자  리  수 (kg)", this), 1, 0);
  settings->addWidget(steps, 1, 1);
  layout->addLayout(settings);
  // A taller window shows more batch sizes, and twice as many more designs.
  layout->addWidget(titled("루베별 배치량(m3)", batches, this), 1);
  layout->addWidget(titled("시 방 배 합  재 료 량", design_grid_, this), 2);
  layout->addWidget(buttons());
  resize(1020, 715);
}

// The heading repeats the window title, which the constructor therefore sets before build().
QWidget* MainScreen::top_row() {
  ToolContext& c = *cx_;
  auto* row = new QWidget(this);
  auto* l = new QHBoxLayout(row);
  l->setContentsMargins(0, 0, 0, 0);
  auto* heading = new QLabel(windowTitle(), row);
  heading->setObjectName("Label1");
  heading->setStyleSheet("font-size: 17pt; font-weight: bold;");
  date_ = new forms::Box(row);
  date_->setObjectName("Text5");
  date_->set_format("9999.99.99", false);
  date_->set_value(QString::fromStdString(c.state.working_day.text()));
  date_->setFixedWidth(100);
  on_leave(date_, [this](Key) { leave_date(); });
  auto* today = new QLineEdit(QString::fromStdString(c.today().text()), row);
  today->setObjectName("Text2");
  today->setEnabled(false);
  today->setFixedWidth(100);
  slot_ = new QComboBox(row);
  slot_->setObjectName("mda_Cbo");
  // Index and digit must stay equal: the handler below, the constructor and show_chosen_slot()
  // convert between them by adding or subtracting '0'.
  for (char d = '0'; d <= '9'; ++d) slot_->addItem(QString(QChar(d)));
  slot_->setFixedWidth(50);
  // activated is emitted only when the user picks an entry, even the same one again; picking the
  // slot already chosen is ignored here.
  connect(slot_, &QComboBox::activated, this, [this](int i) {
    if (static_cast<char>('0' + i) == chosen_) return;
    chosen_ = static_cast<char>('0' + i);
    // A choice made in the open list leaves no trace of the keyboard leaving the slot list, so
    // the slot opens here; leaving the list opens it again, as leaving always does.
    kit().gate().run([this] { show_chosen_slot(); });
  });
  on_leave(slot_, [this](Key) { show_chosen_slot(); });
  l->addWidget(heading);
  l->addStretch(1);
  l->addWidget(slot_);
  l->addWidget(new QLabel("번배합", row));
  l->addSpacing(16);
  l->addWidget(new QLabel("작업 일자", row));
  l->addWidget(date_);
  l->addWidget(new QLabel("오 늘", row));
  l->addWidget(today);
  return row;
}

// The local helper wires a button's left click, and its right click if one is given, through the
// gate. It returns the button so that the caller can add to it.
QWidget* MainScreen::buttons() {
  auto* row = new QWidget(this);
  auto* l = new QHBoxLayout(row);
  l->setContentsMargins(0, 0, 0, 0);
  auto button = [&](const char* name, const QString& text, std::function<void()> click,
                    std::function<void()> right = {}) {
    auto* b = new QPushButton(text, row);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, [this, click = std::move(click)] { kit().gate().run(click); });
    // An empty function means that the button has no right click, and its context menu policy
    // stays as it was.
    if (right) {
      b->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(b, &QWidget::customContextMenuRequested, this,
              [this, right = std::move(right)] { kit().gate().run(right); });
    }
    l->addWidget(b);
    return b;
  };
  // The screens' and programs' source opens in the text editor, as the maintenance editor does.
  auto edit_screens = [this] { common::edit_source(kit(), cx_->session, this, common::kind_screens); };
  l->addWidget(new QLabel("인쇄", row));
  // Where the variant does not allow editing by right click, the null pointer becomes an empty
  // function, which the helper passes over.
  button(
      "Command5", "자료읽기", [this] { open_import(); },
      cx_->screens.import_right_click_edits ? std::function<void()>(edit_screens) : nullptr);
  button(
      "Command4", "송장입력", [this] { open_invoices(); }, edit_screens);
  button(
      "Command1", "시 방 배 합 자 료 추 가", [this] { add_design(); }, [this] { open_settings(); });
  order_ = button("Command2", " 규 격 별 로 정 리 ", [this] { toggle_order(); });
  auto* transfer = button("Command3", "배합전송(시험실-> 출하)", [this] { open_slot_form(*cx_, this); });
  transfer->setToolTip("배합자료");
  transfer->hide();
  l->addStretch(1);
  auto* quit = button("Command6", "", [this] { this->quit(); });
  quit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  quit->setToolTip("출하관리 프로그램을 끝냄니다.");
  set_quit_button(quit);
  return row;
}

// Sets on_enter in the columns the grid has at this moment, replacing any already there, so it
// must run after the columns are set.
void MainScreen::keep_to_first_rows(forms::Grid& g, int rows) {
  for (int k = 0; k < g.column_count(); ++k)
    g.column(k).on_enter = [&g, rows] {
      // Row indexes count from 0: with 9 rows, index 8 may stay and index 9 is sent to the first
      // row. The column is kept, or 0 is taken when there is no current one.
      if (g.currentIndex().row() < rows) return;
      g.go(g.source()->recno(0), std::max(g.current_column(), 0));
    };
}

// Text that is not a date leaves the working day as it was, and nothing is said about it.
void MainScreen::leave_date() {
  auto day = text::Date::from_text(date_->value().toStdString());
  if (!day) return;
  cx_->state.working_day = *day;
  if (*day == cx_->today())
    kit().op().tell("금일 작업은 안됨니다. !!!\n(지난일자만 가능함)", "작업일자 확인", host::Icon::stop);
}

// Records the digit before showing the designs. If the slot cannot be shown, the PP rows and
// shown_slot already name it, and the focus is not moved. The order the designs were in carries
// over to the new slot, so the order button's text stays right.
void MainScreen::show_chosen_slot() {
  char digit = static_cast<char>('0' + slot_->currentIndex());
  store::Table& pp_table = cx_->at(Area::pp).table();
  // The digit goes into every row although the constructor reads only the first, so the rows agree
  // whichever one comes first.
  for (const auto& r : pp_table.rows())
    pp_table.update(r.recno(), [&](store::Row& row) { row[pp::SX] = std::string(1, digit); });
  cx_->shown_slot = digit;
  designs_->show(digit, designs_->by_designation());
  focus_designs();  // the slot's designs are what comes next
}

// The grid is also the context of the queued call, so Qt drops the call if the grid is destroyed
// before its turn.
void MainScreen::focus_designs() {
  // Queued: a focus moved while the keyboard is still leaving a control (or in the slot list's
  // open list) would be taken back by the move in progress.
  QMetaObject::invokeMethod(
      design_grid_, [grid = design_grid_] { grid->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

// After a "no" nothing has changed; the focus goes to the grid only once the row is really to be
// added.
void MainScreen::add_design() {
  if (!kit().op().ask(" 시방배합 자료를 추가하시겠습니까? ", "자료 추가")) return;
  design_grid_->setFocus(Qt::OtherFocusReason);
  designs_->add_row();
}

// The button names the order that the next click brings, not the present one: while the designs
// stand by designation it offers the order by code.
void MainScreen::toggle_order() {
  bool by_designation = !designs_->by_designation();
  designs_->set_order(by_designation);
  order_->setText(by_designation ? " CODE 순서로 정리 " : " 규 격 별 로 정 리 ");
}

// The form starts from the date standing in the box; if that text is not a date, it starts from
// the working day.
forms::Form* MainScreen::open_import() {
  auto shown = text::Date::from_text(date_->value().toStdString());
  auto* form = new ImportForm(*cx_, shown.value_or(cx_->state.working_day));
  centre(form, this);
  form->open_child(form, this);
  form->activateWindow();  // a window without a title bar is not given the keyboard by itself
  return form;
}

// The unique pointer owns the list until start() has succeeded. After release() the list deletes
// itself on closing, so the returned pointer is good only while the window is open.
forms::Form* MainScreen::open_invoices() {
  auto made = std::make_unique<InvoiceList>(*cx_, *designs_);
  made->start();  // its question comes before the list stands over this screen; a failure drops it
  auto* form = made.release();
  form->open_child(form, this);
  form->showMaximized();
  form->grid().setFocus(Qt::OtherFocusReason);
  return form;
}

// Centred before it is opened, and activated for the same reason as the import form.
forms::Form* MainScreen::open_settings() {
  auto* form = new SettingsForm(*cx_);
  centre(form, this);
  form->open_child(form, this);
  form->activateWindow();
  return form;
}

// After a "yes" the form closes, and WA_DeleteOnClose destroys it together with the context it
// owns.
void MainScreen::quit() {
  if (kit().op().ask(" 종료하시겠습니까?", "종료 확인")) close();
}

// Esc is accepted here and asks the same question as the quit button, inside the gate like the
// button clicks.
void MainScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return forms::Form::keyPressEvent(event);
  event->accept();
  kit().gate().run([this] { quit(); });
}

}  // namespace weighing
