#include "phonebook/rules/tidy.h"

namespace phonebook {

void tidy_log(Book& book, const std::function<std::filesystem::path()>& choose) {
  std::filesystem::path file = book.path_of(Area::log);
  if (!std::filesystem::exists(file)) file = choose();
  if (file.empty()) return;  // nothing chosen: the log stays open as it was
  book.workspace().close(static_cast<int>(Area::log));
  book.reopen(Area::log, store::Mode::exclusive, file).table().pack();
  book.workspace().close(static_cast<int>(Area::log));
  book.reopen(Area::log, store::Mode::shared, file);
}

}  // namespace phonebook
