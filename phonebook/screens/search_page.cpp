/*
 * Builds a page of two halves, a search over the contacts and an editor for two small tables, and
 * carries out their buttons. A search passes the trimmed text and the chosen field to the contacts
 * and hands the number found to the hub, which shows the result on another page; entering the box
 * by hand or pressing Clear drops it again. The list half shows one table at a time through a grid
 * source that is replaced with each choice, and it tells the hub when the call-back list moves or
 * changes. Handlers run their work through the kit's gate, where failures end in its error dialog.
 */
#include "phonebook/screens/search_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "phonebook/rules/book.h"
#include "phonebook/rules/code_lists.h"
#include "phonebook/rules/contacts.h"
#include "phonebook/rules/dial_strings.h"
#include "phonebook/screens/hub.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"
#include "platform/forms/korean_input.h"
#include "platform/forms/message_box.h"
#include "platform/forms/passing_message.h"

namespace phonebook {

namespace {

// `which` is the index in the list's combo box and in list_captions, so the three must keep one
// order.
Area list_area(int which) { return which == 0 ? Area::callbacks : Area::group_names; }
const char* const list_captions[] = {"내 전화 번호", "수동걸기 그룹"};

/// Enter in the search box starts the search.
class EnterStarts : public QObject {
 public:
  EnterStarts(QObject* parent, std::function<void()> start) : QObject(parent), start_(std::move(start)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    int key = static_cast<QKeyEvent*>(e)->key();
    // Qt names the main key Return and the keypad's Enter; both count.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    start_();
    // The key is consumed here, so the box does not act on it as well.
    return true;
  }

 private:
  std::function<void()> start_;
};

/// The user moving into the box by a click, Tab or its access key clears the search. The focus
/// that comes back to it with its page or its window is no entry of the user's: a result stands.
class EnteredByUser : public QObject {
 public:
  EnteredByUser(QObject* parent, std::function<void()> entered)
      : QObject(parent), entered_(std::move(entered)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::FocusIn) return false;
    switch (static_cast<QFocusEvent*>(e)->reason()) {
      case Qt::MouseFocusReason:
      case Qt::TabFocusReason:
      case Qt::BacktabFocusReason:
      case Qt::ShortcutFocusReason:
        entered_();
        break;
      // A plain setFocus() comes with OtherFocusReason and lands here, so the page's own calls
      // after an empty or failed search do not count as an entry.
      default:
        break;
    }
    // The event is only watched: the box must still receive it to take the focus.
    return false;
  }

 private:
  std::function<void()> entered_;
};

}  // namespace

// Both halves read the hub while they are built, so its contacts, book and kit must be ready
// before the page is made.
SearchPage::SearchPage(Hub& hub, QWidget* parent) : QWidget(parent), hub_(hub) {
  setObjectName("page4");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(14);
  layout->addWidget(build_search(), 3);
  layout->addWidget(build_codes(), 2);
}

// Defined here because the header only declares forms::CursorSource, and unique_ptr needs the
// complete type to delete it.
SearchPage::~SearchPage() = default;

QWidget* SearchPage::build_search() {
  auto* box = new QGroupBox("자료찾기");
  auto* grid = new QGridLayout(box);
  auto* choice = new QGroupBox("검색제한항목");
  auto* options = new QGridLayout(choice);
  fields_ = new QButtonGroup(this);
  const char* captions[] = {"성  명", "상  호", "주  소", "특기사항", "문자항목 전체", "번호항목 전체"};
  for (int i = 0; i < 6; ++i) {
    auto* b = new QRadioButton(captions[i]);
    b->setObjectName(QString("optSearch%1").arg(i + 1));
    // Ids run from 1 to 6 in caption order and search() casts the checked one to SearchIn, so
    // captions and enumerators must move together.
    fields_->addButton(b, i + 1);
    options->addWidget(b, i / 3, i % 3);
  }
  // One button has to be checked from the start: arrive() uses checkedButton() without a test, and
  // search() casts checkedId().
  fields_->button(5)->setChecked(true);
  grid->addWidget(choice, 0, 0, 1, 3);
  grid->addWidget(new QLabel("검색문자열"), 1, 0);
  text_ = new QComboBox;
  text_->setObjectName("cboSearch");
  text_->setEditable(true);
  text_->setInsertPolicy(QComboBox::NoInsert);
  // Enter searches what was typed: a completed name would search "abc상사" for "abc".
  text_->setCompleter(nullptr);
  text_->setMinimumWidth(260);
  forms::korean_input(text_);
  grid->addWidget(text_, 1, 1, 1, 2);
  // The box, not its line, takes the focus: the line hands it over.
  text_->installEventFilter(new EnteredByUser(this, [this] {
    hub_.kit().gate().run([this] {
      hub_.clear_search();
      reload_names();  // every name again, not only those of the result that stood
    });
  }));
  // Leaving the box trims its text, so that it shows what search() would look for.
  hub_.form().on_leave(text_, [this](forms::Key) {
    text_->setEditText(QString::fromStdString(trimmed(text_->currentText().toStdString())));
  });
  text_->installEventFilter(new EnterStarts(this, [this] { hub_.kit().gate().run([this] { search(); }); }));
  auto* start = new QPushButton("검색시작");
  start->setObjectName("cmdFIND");
  auto* clear = new QPushButton("Clear");
  clear->setObjectName("cmdClear");
  grid->addWidget(start, 2, 1);
  grid->addWidget(clear, 2, 2);
  connect(start, &QPushButton::clicked, this, [this] { hub_.kit().gate().run([this] { search(); }); });
  connect(clear, &QPushButton::clicked, this, [this] { hub_.kit().gate().run([this] { this->clear(); }); });
  grid->setRowStretch(3, 1);
  reload_names();
  return box;
}

