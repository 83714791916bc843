#include "phonebook/rules/tidy.h"

namespace phonebook {

void tidy_log(Book& book, const std::function<std::filesystem::path()>& choose) {
  std::filesystem::path file = book.path_of(Area::log);
  auto where = [&]() -> std::filesystem::path {
    if (std::filesystem::exists(file)) return file;
    return file = choose();
  };
  book.workspace().close(static_cast<int>(Area::log));
  if (where().empty()) return;
  book.reopen(Area::log, store::Mode::exclusive, file).table().pack();
  book.workspace().close(static_cast<int>(Area::log));
  if (where().empty()) return;
  book.reopen(Area::log, store::Mode::shared, file);
}

}  // namespace phonebook
