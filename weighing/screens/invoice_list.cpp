/*
 * Fills a grid with one day's invoices and keeps the grid, the day file and the total box in step
 * while the rows are corrected. The constructor only builds the widgets; start() must follow,
 * because it opens the day file, binds the grid to its cursor and checks a correction method. From
 * then on the column callbacks made in columns() carry the work: Enter looks up a design, leaving
 * a cell renews the total or the corrections, and a header click sorts. Look-ups and the printing
 * run open slots in the design area that the main screen's grid also shows, so both detach that
 * grid first, and quit() puts the main screen's slot back.
 */
#include "weighing/screens/invoice_list.h"

#include "common/screens/maintenance.h"

#include <fmt/format.h>

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/text/cp949.h"
#include "weighing/rules/design_row.h"
#include "weighing/rules/invoice_tables.h"
#include "weighing/rules/mdesign.h"
#include "weighing/rules/numbers.h"
#include "weighing/rules/plant_tables.h"
#include "weighing/rules/settings.h"
#include "weighing/rules/settings_tables.h"
#include "weighing/screens/browse_window.h"
#include "weighing/screens/correction_columns.h"
#include "weighing/screens/fit_columns.h"
#include "weighing/screens/mix_browse.h"
#include "weighing/screens/window_screens.h"

namespace weighing {
using forms::Key;

namespace {

/// The sortable columns: caption, order key (none: stored order), and whether the invoice on
/// which the cursor stood stays current.
struct SortOrder {
  const char* caption;
  std::optional<store::KeyFn> key;
  bool keeps_row;
};

// The captions tie an order to its column: columns() and sort() both compare them with the grid's
// captions, so a caption changed in one place only leaves that column without its sort. An order
// without a key means the stored order, which is also how start() opens the list.
std::vector<SortOrder> sort_orders() {
  namespace key = store::key;
  return {{"번호", std::nullopt, true},        {"배합코드", key::text("BCODE"), false},
          {"규격명", key::text("BHAP"), true}, {"루베", key::number("LUBE"), true},
          {"시간", key::text("TIME"), false},  {"차번호", key::text("CNO"), false}};
}

/// The total box, whose click shows the developer's note of the grid's column widths.
class ClickBox : public QLineEdit {
 public:
  // The callback runs after the line edit has handled the press itself, so the box still takes the
  // click in the usual way.
  ClickBox(QWidget* parent, std::function<void()> clicked)
      : QLineEdit(parent), clicked_(std::move(clicked)) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    QLineEdit::mousePressEvent(e);
    clicked_();
  }

 private:
  std::function<void()> clicked_;
};

/// The main screen's design grid let go of the design area while another slot stands there, and
/// bound again to whatever stands there afterwards, also after a failure.
struct Detached {
  explicit Detached(DesignGrid& grid) : grid(grid) { grid.detach(); }
  ~Detached() { grid.attach(); }
  DesignGrid& grid;
};

}  // namespace

InvoiceList::InvoiceList(ToolContext& cx, DesignGrid& designs)
    : forms::Form(cx.kit, QString::fromUtf8(cx.variant.invoice_list.data(),
                                            static_cast<int>(cx.variant.invoice_list.size()))),
      cx_(cx),
      designs_(designs) {
  // Closing deletes the form, so whoever opened it must have given up ownership by then and must
  // not keep the pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  // With the customized hints and no close button among them, the title bar offers no way out past
  // quit(), which asks first and restores the design area.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
  setWindowTitle(QString("송장입력(%1)").arg(cx.variant.plant));
  grid_ = new forms::Grid(kit().gate(), this);
  grid_->setObjectName("Grid4");
  grid_->verticalHeader()->setDefaultSectionSize(21);
  grid_->horizontalHeader()->setFixedHeight(24);
  fit_columns(*grid_, 1.0);  // its codes and designations keep their widths; the list scrolls
  auto* heading = new QLabel("송장 입력", this);
  heading->setStyleSheet("font-size: 17pt; font-weight: bold;");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(heading);
  // Counts the columns that columns() puts before the corrections: number, mix code, designation,
  // m³, time and truck make 6, and the slot column makes 7. A column added there must be counted
  // here too, or the group heads stand over the wrong columns.
  int first_correction = cx.screens.list_shows_slot ? 7 : 6;
  layout->addWidget(with_group_heads(*grid_, invoice_groups(cx.screens, first_correction), this), 1);
  layout->addWidget(bottom_row());
  resize(1020, 715);
}

InvoiceList::~InvoiceList() = default;

