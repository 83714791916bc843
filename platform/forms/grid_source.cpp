#include "platform/forms/grid_source.h"

#include "platform/forms/grid.h"

namespace forms {

GridSource::~GridSource() {
  for (Grid* g : std::vector<Grid*>(grids_)) g->set_source(nullptr);
}

std::optional<int> GridSource::index_of(store::RecNo recno) const {
  for (std::size_t i = 0, n = size(); i < n; ++i)
    if (this->recno(i) == recno) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<GridSource::Found> GridSource::find_again(const store::Row& was) const {
  if (auto i = index_of(was.recno())) return Found{*i};
  return std::nullopt;
}

std::vector<store::Row> rows_of(const GridSource& source) {
  std::vector<store::Row> out;
  out.reserve(source.size());
  for (std::size_t i = 0; i < source.size(); ++i) out.push_back(source.row(i));
  return out;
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

void RecordSource::refresh() {
  recnos_ = cursor_.recnos();
  place_.assign(cursor_.table().count() + 1, -1);
  for (std::size_t i = 0; i < recnos_.size(); ++i)
    if (recnos_[i] < place_.size()) place_[recnos_[i]] = static_cast<int>(i);
  for (auto& k : kept_) k = Kept{};
}

const store::Row& RecordSource::row(std::size_t i) const {
  Kept& k = kept_[i % kept];
  if (k.index != i) {
    k.row = cursor_.table().read(recnos_.at(i));
    k.index = i;
  }
  return k.row;
}

std::optional<int> RecordSource::index_of(store::RecNo recno) const {
  if (recno >= place_.size() || place_[recno] < 0) return std::nullopt;
  return place_[recno];
}

void RecordSource::forget(store::RecNo recno) {
  if (auto i = index_of(recno)) kept_[static_cast<std::size_t>(*i) % kept] = Kept{};
}

void RecordSource::write(store::RecNo recno, int column, const store::Value& value) {
  cursor_.table().update(recno, [&](store::Row& r) { r.set_value(column, value); });
  forget(recno);
}

void RecordSource::write_fields(store::RecNo recno, const std::vector<std::pair<int, store::Value>>& fields) {
  cursor_.table().update(recno, [&](store::Row& r) {
    for (const auto& [column, value] : fields) r.set_value(column, value);
  });
  forget(recno);
}

void RecordSource::set_deleted(store::RecNo recno, bool deleted) {
  cursor_.table().set_deleted(recno, deleted);
  forget(recno);
}

void ResultSource::write(store::RecNo recno, int column, const store::Value& value) {
  result_.rows().at(recno - 1).set_value(column, value);
}

void ResultSource::set_deleted(store::RecNo recno, bool deleted) {
  result_.rows().at(recno - 1).set_deleted(deleted);
}

}  // namespace forms
