/*
 * Moves cursors through tables by record number, one cursor to a numbered area. A cursor keeps its
 * place as recno_ alone: next() and previous() build a new Order, look recno_ up in it and step
 * from there. recno_ 0 means past the end, and row() and update() throw on it. The workspace's
 * flags are read at each use, so changing one affects cursors already open.
 */
#include "platform/store/workspace.h"

#include <fmt/format.h>

#include "platform/text/failure.h"

namespace store {

Cursor::Cursor(std::unique_ptr<Table> table, std::string alias, const Workspace& workspace)
    : table_(std::move(table)), alias_(std::move(alias)), workspace_(workspace) {
  top();
}

bool Cursor::visible(const Row& r) const { return !(workspace_.hide_deleted && r.deleted()); }

Order Cursor::current_order() const {
  auto keep = [this](const Row& r) { return visible(r); };
  if (key_) return Order(*table_, *key_, descending_, keep);
  return Order(
      *table_, [](const Row&) { return std::string(); }, false, keep);  // ties keep record order
}

// Accepts a record marked deleted even while the workspace hides such rows.
bool Cursor::go(RecNo n) {
  recno_ = (n >= 1 && n <= table_->count()) ? n : 0;
  return recno_ != 0;
}

void Cursor::top() {
  if (!key_) {  // record order: the first visible record, without reading the others
    RecNo n = table_->count();
    for (recno_ = 1; recno_ <= n; ++recno_)
      if (visible(table_->read(recno_))) return;
    // The loop ends at n + 1, a number that a later append could make real, so the past-the-end
    // mark replaces it.
    recno_ = 0;
    return;
  }
  Order o = current_order();
  recno_ = o.empty() ? 0 : o.recno(0);
}

void Cursor::bottom() {
  Order o = current_order();
  recno_ = o.empty() ? 0 : o.recno(o.size() - 1);
}

bool Cursor::next() {
  if (recno_ == 0) return false;
  Order o = current_order();
  auto at = o.position_of(recno_);
  // A current record that has left the order, say one marked deleted and now hidden, has no
  // position: the cursor goes past the end, where previous() would stay put.
  std::size_t i = at ? *at + 1 : o.size();
  recno_ = i < o.size() ? o.recno(i) : 0;
  return recno_ != 0;
}

bool Cursor::previous() {
  Order o = current_order();
  if (o.empty()) return false;
  auto at = recno_ == 0 ? std::optional<std::size_t>(o.size()) : o.position_of(recno_);
  if (!at || *at == 0) return false;
  recno_ = o.recno(*at - 1);
  return true;
}

Row Cursor::row() const {
  if (recno_ == 0)
    throw text::Failure(text::Fault::bad_value, fmt::format("{}: 레코드 범위를 벗어났습니다", alias_));
  return table_->read(recno_);
}

void Cursor::update(const std::function<void(Row&)>& change) {
  if (recno_ == 0)
    throw text::Failure(text::Fault::bad_value, fmt::format("{}: 레코드 범위를 벗어났습니다", alias_));
  table_->update(recno_, change);
}

RecNo Cursor::append(const std::function<void(Row&)>& fill) { return recno_ = table_->append(fill); }

// recno_ is kept, so next() goes on from the same record's place in the new order.
void Cursor::set_order(std::optional<KeyFn> key, bool descending) {
  key_ = std::move(key);
  descending_ = descending;
}

bool Cursor::seek(std::string_view prefix) {
  Order o = current_order();
  if (auto i = o.seek(prefix)) {
    recno_ = o.recno(*i);
    return true;
  }
  std::size_t near = o.seek_near(prefix);
  // The result is false even when a near row is taken; eof() tells the two misses apart.
  recno_ = workspace_.near_seek && near < o.size() ? o.recno(near) : 0;
  return false;
}

std::vector<RecNo> Cursor::recnos() const {
  if (key_) return current_order().recnos();
  std::vector<RecNo> out;
  table_->each_row([&](const Row& r) {
    if (visible(r)) out.push_back(r.recno());
  });
  return out;
}

std::vector<Row> Cursor::rows() const {
  std::vector<Row> all = table_->rows();
  auto keep = [this](const Row& r) { return visible(r); };
  if (!key_) return where(all, keep);
  Order o(all, *key_, descending_, keep);
  std::vector<Row> out;
  out.reserve(o.size());
  // rows() returns deleted records too, so record n sits at index n - 1 whatever is hidden: record
  // 7 is all[6].
  for (std::size_t i = 0; i < o.size(); ++i) out.push_back(std::move(all[o.recno(i) - 1]));  // each once
  return out;
}

// References to the area's former cursor dangle after this call. If Table::open throws, the area
// is left empty.
Cursor& Workspace::open(int area, const std::filesystem::path& path, std::string alias, Mode mode) {
  cursors_.erase(area);  // release our own hold first: the new opening may need exclusive use
  auto cursor = std::make_unique<Cursor>(Table::open(path, mode), std::move(alias), *this);
  return *(cursors_[area] = std::move(cursor));
}

Cursor& Workspace::at(int area) {
  auto it = cursors_.find(area);
  if (it == cursors_.end())
    throw text::Failure(text::Fault::file_missing,
                        fmt::format("{}번 작업영역에 열린 테이블이 없습니다", area));
  return *it->second;
}

}  // namespace store