// The question is asked only when the day's file exists. Without a file the day is made from the
// staged rows unasked; with one, the answer decides between staging again and keeping what is
// there.
void InvoiceList::start() {
  ToolContext& c = cx_;
  auto& ws = c.session.ws;
  text::Date day = c.state.working_day;
  bool exists = std::filesystem::exists(c.places.day_invoices(c.variant, day));
  bool restage = exists && kit().op().ask(std::string(c.screens.replace_question), "자료 확인");
  // The staging table may still be open in this workspace, so it is opened only if it is not.
  if (!ws.is_open(area(Area::suppan)))
    ws.open(area(Area::suppan), c.places.table(c.variant, "SUPPAN"), "suppan", store::Mode::exclusive);
  store::Table& day_file = open_day_invoices(ws, c.places, c.variant, day, restage);
  // Emptied only after open_day_invoices, which needs the staged rows to make the day file. After
  // a "no" to the question the rows survive only where the variant's staging_kept_on_no is set.
  if (!exists || restage || !c.screens.staging_kept_on_no) c.at(Area::suppan).table().zap();
  const store::Schema& schema = *day_file.schema();
  // The text keys are built from the day file's own schema, so this has to wait until that file is
  // open.
  std::pair<const char*, IndexKey> orders[] = {
      {"A_IDX", record_number_key()},         {"B_IDX", text_key(schema, {"MSX"})},
      {"C_IDX", text_key(schema, {"BCODE"})}, {"D_IDX", text_key(schema, {"BHAP"})},
      {"E_IDX", number_key("LUBE")},          {"F_IDX", text_key(schema, {"TIME"})},
      {"G_IDX", text_key(schema, {"CNO"})}};
  for (const auto& [name, key] : orders) c.write_index(day_file, std::string("DATA\\") + name, key);
  // Stored order matches the initial sorted_ of 0, the number column, whose sort has no key.
  c.at(Area::song_data).set_order(std::nullopt);
  source_ = std::make_unique<forms::CursorSource>(c.at(Area::song_data));
  grid_->set_columns(columns());
  grid_->set_source(source_.get());
  add_on_down(*grid_, [&c] { return c.at(Area::song_data).table().append([](store::Row&) {}); });
  // Only a value of 1 checks the first button; any other value checks the second. setChecked does
  // not emit clicked, so hhon itself stays as it was until the user clicks.
  methods_[cx_.state.hhon == 1 ? 0 : 1]->setChecked(true);
  show_total();
  const auto& rows = source_->rows();
  if (!rows.empty()) grid_->go(rows.front().recno(), code_column());
}

// Builds the columns left to right. Their positions matter: code_column() and the first correction
// column in the constructor are fixed numbers that follow this order.
std::vector<forms::Column> InvoiceList::columns() {
  auto recno = [](const store::Row& r) { return QString::number(r.recno()); };
  std::vector<forms::Column> out{{.caption = "번호", .display = recno, .width = 44, .editable = false}};
  if (cx_.screens.list_shows_slot) out.push_back({.caption = "M", .field = "MSX", .width = 26});
  // Typed as d-nnn; plant 1 stores its codes without the hyphen, so a cell shows them as stored.
  out.push_back({.caption = "배합코드",
                 .field = "BCODE",
                 .mask = "9-9999",
                 .shows_stored = true,
                 .width = 70,
                 .tooltip = "코드 입력 후 엔터"});
  // Returning true reports Enter as dealt with; every other key returns false and is left to the
  // grid.
  out.back().on_key = [this](Key k) {
    if (k != Key::enter) return false;
    look_up_design();
    return true;
  };
  auto mask = [](std::string_view m) { return QString::fromUtf8(m.data(), static_cast<int>(m.size())); };
  out.push_back(
      {.caption = "규격명", .field = "BHAP", .mask = mask(cx_.screens.designation_mask), .width = 96});
  out.push_back({.caption = "루베", .field = "LUBE", .mask = "99.99", .width = 52});
  out.back().on_leave = [this](Key) { show_total(); };
  out.push_back({.caption = "시간", .field = "TIME", .mask = "9999", .width = 48});
  // The row is noted on entering the time cell, because on leaving it the cursor may already
  // belong to another row. Both callbacks outlive this function, so they share the number through
  // a shared pointer; its starting 0 makes take_band() do nothing.
  auto time_row = std::make_shared<store::RecNo>(0);
  out.back().on_enter = [this, time_row] { *time_row = grid_->current_recno(); };
  out.back().on_leave = [this, time_row](Key) { take_band(*time_row); };
  out.push_back({.caption = "차번호", .field = "CNO", .mask = mask(cx_.screens.truck_mask), .width = 52});
  for (auto& c : invoice_correction_columns(cx_.screens)) out.push_back(std::move(c));
  auto orders = sort_orders();
  // Only columns whose caption occurs in sort_orders() react to a header click. The callback holds
  // the column's index, so the columns must not be rearranged once this loop has run.
  for (std::size_t k = 0; k < out.size(); ++k)
    for (std::size_t o = 0; o < orders.size(); ++o)
      if (out[k].caption == orders[o].caption)
        out[k].on_header_click = [this, k] { sort(static_cast<int>(k)); };
  return out;
}

