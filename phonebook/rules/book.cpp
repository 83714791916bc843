#include "phonebook/rules/book.h"

#include "platform/text/failure.h"

namespace phonebook {

Book::Book(std::filesystem::path work) : work_(std::move(work)) {
  ws_.hide_deleted = true;
  ws_.near_seek = true;
  for (const auto& t : table_files()) reopen(t.area, store::Mode::shared);
}

store::Cursor& Book::reopen(Area area, store::Mode mode, const std::filesystem::path& path) {
  const TableFile& t = table_file(area);
  store::Cursor& c = ws_.open(static_cast<int>(area), path.empty() ? work_ / t.path : path, t.alias, mode);
  if (!t.tags.empty()) c.table().set_tags(t.tags);
  return c;
}

store::Row Book::settings() {
  store::Cursor& c = at(Area::settings);
  if (c.eof()) c.top();
  if (c.eof()) throw text::Failure(text::Fault::file_damaged, "qmxconf: 환경설정 레코드가 없습니다");
  return c.row();
}

void Book::update_settings(const std::function<void(store::Row&)>& change) {
  settings();  // puts the cursor on the one record, or says that there is none
  at(Area::settings).update(change);
}

}  // namespace phonebook
