/*
 * Lays out the contacts page and keeps its grid and detail boxes in step with one shared state,
 * the current record of hub_.contacts(). A move in the grid goes through arrive, which moves that
 * record and reloads the details. Sorting, seeking, copying and showing all work the other way:
 * they change the contacts first, and redraw then brings the grid and the details after them.
 * Calls start in call, which gathers the numbers from the record and the page and hands them to
 * the hub.
 */
#include "phonebook/screens/contacts_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "phonebook/rules/book.h"
#include "phonebook/rules/contacts.h"
#include "phonebook/rules/dial_strings.h"
#include "phonebook/screens/contacts_source.h"
#include "phonebook/screens/hub.h"
#include "phonebook/screens/memo_box.h"
#include "platform/forms/bound_box.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"
#include "platform/forms/korean_input.h"

namespace phonebook {
namespace z = zqpphone;

namespace {
const char* const consonants[] = {"ㄱ", "ㄴ", "ㄷ", "ㄹ", "ㅁ", "ㅂ", "ㅅ",
                                  "ㅇ", "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ"};
const QColor sort_cell{255, 255, 160};
}  // namespace

ContactsPage::ContactsPage(Hub& hub, QWidget* parent) : QWidget(parent), hub_(hub) {
  setObjectName("page1");
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setHorizontalSpacing(10);
  build_list();
  layout->addWidget(grid_, 0, 0, 2, 1);
  auto* details = new QGroupBox("자료");
  build_details(details);
  layout->addWidget(details, 0, 1);
  layout->addWidget(build_calls(), 1, 1);
  layout->setRowStretch(0, 1);  // a larger window gives the memo the room
  layout->addWidget(build_seeks(), 2, 0, 1, 2);
  layout->setColumnStretch(0, 2);
  layout->setColumnStretch(1, 3);
  // These calls use redial_, show_all_ and callbacks_, so they must come after the build functions
  // that create those widgets.
  set_redial(false);
  set_filter_shown(false);
  if (hub_.book().is_open(Area::callbacks)) reload_callbacks();  // without its table the list stays empty
}

ContactsPage::~ContactsPage() = default;

void ContactsPage::build_list() {
  source_ = std::make_unique<ContactsSource>(hub_.contacts());
  // A record written through the grid's source may also stand in the detail boxes; they are
  // reloaded only when it is the current one.
  source_->written = [this](store::RecNo recno) {
    if (recno == hub_.contacts().current()) show_details();
  };
  grid_ = new forms::Grid(hub_.kit().gate());
  grid_->setObjectName("grdContacts");
  grid_->horizontalHeader()->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
  grid_->verticalHeader()->setDefaultSectionSize(24);
  grid_->setMinimumWidth(350);
  grid_->horizontalHeader()->setStretchLastSection(true);
  // The order counts: sort_by and mark_sort take column 0 for the name and column 1 for the
  // company.
  std::vector<forms::Column> columns{{.caption = "성  명",
                                      .field = "NAME",
                                      .width = 130,
                                      .tooltip = "추가 하려면 오른쪽 마우스를 클릭하세요"},
                                     {.caption = "상  호", .field = "COMPANY", .width = 200}};
  for (int c = 0; c < 2; ++c) {
    // The handlers are set in the loop before the columns are moved into the grid; c is captured
    // by value because it is gone when a header is clicked.
    columns[c].on_enter = [this] { arrive(); };
    columns[c].on_header_click = [this, c] { sort_by(c); };
  }
  columns[0].on_right_click = [this] { copy_contact(); };
  grid_->set_columns(std::move(columns));
  grid_->set_source(source_.get());
}

void ContactsPage::build_details(QWidget* box) {
  auto* form = new QGridLayout(box);
  form->setVerticalSpacing(6);
  store::Area contacts = hub_.contacts().area();
  // Each entry takes a label at its column and a box in the next one. A span of 3 fills the row,
  // as for TEL in columns 1 to 3; PAGER leaves the right half of row 3 to the voice mailbox check
  // box.
  struct Def {
    const char *caption, *field, *name;
    int row, column, span;
  } defs[] = {
      {"성명", "NAME", "txtName", 0, 0, 1},       {"회사", "COMPANY", "txtCompany", 0, 2, 1},
      {"전화", "TEL", "txtTel", 1, 0, 3},         {"핸드폰", "CELLULAR", "txtCellular", 2, 0, 1},
      {"FAX", "FAX", "txtFax", 2, 2, 1},          {"호출", "PAGER", "txtPager", 3, 0, 1},
      {"우편번호", "ZIPCODE", "txtZip", 4, 0, 1}, {"주소", "ADDRESS", "txtAddress", 5, 0, 3},
  };
  for (const auto& d : defs) {
    auto* b = new forms::BoundBox(hub_.form(), contacts, d.field);
    b->setObjectName(d.name);
    // After the click that entered it, which would put the caret where it landed; not once a
    // syllable is begun, as moving the cursor under it has the input method drop it.
    hub_.form().on_enter(b, [b] {
      QTimer::singleShot(0, b, [b] {
        if (b->fresh()) b->selectAll();
      });
    });
    if (b->field() == "NAME" || b->field() == "COMPANY" || b->field() == "ADDRESS") forms::korean_input(b);
    // Only these two fields are also shown in the grid, so leaving their boxes has to refresh it.
    if (b->field() == "NAME" || b->field() == "COMPANY") {
      hub_.form().on_leave(b, [this](forms::Key) {  // after the box stored what was typed
        source_->refresh();
        grid_->refresh();
      });
    }
    form->addWidget(new QLabel(d.caption), d.row, d.column);
    form->addWidget(b, d.row, d.column + 1, 1, d.span);
    boxes_.push_back(b);
  }
  voice_mail_ = new QCheckBox("음성사서함");
  voice_mail_->setObjectName("chkVms");
  form->addWidget(voice_mail_, 3, 2, 1, 2);
  // clicked fires for the user's clicks but not for setChecked, so show_details can set the box
  // without writing to the record.
  connect(voice_mail_, &QCheckBox::clicked, this, [this](bool on) {
    hub_.run([this, on] {
      // Without a current contact nothing is stored, but the tick still counts for a pager call,
      // as call reads the box itself.
      if (hub_.contacts().current())
        hub_.contacts().cursor().update([&](store::Row& r) { r[z::PAGERVMS] = on ? 1 : 0; });
    });
  });
  comment_ = new MemoBox(hub_.form(), contacts, z::COMMENT);
  comment_->setObjectName("edtComment");
  forms::korean_input(comment_);
  comment_->setMinimumHeight(110);
  form->addWidget(new QLabel("메모"), 6, 0, Qt::AlignTop);
  form->addWidget(comment_, 6, 1, 1, 3);
  form->setRowStretch(6, 1);
  form->setColumnStretch(1, 1);
  form->setColumnStretch(3, 1);
}

QWidget* ContactsPage::build_calls() {
  auto* box = new QGroupBox("전화걸기");
  auto* layout = new QGridLayout(box);
  layout->addWidget(new QLabel("호출받을전화번호"), 0, 0);
  callbacks_ = new QComboBox;
  callbacks_->setObjectName("cboMyTel");
  callbacks_->setToolTip("호출받을 전화번호 목록입니다.");
  callbacks_->setMinimumWidth(180);
  layout->addWidget(callbacks_, 0, 1);
  // activated comes only from a choice by the user, so reload_callbacks can fill and set the list
  // without moving the table's cursor or the focus. The item's data is the record number to go to.
  connect(callbacks_, &QComboBox::activated, this, [this](int i) {
    hub_.run([this, i] {
      hub_.book().at(Area::callbacks).go(callbacks_->itemData(i).toUInt());
      pager_->setFocus();
    });
  });
  call_buttons_ = new QWidget;
  QSizePolicy keeps_room = call_buttons_->sizePolicy();
  keeps_room.setRetainSizeWhenHidden(true);  // the page does not jump while a number is dialled
  call_buttons_->setSizePolicy(keeps_room);
  auto* row = new QHBoxLayout(call_buttons_);
  row->setContentsMargins(0, 0, 0, 0);
  // Kinds 1 to 3 have the values of CallType, and call tells them apart by these numbers; 0 stands
  // for redial, which does not go through call.
  struct Def {
    const char *caption, *name;
    int kind;
  } defs[] = {{"핸드폰", "cmdMobile", 2},
              {"호출기", "cmdPager", 3},
              {"전  화", "cmdTel", 1},
              {"재다이얼", "cmdRedial", 0}};
  for (const auto& d : defs) {
    auto* b = new QPushButton(d.caption);
    b->setObjectName(d.name);
    b->setMinimumHeight(30);
    row->addWidget(b);
    int kind = d.kind;
    connect(b, &QPushButton::clicked, this, [this, kind] {
      hub_.run([this, kind] {
        if (kind == 0) {
          // Without a redial handler the button does nothing.
          if (redial) redial();
        } else {
          call(kind);
        }
      });
    });
    // Two buttons are kept for later: the pager button takes the focus once a call-back number is
    // chosen, and the redial button is switched by set_redial.
    if (kind == 3) pager_ = b;
    if (kind == 0) redial_ = b;
  }
  layout->addWidget(call_buttons_, 1, 0, 1, 3);
  layout->setColumnStretch(2, 1);
  return box;
}

QWidget* ContactsPage::build_seeks() {
  auto* bar = new QWidget;
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(3);
  int n = 0;
  for (const char* c : consonants) {
    auto* b = new QPushButton(c);
    b->setObjectName(QString("cmdInitial%1").arg(++n));
    b->setFixedSize(34, 30);
    // The seek text is what syllable_for gives for the consonant, not the consonant itself. It is
    // worked out once here and copied into the handler.
    QString text = QString::fromStdString(syllable_for(c));
    connect(b, &QPushButton::clicked, this, [this, text] { hub_.run([this, text] { seek(text, true); }); });
    row->addWidget(b);
  }
  row->addSpacing(8);
  row->addWidget(new QLabel("영문"));
  auto* letters = new QComboBox;
  letters->setObjectName("cboLetters");
  letters->setToolTip("영문검색을 합니다.");
  for (char c = 'A'; c <= 'Z'; ++c) letters->addItem(QString(QChar(c)));
  // Starts with no letter shown, so the box does not suggest that a seek for A was made.
  letters->setCurrentIndex(-1);
  connect(letters, &QComboBox::activated, this,
          [this, letters](int) { hub_.run([this, letters] { seek(letters->currentText(), false); }); });
  row->addWidget(letters);
  row->addStretch(1);
  show_all_ = new QPushButton("전체자료보기");
  show_all_->setObjectName("cmdFilter");
  connect(show_all_, &QPushButton::clicked, this, [this] { hub_.run([this] { show_all(); }); });
  row->addWidget(show_all_);
  return bar;
}

// Brings the whole page after the contacts. The sort marks are set before the grid refreshes, and
// the source is refreshed before index_of is asked, so that the answer fits the present order and
// filter.
void ContactsPage::redraw() {
  mark_sort();
  source_->refresh();
  grid_->refresh();
  store::RecNo at = hub_.contacts().current();
  if (at && source_->index_of(at)) {
    // Keeps the column the user was in; a grid without a current cell gives a negative column,
    // which becomes 0.
    grid_->go(at, std::max(0, grid_->current_column()));
  } else {
    // The current contact may be missing from the list, or there may be none; the grid then shows
    // no current cell instead of a wrong one.
    grid_->setCurrentIndex({});
  }
  show_details();
}

// Reloads from the current record and writes nothing. Record number 0 means there is no current
// contact, and the check box is then cleared without reading a row.
void ContactsPage::show_details() {
  for (auto* b : boxes_) b->reload();
  comment_->reload();
  bool shown = hub_.contacts().current() != 0;
  voice_mail_->setChecked(shown && hub_.contacts().cursor().row().get(z::PAGERVMS) == 1);
}

// The current contact and the order can change while the page is hidden, for example by a
// speed-dial lookup, so each showing draws afresh.
void ContactsPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  redraw();
}

