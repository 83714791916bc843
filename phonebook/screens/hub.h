// What the pages of the phone book reach of the form that holds them: its tables, its dialling
// and the lines outside the pages. The pages know each other only through this.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "phonebook/rules/dial_request.h"
#include "platform/forms/kit.h"

namespace forms {
class Form;
}  // namespace forms

namespace phonebook {

class Bell;
class Book;
class Contacts;

enum class Page { contacts, settings, log, search, dial };

class Hub {
 public:
  virtual ~Hub() = default;
  virtual forms::Kit& kit() = 0;
  /// Runs an operator's handler through the form kit's gate, under the error dialog.
  void run(const std::function<void()>& handler) { kit().gate().run(handler); }
  virtual forms::Form& form() = 0;
  virtual Book& book() = 0;
  virtual Contacts& contacts() = 0;
  virtual Bell& bell() = 0;
  /// The file on this PC of a picture or sound path kept in the settings; empty when none.
  QString host_file(const std::string& stored);

  /// Dials `request` through the dial panel.
  virtual void dial(const DialRequest& request) = 0;
  /// A telephone text: several numbers open the number chooser, one is dialled as a telephone call.
  virtual void dial_text(const std::string& text, const Party& party) = 0;

  /// "총 1,234 건", or an empty line.
  virtual void set_count(std::optional<std::size_t> count) = 0;
  virtual void show_page(Page page) = 0;
  /// A search found `found` contacts: page 1 shows them as "검색자료".
  virtual void show_search_result(std::size_t found) = 0;
  /// The search filter is gone: page 1 shows every contact as "전체자료".
  virtual void clear_search() = 0;
  /// The current call-back number moved on page 4.
  virtual void callback_moved() = 0;
};

/// "총 1,234 건": the count with a thousands comma.
std::string count_line(std::size_t count);

}  // namespace phonebook
