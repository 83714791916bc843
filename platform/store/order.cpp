/*
 * Turns rows into byte-string keys, sorts them with their record numbers and finds positions by
 * key prefix. The functions in `key` build a KeyFn that looks up its column and encodes the field;
 * an Order runs it over each row it keeps, then sorts once. The seeks are binary searches that
 * rely on that sort and its direction.
 */
#include "platform/store/order.h"

#include <algorithm>

#include "platform/store/index_file.h"
#include "platform/store/table.h"

namespace store {

namespace key {

namespace {
/// The column of `field` in the row's structure, looked up once for each structure met.
class ColumnOf {
 public:
  explicit ColumnOf(std::string_view field) : field_(field) {}
  int operator()(const Row& r) {
    // Schemas are told apart by address, so rows sharing one cost a single lookup. The cache
    // changes during calls, which is why the lambdas holding a ColumnOf are mutable.
    if (&r.schema() != schema_) {
      column_ = r.schema().column(field_, r.schema().origin());
      schema_ = &r.schema();
    }
    return column_;
  }

 private:
  std::string field_;
  const Schema* schema_ = nullptr;
  int column_ = -1;
};
}  // namespace

KeyFn text(std::string_view field) {
  return [c = ColumnOf(field)](const Row& r) mutable { return std::string(r.raw(c(r))); };
}

std::string of_number(const text::Decimal& d) { return numeric_key(d); }

KeyFn number(std::string_view field) {
  return [c = ColumnOf(field)](const Row& r) mutable { return of_number(r.number(c(r))); };
}

KeyFn date(std::string_view field) {
  return [c = ColumnOf(field)](const Row& r) mutable { return date_key(r.date(c(r))); };
}

namespace {
std::string datetime_key(const text::DateTime& t) {
  text::Decimal day(t.date.julian());
  // Noon is 43,200,000 / 86,400,000 = 0.5 of a day. At nine places a millisecond, about
  // 0.000000012, still counts.
  return numeric_key(day + text::Decimal::divide(text::Decimal(t.millis), text::Decimal(86'400'000), 9));
}
}  // namespace

KeyFn datetime(std::string_view field) {
  return [c = ColumnOf(field)](const Row& r) mutable {
    return datetime_key(std::get<text::DateTime>(r.value(c(r))));
  };
}

std::string of_record(const Record& r, int column) {
  switch (r.schema().fields()[column].type) {
    case Type::datetime:
      return datetime_key(std::get<text::DateTime>(r.value(column)));
    case Type::date:
      return date_key(r.date(column));
    case Type::number:
    case Type::floating:
    case Type::integer:
      return of_number(r.number(column));
    default:
      return std::string(r.raw(column));
  }
}

KeyFn of_field(const FieldDef& f) {
  return [c = ColumnOf(f.name)](const Row& r) mutable { return of_record(r.record(), c(r)); };
}

// Parts are joined without a separator, so a part of varying width would shift those behind it:
// "A" + "BC" and "AB" + "C" give the same key.
KeyFn joined(std::vector<KeyFn> parts) {
  return [parts = std::move(parts)](const Row& r) {
    std::string k;
    for (const auto& p : parts) k += p(r);
    return k;
  };
}

}  // namespace key

Order::Order(const std::vector<Row>& rows, const KeyFn& key, bool descending,
             const std::function<bool(const Row&)>& keep)
    : descending_(descending) {
  entries_.reserve(rows.size());
  for (const auto& r : rows) add(r, key, keep);
  sort();
}

Order::Order(const Table& table, const KeyFn& key, bool descending,
             const std::function<bool(const Row&)>& keep)
    : descending_(descending) {
  entries_.reserve(table.count());
  table.each_row([&](const Row& r) { add(r, key, keep); });
  sort();
}

void Order::add(const Row& r, const KeyFn& key, const std::function<bool(const Row&)>& keep) {
  // The filter runs first, so no key is computed for a row left out.
  if (!keep || keep(r)) entries_.push_back({key(r), r.recno()});
}

void Order::sort() {
  std::sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {  // ties by recno: total
    int c = a.key.compare(b.key);
    // Only the keys turn round when descending; records 3 and 7 with equal keys stay in that
    // sequence either way. The comparison treats bytes as unsigned, which the numeric keys and
    // CP949 text need.
    if (c != 0) return descending_ ? c > 0 : c < 0;
    return a.recno < b.recno;
  });
}

std::vector<RecNo> Order::recnos() const {
  std::vector<RecNo> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.recno);
  return out;
}

std::size_t Order::seek_near(std::string_view prefix) const {
  auto it = std::partition_point(entries_.begin(), entries_.end(), [&](const Entry& e) {
    // Keys are cut to the prefix's length, so each one beginning with it compares equal and the
    // search stops at the first. Among "AB1", "AC1", "AD1", the prefix "AC" gives 1. When
    // descending, a miss lands on the next lower key.
    int c = std::string_view(e.key).substr(0, prefix.size()).compare(prefix);
    return descending_ ? c > 0 : c < 0;
  });
  return static_cast<std::size_t>(it - entries_.begin());
}

std::optional<std::size_t> Order::seek(std::string_view prefix) const {
  std::size_t i = seek_near(prefix);
  if (i < entries_.size() && std::string_view(entries_[i].key).starts_with(prefix)) return i;
  return std::nullopt;
}

std::optional<std::size_t> Order::position_of(RecNo recno) const {
  // A linear scan, since entries are sorted by key and not by record number.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].recno == recno) return i;
  return std::nullopt;
}

}  // namespace store

namespace store {

std::vector<IndexEntry> Order::index_entries() const& { return entries_; }

// Chosen for a temporary or moved Order, which gives up its entries and should not be searched
// afterwards.
std::vector<IndexEntry> Order::index_entries() && { return std::move(entries_); }

}  // namespace store
