/*
 * Opens the phone book's tables into one workspace and gives access to their rows and files. The
 * workspace options are set before the opening loop, and each table goes through reopen(), which
 * also serves later to change a table's mode or path. The settings calls need that table open and
 * holding a record.
 */
#include "phonebook/rules/book.h"

#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace phonebook {

Book::Book(const host::Site& site, const Attempt& attempt) : drives_(site) {
  ws_.hide_deleted = true;
  ws_.near_seek = true;
  for (const auto& t : table_files()) attempt([&] { reopen(t.area, store::Mode::shared); });
}

Book::Book(const host::Site& site) : Book(site, [](const std::function<void()>& open) { open(); }) {}

store::Cursor& Book::reopen(Area area, store::Mode mode, const std::filesystem::path& path) {
  const TableFile& t = table_file(area);
  store::Cursor& c = ws_.open(static_cast<int>(area), path.empty() ? path_of(area) : path, t.alias, mode);
  if (!t.tags.empty()) c.table().set_tags(t.tags);
  return c;
}

std::filesystem::path Book::host_file(const std::string& stored) const {
  std::string path(text::trim(stored));
  if (path.empty()) return {};
  if (std::filesystem::path(path).is_absolute()) return path;
  try {
    return drives_.host(path);
  } catch (const text::Failure&) {
    return {};  // a drive this PC does not have: nothing there to show or play
  }
}

store::Row Book::settings() {
  store::Cursor& c = at(Area::settings);
  // A cursor past the end is first sent back to the top; if it is still past the end, the table
  // has no record to show.
  if (c.eof()) c.top();
  if (c.eof()) throw text::Failure(text::Fault::file_damaged, "qmxconf: 환경설정 레코드가 없습니다");
  return c.row();
}

std::optional<store::Row> Book::settings_if_open() {
  if (!is_open(Area::settings)) return std::nullopt;
  return settings();
}

void Book::update_settings(const std::function<void(store::Row&)>& change) {
  settings();  // puts the cursor on the one record, or says that there is none
  at(Area::settings).update(change);
}

}  // namespace phonebook
