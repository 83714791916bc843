// The phone book's open tables: its own workspace, where deleted rows are hidden and a seek that
// misses stops on the next higher key. Nothing here is shared with the shipping tables.
#pragma once

#include <filesystem>

#include "phonebook/rules/tables.h"
#include "platform/store/workspace.h"

namespace phonebook {

class Book {
 public:
  /// Opens the eight tables of the working folder `work`, shared. A missing table throws the
  /// store's failure naming it; the tables opened before it stay open.
  explicit Book(std::filesystem::path work);

  store::Workspace& workspace() { return ws_; }
  store::Cursor& at(Area area) { return ws_.at(static_cast<int>(area)); }
  bool is_open(Area area) const { return ws_.is_open(static_cast<int>(area)); }
  std::filesystem::path path_of(Area area) const { return work_ / table_file(area).path; }
  /// Opens one table again, in `mode`, from `path` (its own file unless another is given).
  store::Cursor& reopen(Area area, store::Mode mode, const std::filesystem::path& path = {});

  /// The settings record, read afresh.
  store::Row settings();
  void update_settings(const std::function<void(store::Row&)>& change);

 private:
  std::filesystem::path work_;
  store::Workspace ws_;
};

}  // namespace phonebook
