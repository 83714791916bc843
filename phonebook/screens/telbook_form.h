// The phone book's form `telbook`: five pages on the phone book's own tables, the record-count
// line, the dial panel and the number chooser over them, and the quit button.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <memory>

#include "phonebook/rules/book.h"
#include "phonebook/rules/contacts.h"
#include "phonebook/screens/bell.h"
#include "phonebook/screens/dial_panel.h"
#include "phonebook/screens/hub.h"
#include "platform/forms/form.h"

class QTabWidget;

namespace phonebook {

class ContactsPage;
class DialPage;
class LogPage;
class NumberChooser;
class SearchPage;
class SettingsPage;

class TelbookForm : public forms::Form, public Hub {
 public:
  TelbookForm(forms::Kit& kit, Book& book, ModemLine& line, PanelTimes times = {});
  ~TelbookForm() override;

  // Hub
  forms::Kit& kit() override { return Form::kit(); }
  forms::Form& form() override { return *this; }
  Book& book() override { return book_; }
  Contacts& contacts() override { return contacts_; }
  Bell& bell() override { return bell_; }
  void dial(const DialRequest& request) override;
  void dial_text(const std::string& text, const Party& party) override;
  void set_count(std::optional<std::size_t> count) override;
  void show_page(Page page) override;
  void show_search_result(std::size_t found) override;
  void clear_search() override;
  void callback_moved() override;

  QTabWidget& pages() { return *pages_; }
  ContactsPage& contacts_page() { return *contacts_page_; }
  SettingsPage& settings_page() { return *settings_page_; }
  LogPage& log_page() { return *log_page_; }
  SearchPage& search_page() { return *search_page_; }
  DialPage& dial_page() { return *dial_page_; }
  DialPanel& panel() { return *panel_; }
  NumberChooser& chooser() { return *chooser_; }
  QLabel& count_label() { return *count_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  void wire();
  void paint_background();
  /// The background picture stretched over each page, whatever its size.
  void stretch_background();
  void activated(int page);
  void closing();
  /// Plays the sound file kept in the settings field `sound`; nothing without the settings.
  void ring(const store::Field<std::string>& sound);

  Book& book_;
  ModemLine& line_;
  Contacts contacts_;
  Bell bell_;
  QTabWidget* pages_ = nullptr;
  ContactsPage* contacts_page_ = nullptr;
  SettingsPage* settings_page_ = nullptr;
  LogPage* log_page_ = nullptr;
  SearchPage* search_page_ = nullptr;
  DialPage* dial_page_ = nullptr;
  QLabel* count_ = nullptr;
  DialPanel* panel_ = nullptr;
  NumberChooser* chooser_ = nullptr;
  QPixmap background_;  ///< the pages' picture as read, when they show one
};

}  // namespace phonebook