void ContactsPage::arrive() {
  store::RecNo at = grid_->current_recno();
  // Stops when the grid has no record or already stands on the current one. The second case also
  // ends the round when redraw itself moves the grid to the current contact.
  if (!at || at == hub_.contacts().current()) return;
  hub_.contacts().go(at);
  show_details();
}

void ContactsPage::sort_by(int column) {
  hub_.contacts().sort_by(column == 0 ? Contacts::Sort::name : Contacts::Sort::company);
  redraw();
}

void ContactsPage::mark_sort() {
  // The seeks and the speed-dial lookups put the names in order too, so the mark follows the order.
  Contacts::Sort sort = hub_.contacts().sort();
  // An order that is neither by name nor by company gives -1, which matches no column, so both
  // lose their marks.
  int marked = sort == Contacts::Sort::name ? 0 : sort == Contacts::Sort::company ? 1 : -1;
  // Both columns are set each time, so the mark of the former order is cleared along with setting
  // the new one.
  for (int c = 0; c < 2; ++c) {
    grid_->column(c).header_colour = c == marked ? QColor(Qt::red) : QColor();
    grid_->column(c).header_bold = c == marked;
    grid_->column(c).cell_background = c == marked ? std::optional<QColor>(sort_cell) : std::nullopt;
    grid_->column(c).bold = c == marked;
  }
}

