#include "phonebook/screens/telbook.h"

#include <QApplication>

#include <cstdlib>

#include "platform/forms/kit.h"
#include "platform/forms/placing.h"
#include "platform/host/site.h"

namespace phonebook {

OpenTelbook open_telbook(forms::Kit& kit, const std::filesystem::path& work) {
  OpenTelbook t;
  host::Site site;
  site.folder = work;
  kit.gate().run([&] { site = host::Site::read(work); });
  // Each table is opened on its own, so that "예" to one that cannot be goes on without it.
  kit.gate().run(
      [&] { t.book.emplace(site, [&](const std::function<void()>& open) { kit.gate().run(open); }); });
  if (!t.book) return t;
  t.line = std::make_unique<SiteModemLine>(site);
  kit.gate().run([&] { t.form = std::make_unique<TelbookForm>(kit, *t.book, *t.line); });
  return t;
}

int run_telbook(QApplication& app, const std::filesystem::path& work) {
  // The office's error dialog, with its question mark; "아니오" ends the phone book at once.
  forms::Kit kit(
      "rkuvo", [] { std::_Exit(1); }, host::Icon::question);
  OpenTelbook t = open_telbook(kit, work);
  if (!t.form) return 1;
  forms::place_over(*t.form, nullptr);
  t.form->show();
  int code = app.exec();
  t.form->bell().finish(3000);
  return code;
}

}  // namespace phonebook
