#include "platform/forms/grid_source.h"

#include "platform/forms/grid.h"

namespace forms {

GridSource::~GridSource() {
  for (Grid* g : std::vector<Grid*>(grids_)) g->set_source(nullptr);
}

std::optional<int> GridSource::index_of(store::RecNo recno) const {
  const auto& all = rows();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].recno() == recno) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<GridSource::Found> GridSource::find_again(const store::Row& was) const {
  if (auto i = index_of(was.recno())) return Found{*i};
  return std::nullopt;
}

void CursorSource::refresh() {
  if (has_table()) {
    rows_ = cursor().rows();
  } else {
    rows_.clear();
  }
}

const store::Schema& CursorSource::schema() const {
  static const store::Schema none({});
  return has_table() ? *cursor().table().schema() : none;
}

void CursorSource::write(store::RecNo recno, int column, const store::Value& value) {
  cursor().table().update(recno, [&](store::Row& r) { r.set_value(column, value); });
  if (auto i = index_of(recno)) rows_[*i] = cursor().table().read(recno);
}

void GridSource::write_fields(store::RecNo recno, const std::vector<std::pair<int, store::Value>>& fields) {
  for (const auto& [column, value] : fields) write(recno, column, value);
}

void CursorSource::write_fields(store::RecNo recno, const std::vector<std::pair<int, store::Value>>& fields) {
  cursor().table().update(recno, [&](store::Row& r) {
    for (const auto& [column, value] : fields) r.set_value(column, value);
  });
  if (auto i = index_of(recno)) rows_[*i] = cursor().table().read(recno);
}

void CursorSource::set_deleted(store::RecNo recno, bool deleted) {
  cursor().table().set_deleted(recno, deleted);
  if (auto i = index_of(recno)) rows_[*i] = cursor().table().read(recno);
}

void ResultSource::write(store::RecNo recno, int column, const store::Value& value) {
  result_.rows().at(recno - 1).set_value(column, value);
}

void ResultSource::set_deleted(store::RecNo recno, bool deleted) {
  result_.rows().at(recno - 1).set_deleted(deleted);
}

}  // namespace forms
