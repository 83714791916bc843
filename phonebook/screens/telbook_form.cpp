/*
 * Builds the phone book's main window and joins its parts: five tabbed pages, the dial panel and
 * the number chooser, which work together through callbacks and through this form as their hub.
 * Construction makes the pages, then the panel and chooser, and only then connects them. Each
 * change of page goes through activated(), which rings, sets the count and refreshes the page. A
 * text to be dialled goes to the chooser if it holds several numbers, otherwise straight to the
 * panel. The contacts' filter, the first tab's caption and the contacts page are kept in step by
 * show_search_result() and clear_search().
 */
#include "phonebook/screens/telbook_form.h"

#include <QGridLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTabWidget>

#include "phonebook/rules/dial_strings.h"
#include "phonebook/rules/settings.h"
#include "phonebook/screens/contacts_page.h"
#include "phonebook/screens/dial_page.h"
#include "phonebook/screens/log_page.h"
#include "phonebook/screens/number_chooser.h"
#include "phonebook/screens/pictures.h"
#include "phonebook/screens/search_page.h"
#include "phonebook/screens/settings_page.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"

namespace phonebook {
namespace c = qmxconf;

std::string count_line(std::size_t count) {
  std::string digits = std::to_string(count), grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits from it to the end are a multiple of three. For
    // 1234567 that is at i = 1, with six left, and i = 4, with three left: 1,234,567. The test i >
    // 0 keeps 123 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return "총 " + grouped + " 건";
}

QString Hub::host_file(const std::string& stored) {
  return QString::fromStdString(book().host_file(stored).string());
}

TelbookForm::TelbookForm(forms::Kit& kit, Book& book, ModemLine& line, PanelTimes times)
    : forms::Form(kit, "telbook"), book_(book), line_(line), contacts_(book) {
  setWindowTitle("전화번호부");
  setWindowIcon(telephone_icon());
  // CustomizeWindowHint drops the default decorations, so the title bar offers only the title and
  // the minimise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  build();
  // Panel and chooser are made after the pages so that they lie above them. wire() and
  // resizeEvent() use both without a test.
  panel_ = new DialPanel(*this, line_, times, this);
  chooser_ = new NumberChooser(this);
  wire();
  paint_background();
  resize(1020, 715);
  setMinimumSize(960, 640);
  // The signal for the first tab came before wire() connected it, so the first page is activated
  // by hand.
  activated(0);
}

TelbookForm::~TelbookForm() = default;

void TelbookForm::build() {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  auto* title = new QLabel("전화 번호부 관리 프로그램");
  title->setObjectName("lblTitle");
  title->setStyleSheet("QLabel { font-size: 18px; font-weight: bold; color: #14406e; }");
  layout->addWidget(title, 0, 0);
  count_ = new QLabel;
  count_->setObjectName("lblCount");
  count_->setMinimumWidth(140);
  count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(count_, 0, 1);
  auto* quit = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "끝내기(&X)");
  quit->setObjectName("cmdQuit");
  quit->setToolTip("프로그램을 끝냄니다.");
  connect(quit, &QPushButton::clicked, this, [this] { close(); });
  set_quit_button(quit);
  layout->addWidget(quit, 0, 2);
  pages_ = new QTabWidget;
  pages_->setObjectName("pageframe");
  // The pages take this form as their hub while it is still being built; book_ and contacts_ are
  // ready by then, but panel_ and chooser_ are not.
  contacts_page_ = new ContactsPage(*this);
  settings_page_ = new SettingsPage(*this);
  log_page_ = new LogPage(*this);
  search_page_ = new SearchPage(*this);
  dial_page_ = new DialPage(*this);
  // The tab order is the numbering of Page: activated() casts the index to it, and the search
  // caption is set on tab 0.
  pages_->addTab(contacts_page_, "전체자료");
  pages_->addTab(settings_page_, "환경설정");
  pages_->addTab(log_page_, "통화기록");
  pages_->addTab(search_page_, "자료찾기/코드관리");
  pages_->addTab(dial_page_, "수동걸기");
  layout->addWidget(pages_, 1, 0, 1, 3);
  layout->setColumnStretch(0, 1);
}

void TelbookForm::wire() {
  connect(pages_, &QTabWidget::currentChanged, this,
          [this](int page) { kit().gate().run([this, page] { activated(page); }); });
  panel_->show_call_buttons = [this](bool shown) { contacts_page_->show_call_buttons(shown); };
  panel_->confirmed = [this] { contacts_page_->enable_redial(); };
  panel_->logged = [this] { log_page_->rebind(); };
  // Given as a question rather than a value, so the digit follows the settings and the line kind
  // at the moment it is asked for.
  panel_->outside_digit = [this] { return outside_digit(book_.settings(), settings_page_->line_kind()); };
  contacts_page_->redial = [this] { panel_->redial(); };
  chooser_->run = [this](const std::function<void()>& f) { kit().gate().run(f); };
  chooser_->chosen = [this](const DialRequest& r) { dial(r); };
  on_close = [this] { closing(); };
}