// Creates total_ and the two method buttons, which start() uses; the constructor therefore calls
// it before start() can run.
QWidget* InvoiceList::bottom_row() {
  auto* row = new QWidget(this);
  auto* l = new QHBoxLayout(row);
  l->setContentsMargins(0, 0, 0, 0);
  auto* group = new QGroupBox("표면수 보정 방법", row);
  auto* gl = new QHBoxLayout(group);
  auto* buttons = new QButtonGroup(group);
  const char* captions[] = {"표건방법", "습윤방법"};
  for (int i = 0; i < 2; ++i) {
    methods_[i] = new QRadioButton(captions[i], group);
    methods_[i]->setObjectName(QString("Option%1").arg(i + 1));
    buttons->addButton(methods_[i]);
    gl->addWidget(methods_[i]);
    // Button index 0 or 1 is stored as hhon 1 or 2, the value that print() passes to the run.
    connect(methods_[i], &QRadioButton::clicked, this, [this, i] { cx_.state.hhon = i + 1; });
  }
  total_ = new ClickBox(
      row, [this] { kit().gate().run([this] { kit().op().tell(column_widths(*grid_, ""), "송장입력"); }); });
  total_->setObjectName("Text2");
  total_->setReadOnly(true);
  total_->setAlignment(Qt::AlignRight);
  total_->setFixedWidth(90);
  auto* print = new QPushButton("인쇄", row);
  print->setObjectName("Command3");
  connect(print, &QPushButton::clicked, this, [this] { kit().gate().run([this] { this->print(); }); });
  print->setContextMenuPolicy(Qt::CustomContextMenu);  // the computation's source
  connect(print, &QWidget::customContextMenuRequested, this, [this] {
    kit().gate().run([this] { common::edit_source(kit(), cx_.session, this, common::kind_programs); });
  });
  auto* quit = new QPushButton(row);
  quit->setObjectName("Command6");
  quit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  quit->setToolTip("출하관리 프로그램을 끝냄니다.");
  connect(quit, &QPushButton::clicked, this, [this] { kit().gate().run([this] { this->quit(); }); });
  set_quit_button(quit);
  l->addWidget(group);
  l->addSpacing(20);
  l->addWidget(new QLabel("총 루베(M3)", row));
  l->addWidget(total_);
  l->addStretch(1);
  l->addWidget(print);
  l->addWidget(quit);
  return row;
}

QString InvoiceList::total() const { return total_->text(); }

int InvoiceList::code_column() const { return cx_.screens.list_shows_slot ? 2 : 1; }

// Adds up the table's rows rather than the cells on display, in decimal arithmetic, and shows two
// places; 6 and 5.5 give 11.50.
void InvoiceList::show_total() {
  text::Decimal sum;
  for (const auto& r : cx_.at(Area::song_data).rows()) sum += r.get(invoice::LUBE);
  total_->setText(QString::fromStdString(sum.to_string(2)));
}

// Splits the typed text into slot digit and code, searches that slot and writes slot, code and
// designation into the row together. The row number is taken at the start, so the result goes to
// the row in which Enter was pressed.
void InvoiceList::look_up_design() {
  ToolContext& c = cx_;
  std::string typed(text::trim(grid_->cell_text().toStdString()));
  store::RecNo at = grid_->current_recno();
  if (!at) return;
  // The first character names the slot if it is 1 to 9; an empty cell, a 0 or a letter falls back
  // to slot 1.
  char d = !typed.empty() && typed[0] >= '1' && typed[0] <= '9' ? typed[0] : '1';
  std::string rest = typed.size() > 2 ? typed.substr(2) : std::string();
  // The first two characters are dropped. Typed "3-125" leaves "125" and looks for code 125. Where
  // ticket codes repeat the slot, the digit goes back in front, so "3-125" and the stored form
  // "33125" both look for 3125.
  long long wanted =
      leading_number(c.variant.ticket_code_repeats_slot ? std::string(1, d) + rest : rest).whole();
  // Must come before open_slot(), which puts slot d into the area the main screen's grid is
  // reading.
  Detached detached(designs_);
  store::Cursor& slot = open_slot(c, d);
  std::optional<store::Row> found;
  // The first undeleted row with the code wins, in the table's own order.
  for (const auto& r : slot.table().rows())
    if (!r.deleted() && r.get(mdesign::CODE) == wanted) {
      found = r;
      break;
    }
  if (!found) found = browse_designs(c, *this);
  int code = found->get(mdesign::CODE);
  // The code is padded with blanks to four places: slot 3 and code 125 give "3- 125", while slot 3
  // and code 3125 give "33125" where the code repeats the slot.
  std::string bcode =
      c.variant.ticket_code_repeats_slot ? fmt::format("{}{:>4}", d, code) : fmt::format("{}-{:>4}", d, code);
  grid_->write(at, {{"MSX", std::string(1, d)}, {"BCODE", bcode}, {"BHAP", designation(*found)}});
  grid_->set_cell_text(QString::fromStdString(bcode));  // the typed code gives way to the stored one
  grid_->refresh();
}

