#include "weighing/rules/slot_files.h"

namespace weighing {
namespace fs = std::filesystem;

const std::vector<store::Row>* SlotFiles::slot(char digit) {
  if (auto it = rows_.find(digit); it != rows_.end()) return &it->second;
  std::optional<fs::path> path = places_.slot(digit);
  if (!path || !fs::exists(*path)) return nullptr;
  int at = area(Area::mdesign);
  std::error_code ec;
  // The list may hold this slot open for its own use; a second opening would be refused.
  bool open_here = ws_.is_open(at) && fs::equivalent(ws_.at(at).table().path(), *path, ec);
  store::Cursor& c = open_here ? ws_.at(at) : ws_.open(at, *path, "MDESIGN" + std::string(1, digit));
  return &(rows_[digit] = c.table().rows());
}

}  // namespace weighing