QWidget* SearchPage::build_codes() {
  auto* box = new QGroupBox("코드관리");
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel("선택"), 0, 0);
  list_choice_ = new QComboBox;
  list_choice_->setObjectName("cboCodes");
  for (const char* c : list_captions) list_choice_->addItem(c);
  grid->addWidget(list_choice_, 0, 1, 1, 2);
  codes_ = new forms::Grid(hub_.kit().gate());
  codes_->setObjectName("grdCodes");
  codes_->horizontalHeader()->setStretchLastSection(true);
  grid->addWidget(codes_, 1, 0, 1, 3);
  auto* add = new QPushButton("추가");
  add->setObjectName("cmdAdd");
  add->setToolTip("추가");
  auto* remove = new QPushButton("삭제");
  remove->setObjectName("cmdRemove");
  remove->setToolTip("삭제");
  grid->addWidget(add, 2, 1);
  grid->addWidget(remove, 2, 2);
  // activated comes only from the user's choice, so the page shows its first list itself, below.
  connect(list_choice_, &QComboBox::activated, this,
          [this](int i) { hub_.kit().gate().run([this, i] { show_list(i); }); });
  connect(add, &QPushButton::clicked, this, [this] { hub_.kit().gate().run([this] { this->add(); }); });
  connect(remove, &QPushButton::clicked, this, [this] { hub_.kit().gate().run([this] { this->remove(); }); });
  show_list(0);
  return box;
}

void SearchPage::arrive() {
  reload_names();
  // While the box keeps the focus, a click in it brings no FocusIn and could not clear the result.
  // With the focus on the field choice, the next click is an entry again.
  if (text_->hasFocus()) fields_->checkedButton()->setFocus();
}

// Clearing an editable combo box empties its text too, and the first name added becomes current
// and fills it. The typed text is therefore saved first and put back last.
void SearchPage::reload_names() {
  QString typed = text_->currentText();
  text_->clear();
  for (const auto& r : hub_.contacts().rows()) text_->addItem(QString::fromStdString(r.get(zqpphone::NAME)));
  text_->setEditText(typed);
}

void SearchPage::search() {
  // Trimmed here as well, since Enter starts the search without the box being left.
  std::string wanted = trimmed(text_->currentText().toStdString());
  // Blank text is refused before the contacts are touched, so a result that stands is kept.
  if (wanted.empty()) {
    forms::show_passing(&hub_.form(), "검색할 내용이 없습니다.", 2);
    text_->setFocus();
    return;
  }
  std::size_t found = hub_.contacts().search({static_cast<SearchIn>(fields_->checkedId()), wanted});
  if (found == 0) {
    hub_.kit().op().tell("해당되는 자료가 한 건도 없습니다.", "검색결과", host::Icon::stop);
    // A search without a hit leaves no filter behind, neither its own nor that of an earlier
    // result.
    hub_.clear_search();
    text_->setFocus();
    return;
  }
  hub_.show_search_result(found);
}

void SearchPage::clear() {
  hub_.clear_search();
  text_->setEditText({});
  text_->setFocus();
}

void SearchPage::show_list(int which) {
  store::Cursor& list = hub_.book().at(list_area(which));
  // The grid lets go of the old source first, because the next assignment destroys it.
  codes_->set_source(nullptr);
  source_ = std::make_unique<forms::CursorSource>(list);
  std::vector<forms::Column> columns{
      {.caption = list_captions[which], .field = which == 0 ? "PHONE" : "NAME", .width = 220}};
  // Only the call-back list has hooks: entering a row makes it the table's current record and
  // tells the hub, and leaving the cell reports a number that may have been typed.
  if (which == 0) {
    columns[0].on_enter = [this] {
      store::Cursor& callbacks = hub_.book().at(Area::callbacks);
      // A record number of 0 means that the grid stands on no row. A cursor already on the row
      // needs neither a move nor a notice.
      if (codes_->current_recno() && codes_->current_recno() != callbacks.recno()) {
        callbacks.go(codes_->current_recno());
        hub_.callback_moved();
      }
    };
    columns[0].on_leave = [this](forms::Key) { hub_.callback_moved(); };
  }
  codes_->set_columns(std::move(columns));
  codes_->set_source(source_.get());
  // At the end of the table, as when it is empty, there is no row to go to.
  if (!list.eof()) codes_->go(list.recno(), 0);
}

void SearchPage::add() {
  int which = list_choice_->currentIndex();
  store::Cursor& list = hub_.book().at(list_area(which));
  store::RecNo added = add_entry(list);
  // The grid has to take in the new record before it can go to it.
  codes_->refresh();
  codes_->go(added, 0);  // the user types the new entry there, in the grid
  if (which == 0) hub_.callback_moved();
}

void SearchPage::remove() {
  int which = list_choice_->currentIndex();
  store::Cursor& list = hub_.book().at(list_area(which));
  // delete_entry() works on the table's current record, so the grid's row is made current first.
  // The group names have no on_enter hook to keep the two in step.
  if (store::RecNo at = codes_->current_recno()) list.go(at);
  if (list.eof()) return;
  if (forms::ask_ok_cancel(this, "선택한 자료을 삭제합니까?", "삭제", host::Icon::exclamation))
    delete_entry(list);
  codes_->refresh();
  // The cursor may stand at the end after a deletion, and then no row is selected.
  if (!list.eof()) codes_->go(list.recno(), 0);
  if (which == 0) hub_.callback_moved();
}

}  // namespace phonebook