// Reached by a right click in the name column. Without a current contact it does nothing, and a
// refusal leaves everything as it was. The count is taken after the copy, so that it includes the
// new record.
void ContactsPage::copy_contact() {
  if (!hub_.contacts().current()) return;
  if (!hub_.kit().op().ask("현재 자료를 복사합니다. 진행할까요 ?", "레코드추가", host::Icon::question))
    return;
  hub_.contacts().copy_current();
  hub_.set_count(hub_.contacts().stored());
  redraw();
}

void ContactsPage::seek(const QString& text, bool by_name) {
  Contacts& c = hub_.contacts();
  // The order must be set before the seek, which looks in the order in force. Consonant buttons
  // always switch to names; a letter keeps the company order if that is set, so "K" then looks
  // among the companies, and falls back to names only when there is no order.
  if (by_name || c.sort() == Contacts::Sort::none) c.sort_by(Contacts::Sort::name);
  c.seek_near(text.toStdString());
  redraw();
  grid_->setFocus();
}

void ContactsPage::show_all() {
  hub_.clear_search();
  redraw();
  grid_->setFocus();
}

void ContactsPage::set_filter_shown(bool shown) { show_all_->setEnabled(shown); }

void ContactsPage::show_call_buttons(bool shown) {
  call_buttons_->setVisible(shown);
  call_buttons_->setEnabled(shown);
}