// Reads the time back from the table, finds its band and copies that band's corrections into the
// invoice. It runs whenever the time cell is left, changed or not, so corrections typed by hand in
// the row give way to the band's.
void InvoiceList::take_band(store::RecNo recno) {
  if (!recno) return;
  auto bands = cx_.at(Area::pp).rows();
  if (bands.empty()) return;
  std::vector<Band> starts;
  starts.reserve(bands.size());
  // starts is filled in step with bands, so the index that band_of() returns is valid for both.
  for (const auto& b : bands) starts.push_back({b.recno(), "", time_value(b.get(pp::TIME)), {}});
  store::Table& day_file = cx_.at(Area::song_data).table();
  std::string time = day_file.read(recno).get(invoice::TIME);
  auto band = band_of(starts, time);
  const store::Row& from = band ? bands[*band] : bands.front();
  day_file.update(recno, [&](store::Row& r) { copy_corrections(from, r, cx_.variant); });
  grid_->refresh();
}

void InvoiceList::sort(int column) {
  auto orders = sort_orders();
  const SortOrder* order = nullptr;
  for (const auto& o : orders)
    if (grid_->column(column).caption == o.caption) order = &o;
  if (!order) return;
  // The old mark is removed before the new one is set, so a second click on the same column leaves
  // it marked.
  forms::Column& old = grid_->column(sorted_);
  old.cell_background.reset();
  old.bold = old.header_bold = false;
  old.header_colour = QColor();
  forms::Column& now = grid_->column(column);
  now.cell_background = QColor(255, 255, 0);
  now.bold = now.header_bold = true;
  now.header_colour = QColor(255, 0, 0);
  sorted_ = column;
  // Read before the order changes, since the cursor's place in the list need not survive the
  // change.
  store::RecNo at = grid_->current_recno();
  cx_.at(Area::song_data).set_order(order->key);
  grid_->refresh();
  grid_->horizontalHeader()->viewport()->update();
  const auto& rows = source_->rows();
  if (rows.empty()) return;
  // A column that does not keep the row, or a list without a current row, sends the cursor to the
  // first row of the new order.
  grid_->go(order->keeps_row && at ? at : rows.front().recno(), column);
}

// Refreshes first, so that the row is looked for among the rows as they are now.
void InvoiceList::place(store::RecNo row) {
  grid_->refresh();
  grid_->go(row, code_column());
}

// Blocks closing, sorts by time, frees the design area and hands everything to run_record(). The
// locals are undone in reverse order: the design grid is attached again before printing_ is
// cleared, so quit() stays blocked until then.
RunOutcome InvoiceList::print() {
  // Between two of the run's windows the list takes keys again for a moment: an Esc typed
  // ahead must not close it under the run.
  printing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{printing_};
  ToolContext& c = cx_;
  // The callback lets the run put the cursor on an invoice through place(), in the mix-code
  // column.
  WindowScreens screens(*this, [this](store::RecNo n) { place(n); });
  SeededRandom random = SeededRandom::fresh();
  // The run reads the day file in time order and leaves it so, also when it stops: the invoice
  // it stops on is then found in that order.
  for (int k = 0; k < grid_->column_count(); ++k)
    if (grid_->column(k).caption == "시간") sort(k);
  Detached detached(designs_);  // the run opens the invoices' slots in the design area
  RunOutcome out = run_record({.variant = c.variant,
                               .ws = c.session.ws,
                               .places = c.places,
                               .day = c.state.working_day,
                               .hhon = c.state.hhon,
                               .random = random,
                               .op = kit().op(),
                               .screens = screens,
                               .site = c.session.site});
  grid_->refresh();
  return out;
}

// printing_ is tested first, so during a run not even the question appears.
void InvoiceList::quit() {
  if (printing_ || !kit().op().ask(" 종료하시겠습니까?", "종료 확인")) return;
  // Look-ups and runs may have left another slot in the design area; the main screen gets back the
  // one it showed, in the order it had.
  designs_.show(cx_.shown_slot, designs_.by_designation());
  close();
}

// Esc takes the same way out as the quit button, through the gate; all other keys go on to the
// form.
void InvoiceList::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return forms::Form::keyPressEvent(event);
  event->accept();
  kit().gate().run([this] { quit(); });
}

}  // namespace weighing