void TelbookForm::paint_background() {
  std::optional<store::Row> s = book_.settings_if_open();
  if (!s) return;  // no settings: plain pages
  // Stays empty when a picture is used; the loop then only prepares the pages, and
  // stretch_background() paints them.
  std::optional<QColor> colour;
  if (s->get(c::BACK) == 1) {
    auto rgb = colour_of(s->get(c::BACKCOLOR));
    if (!rgb) return;
    colour = QColor(rgb->red, rgb->green, rgb->blue);
  } else {
    background_ = QPixmap(host_file(s->get(c::BACKIMAGE)));
    if (background_.isNull()) return;  // a missing picture leaves the pages plain
  }
  for (int i = 0; i < pages_->count(); ++i) {
    QWidget* page = pages_->widget(i);
    QPalette p = page->palette();
    if (colour) p.setColor(QPalette::Window, *colour);
    // Without this a page would not fill itself with the Window brush of its palette.
    page->setAutoFillBackground(true);
    page->setPalette(p);
  }
  stretch_background();
}

namespace {

/// Keeps a page's background picture stretched over the page as it changes size.
class Stretched : public QObject {
 public:
  // The page owns this object, so the filter lives exactly as long as the page it paints.
  Stretched(QWidget* page, QPixmap picture) : QObject(page), picture_(std::move(picture)) {
    page->installEventFilter(this);
    paint(page);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Resize) paint(static_cast<QWidget*>(watched));
    // The resize goes on to the page, which still has to lay itself out.
    return false;
  }

 private:
  void paint(QWidget* page) {
    QPalette p = page->palette();
    // Scaled from the kept original each time, so repeated resizing does not wear the picture
    // down.
    p.setBrush(QPalette::Window, QBrush(picture_.scaled(page->size())));
    page->setPalette(p);
  }
  QPixmap picture_;
};

}  // namespace

// Does nothing for a plain colour, as background_ is null then. Each call adds a filter to every
// page, so it belongs to the one painting at construction.
void TelbookForm::stretch_background() {
  if (background_.isNull()) return;
  for (int i = 0; i < pages_->count(); ++i) new Stretched(pages_->widget(i), background_);
}

void TelbookForm::closeEvent(QCloseEvent* event) {
  // Alt+X or the desktop's close box: what is being typed is stored before the form goes.
  if (QWidget* typing = focusWidget()) typing->clearFocus();
  Form::closeEvent(event);
}

void TelbookForm::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  // These two are in no layout and must be placed by hand. In a form of 1020 by 715 the 420 by 260
  // panel goes to x = 300, y = 227, the half pixel dropped.
  auto centre = [this](QWidget* w, QSize size) {
    w->resize(size);
    w->move((width() - size.width()) / 2, (height() - size.height()) / 2);
  };
  centre(panel_, {420, 260});
  centre(chooser_, {320, 280});
}

void TelbookForm::activated(int page) {
  ring(c::PAGEWAV);
  switch (static_cast<Page>(page)) {
    case Page::contacts:
      set_count(contacts_.stored());
      contacts_page_->redraw();
      contacts_page_->grid().setFocus();
      break;
    case Page::log:
      // A log table that could not be opened counts as 0 instead of being read.
      set_count(book_.is_open(Area::log) ? book_.at(Area::log).table().count() : 0);
      log_page_->rebind();
      log_page_->grid().setFocus();
      break;
    case Page::search:
      set_count(contacts_.stored());
      search_page_->arrive();
      break;
    case Page::settings:
    case Page::dial:
      // These pages list no records, so the count is left blank.
      set_count(std::nullopt);
      break;
  }
}

void TelbookForm::set_count(std::optional<std::size_t> count) {
  count_->setText(count ? QString::fromStdString(phonebook::count_line(*count)) : QString());
}

void TelbookForm::show_page(Page page) {
  // setCurrentIndex() raises no signal for the page already shown, so that page is activated
  // directly; otherwise the signal does it.
  if (pages_->currentIndex() == static_cast<int>(page)) {
    activated(static_cast<int>(page));
  } else {
    pages_->setCurrentIndex(static_cast<int>(page));
  }
}

void TelbookForm::show_search_result(std::size_t found) {
  show_page(Page::contacts);
  // Must follow show_page(), whose activation writes the number of stored contacts into the same
  // label.
  set_count(found);
  pages_->setTabText(0, "검색자료");
  contacts_page_->set_filter_shown(true);
}

// Also called when no result stands, as on each entry of the search box by the user; it then sets
// the same state again.
void TelbookForm::clear_search() {
  contacts_.clear_filter();
  pages_->setTabText(0, "전체자료");
  contacts_page_->set_filter_shown(false);
}

void TelbookForm::callback_moved() { contacts_page_->reload_callbacks(); }

void TelbookForm::dial(const DialRequest& request) { panel_->dial(request); }

// A comma marks several numbers: "1234,5678" goes to the chooser, whose pick comes back through
// dial(), while " 1234 " is dialled at once as "1234".
void TelbookForm::dial_text(const std::string& text, const Party& party) {
  std::string number = trimmed(text);
  if (number.find(',') != std::string::npos) {
    chooser_->offer(number, party);
    return;
  }
  dial({.number = number, .party = party});
}

void TelbookForm::ring(const store::Field<std::string>& sound) {
  // With the settings closed no sound is known, and the form stays silent.
  if (std::optional<store::Row> s = book_.settings_if_open()) bell_.ring(host_file(s->get(sound)));
}

// The line is given up before the closing sound starts; run_telbook() calls the bell's finish()
// once the event loop has ended.
void TelbookForm::closing() {
  panel_->hang_up();
  ring(c::ENDWAV);
}

}  // namespace phonebook
