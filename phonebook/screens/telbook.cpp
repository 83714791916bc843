#include "phonebook/screens/telbook.h"

#include <QApplication>

#include <cstdlib>
#include <optional>

#include "phonebook/screens/telbook_form.h"
#include "platform/forms/kit.h"
#include "platform/forms/placing.h"
#include "platform/host/site.h"

namespace phonebook {

int run_telbook(QApplication& app, const std::filesystem::path& work) {
  // The office's error dialog, with its question mark; "아니오" ends the phone book at once.
  forms::Kit kit(
      "rkuvo", [] { std::_Exit(1); }, host::Icon::question);
  host::Site site;
  kit.gate().run([&] { site = host::Site::read(work); });
  std::optional<Book> book;
  kit.gate().run([&] { book.emplace(work); });
  if (!book) return 1;
  SiteModemLine line(site);
  std::unique_ptr<TelbookForm> form;
  kit.gate().run([&] { form = std::make_unique<TelbookForm>(kit, *book, line); });
  if (!form) return 1;
  forms::place_over(*form, nullptr);
  form->show();
  int code = app.exec();
  form->bell().finish(3000);
  return code;
}

}  // namespace phonebook
