// The phone book's open tables: its own workspace, where deleted rows are hidden and a seek that
// misses stops on the next higher key. Nothing here is shared with the shipping tables.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "phonebook/rules/tables.h"
#include "platform/host/paths.h"
#include "platform/store/workspace.h"

namespace phonebook {

class Book {
 public:
  /// Opens the eight tables of the working folder of `site`, shared, found whatever the case of
  /// their names. Each is opened through `attempt`, which runs it and reports what fails: a
  /// table that cannot be opened leaves its work area closed, and the others open all the same.
  using Attempt = std::function<void(const std::function<void()>& open)>;
  Book(const host::Site& site, const Attempt& attempt);
  /// As above, where a table that cannot be opened throws the store's failure naming it.
  explicit Book(const host::Site& site);

  store::Workspace& workspace() { return ws_; }
  store::Cursor& at(Area area) { return ws_.at(static_cast<int>(area)); }
  /// The work area of `area`, which holds no table when that table could not be opened.
  store::Area area(Area area) { return {ws_, static_cast<int>(area)}; }
  bool is_open(Area area) const { return ws_.is_open(static_cast<int>(area)); }
  std::filesystem::path path_of(Area area) const { return drives_.host(table_file(area).path.string()); }
  /// The host file of a path kept in the settings: one written as the plant writes it (with its
  /// drive, or from the working folder) goes through the site's drives, one this PC's own file
  /// dialog gave is already a host path. Empty when it names no file that can be reached.
  std::filesystem::path host_file(const std::string& stored) const;
  /// Opens one table again, in `mode`, from `path` (its own file unless another is given).
  store::Cursor& reopen(Area area, store::Mode mode, const std::filesystem::path& path = {});

  /// The settings record, read afresh.
  store::Row settings();
  /// The same, or nothing while the settings table is closed: the pages are then plain and silent.
  std::optional<store::Row> settings_if_open();
  void update_settings(const std::function<void(store::Row&)>& change);

 private:
  host::Drives drives_;
  store::Workspace ws_;
};

}  // namespace phonebook