void ContactsPage::set_redial(bool enabled) { redial_->setEnabled(enabled); }

// Fills the list anew from the table, each item carrying its record number, and then selects the
// item of the table's current record. The table must be open, which the constructor checks before
// calling.
void ContactsPage::reload_callbacks() {
  store::Cursor& list = hub_.book().at(Area::callbacks);
  callbacks_->clear();
  for (const auto& r : list.rows())
    callbacks_->addItem(QString::fromStdString(r.get(qmxphone::PHONE)), static_cast<uint>(r.recno()));
  // A cursor past the end would match no item, so it goes to the first record. With an empty table
  // findData gives -1 and nothing is selected.
  if (list.eof()) list.top();
  callbacks_->setCurrentIndex(callbacks_->findData(static_cast<uint>(list.recno())));
}

Party ContactsPage::party() {
  // An empty party is what the log gets for a number typed by hand, so a call without a current
  // contact is treated alike.
  if (!hub_.contacts().current()) return {};
  store::Row r = hub_.contacts().cursor().row();
  return {r.get(z::NAME), r.get(z::COMPANY), r.get(z::PAGERVMS)};
}

// The row is fetched once; without a current contact each field reads as empty text. TEL goes to
// dial_text because it may hold several numbers separated by commas, while the mobile and pager
// numbers go to dial as complete requests.
void ContactsPage::call(int kind) {
  std::optional<store::Row> r;
  if (hub_.contacts().current()) r = hub_.contacts().cursor().row();
  auto field = [&](const store::Field<std::string>& f) { return r ? trimmed(r->get(f)) : std::string(); };
  if (kind == 1) {
    hub_.dial_text(field(z::TEL), party());
  } else if (kind == 2) {
    hub_.dial({.number = field(z::CELLULAR), .type = CallType::mobile, .party = party()});
  } else {
    // The call-back number and the voice mailbox flag come from the page as it stands, not from
    // the record; party() reads its own flag from the record, so the two can differ when a tick
    // was not stored.
    hub_.dial({.number = field(z::PAGER),
               .callback = trimmed(callbacks_->currentText().toStdString()),
               .vms = voice_mail_->isChecked() ? 1 : 0,
               .type = CallType::pager,
               .party = party()});
  }
}

}  // namespace phonebook
