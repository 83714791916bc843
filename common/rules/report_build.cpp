#include "common/rules/report_build.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#include "platform/store/index_file.h"
#include "platform/store/side_by_side.h"
#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace common::build {

namespace {

/// The key of one field of `r`.
void append_key(std::string& key, const store::Record& r, int c) {
  switch (r.schema().fields()[c].type) {
    case store::Type::text:
      key += text::trim_right(r.raw(c));
      key += '\x01';  // below every byte of a text, so a shorter text sorts first
      break;
    case store::Type::date:
      key += r.date(c).dbf();
      break;
    default:
      key += store::key::of_number(r.number(c));
  }
}

/// The field's column in each structure the records come in, looked up once for each.
class ColumnOf {
 public:
  explicit ColumnOf(std::string_view field) : field_(field) {}
  int operator()(const store::Schema& s) {
    if (schema_ != &s) schema_ = &s, column_ = s.column(field_, s.origin());
    return column_;
  }

 private:
  std::string_view field_;
  const store::Schema* schema_ = nullptr;
  int column_ = 0;
};

}  // namespace

void KeyWriter::operator()(std::string& key, const store::Record& r) {
  if (schema_ != &r.schema()) {  // the rows of a day file share its structure
    schema_ = &r.schema();
    columns_.clear();
    for (auto name : fields_) columns_.push_back(schema_->column(name, schema_->origin()));
  }
  for (int c : columns_) append_key(key, r, c);
}

store::KeyFn by(std::initializer_list<std::string_view> fields) {
  return [write = KeyWriter(Names(fields))](const store::Row& r) mutable {
    std::string key;
    write(key, r.record());
    return key;
  };
}

namespace {

/// A hash of stored bytes, eight at a time.
std::uint64_t hash_of(std::string_view s, char type) {
  std::uint64_t h = (s.size() * 0x9E3779B97F4A7C15u) ^ static_cast<unsigned char>(type);
  auto mix = [&h](std::uint64_t w) {
    h = (h ^ w) * 0xFF51AFD7ED558CCDu;
    h ^= h >> 32;
  };
  std::uint64_t w = 0;
  if (s.size() < 8) {  // gathered in a register: a short copy to memory read back whole would stall
    for (char c : s) w = (w << 8) | static_cast<unsigned char>(c);
    mix(w);
    return h;
  }
  for (std::size_t at = 0; at + 8 <= s.size(); at += 8) {
    std::memcpy(&w, s.data() + at, 8);
    mix(w);
  }
  std::memcpy(&w, s.data() + s.size() - 8, 8);  // the last eight, overlapping what went before
  mix(w);
  return h;
}

/// The distinct stored values of one key field, found by their bytes in a table that grows with
/// them (a field has few values, so it stays in the cache), each numbered in the order found.
class Values {
 public:
  std::uint32_t number(std::string_view raw, char type, std::uint32_t place) {
    const std::uint64_t h = hash_of(raw, type);
    std::size_t at = h & mask();
    for (; slots_[at] != 0; at = (at + 1) & mask()) {
      const Value& v = values_[slots_[at] - 1];
      if (v.hash == h && v.type == type && v.raw == raw) return slots_[at] - 1;
    }
    values_.push_back({raw, h, type, place});
    slots_[at] = static_cast<std::uint32_t>(values_.size());
    if (2 * values_.size() > slots_.size()) grow();
    return static_cast<std::uint32_t>(values_.size() - 1);
  }
  std::uint32_t size() const { return static_cast<std::uint32_t>(values_.size()); }
  /// The number here of value `v` of `other`.
  std::uint32_t number_of(const Values& other, std::uint32_t v) {
    const Value& o = other.values_[v];
    return number(o.raw, o.type, o.place);
  }
  /// Each value's rank in key order, values of equal keys sharing one; `count` gets how many.
  std::vector<std::uint32_t> ranks(const std::vector<store::Record>& records, ColumnOf& column,
                                   std::uint32_t& count) const;

 private:
  struct Value {
    std::string_view raw;
    std::uint64_t hash;
    char type;
    std::uint32_t place;  ///< of its first record
  };
  std::size_t mask() const { return slots_.size() - 1; }
  void grow() {
    slots_.assign(2 * slots_.size(), 0);
    for (std::uint32_t v = 0; v < values_.size(); ++v) {
      std::size_t at = values_[v].hash & mask();
      while (slots_[at] != 0) at = (at + 1) & mask();
      slots_[at] = v + 1;
    }
  }
  std::vector<std::uint32_t> slots_ = std::vector<std::uint32_t>(64, 0);  // value number + 1
  std::vector<Value> values_;
};

std::vector<std::uint32_t> Values::ranks(const std::vector<store::Record>& records, ColumnOf& column,
                                         std::uint32_t& count) const {
  std::vector<std::pair<std::string, std::uint32_t>> keyed(values_.size());
  for (std::uint32_t v = 0; v < values_.size(); ++v) {
    const store::Record& r = records[values_[v].place];
    append_key(keyed[v].first, r, column(r.schema()));
    keyed[v].second = v;
  }
  std::sort(keyed.begin(), keyed.end());
  std::vector<std::uint32_t> rank(values_.size());
  count = 0;
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    if (i > 0 && keyed[i].first != keyed[i - 1].first) ++count;
    rank[keyed[i].second] = count;
  }
  if (!keyed.empty()) ++count;
  return rank;
}

/// Each key field of the kept records: each record's value as its rank among the field's distinct
/// values in key order. A record is read once for all its fields; a key is made only once for
/// each distinct stored value.
struct Ranks {
  std::vector<std::uint32_t> of;  ///< of each kept record
  std::uint32_t count = 0;        ///< distinct ranks
};

std::vector<Ranks> ranks_of(const std::vector<store::Record>& records,
                            const std::vector<std::uint32_t>& places, const Names& fields) {
  // Runs of records are numbered side by side, each run with values of its own, which are then
  // numbered once more over all runs.
  constexpr std::size_t run = 4096;
  const std::size_t n = places.size(), runs = (n + run - 1) / run;
  std::vector<Ranks> out(fields.size());
  for (auto& r : out) r.of.resize(n);
  std::vector<std::vector<Values>> local(runs, std::vector<Values>(fields.size()));
  store::side_by_side(runs, 4, [&](std::size_t r) {
    std::vector<ColumnOf> columns(fields.begin(), fields.end());
    for (std::size_t k = r * run; k < std::min(n, (r + 1) * run); ++k) {
      const store::Record& rec = records[places[k]];
      for (std::size_t f = 0; f < fields.size(); ++f) {
        int c = columns[f](rec.schema());
        out[f].of[k] =
            local[r][f].number(rec.raw(c), static_cast<char>(rec.schema().fields()[c].type), places[k]);
      }
    }
  });
  for (std::size_t f = 0; f < fields.size(); ++f) {
    Values all;
    for (std::size_t r = 0; r < runs; ++r) {
      std::vector<std::uint32_t> to_all(local[r][f].size());
      for (std::uint32_t v = 0; v < to_all.size(); ++v) to_all[v] = all.number_of(local[r][f], v);
      for (std::size_t k = r * run; k < std::min(n, (r + 1) * run); ++k) out[f].of[k] = to_all[out[f].of[k]];
    }
    ColumnOf column(fields[f]);
    std::vector<std::uint32_t> rank = all.ranks(records, column, out[f].count);
    for (auto& v : out[f].of) v = rank[v];
  }
  return out;
}

}  // namespace

Groups::Groups(const std::vector<store::Record>& records, Names fields,
               const std::function<bool(std::size_t)>& keep) {
  std::vector<std::uint32_t> places;
  places.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i)
    if (!keep || keep(i)) places.push_back(static_cast<std::uint32_t>(i));
  std::vector<Ranks> ranks = ranks_of(records, places, fields);
  int bits = 0;
  for (const auto& r : ranks) bits += std::bit_width(r.count);
  // The kept records in key order, ties in list order: by one number when the ranks fit in it.
  const std::size_t n = places.size();
  std::vector<std::uint32_t> sorted(n);
  std::iota(sorted.begin(), sorted.end(), 0);
  auto same = [&](std::uint32_t a, std::uint32_t b) {
    for (const auto& r : ranks)
      if (r.of[a] != r.of[b]) return false;
    return true;
  };
  if (bits <= 64) {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed(n);
    for (std::uint32_t k = 0; k < n; ++k) {
      std::uint64_t key = 0;
      for (const auto& r : ranks) key = (key << std::bit_width(r.count)) | r.of[k];
      keyed[k] = {key, k};
    }
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < n; ++i) sorted[i] = keyed[i].second;
  } else {
    std::sort(sorted.begin(), sorted.end(), [&](std::uint32_t a, std::uint32_t b) {
      for (const auto& r : ranks)
        if (r.of[a] != r.of[b]) return r.of[a] < r.of[b];
      return a < b;
    });
  }
  // Runs of equal ranks are the groups.
  group_of_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (i == 0 || !same(sorted[i], sorted[i - 1])) first_.push_back(places[sorted[i]]);
    group_of_[sorted[i]] = static_cast<std::uint32_t>(first_.size() - 1);
  }
  kept_ = std::move(places);
}

std::vector<store::Record> records_of(const std::vector<store::Row>& rows) {
  std::vector<store::Record> out;
  out.reserve(rows.size());
  for (const auto& r : rows) out.push_back(r.record());
  return out;
}

store::FieldSpec like(std::string_view field, const store::Schema* source,
                      const std::vector<store::FieldSpec>& defaults) {
  if (source) {
    int c = source->find(field);
    if (c >= 0) return source->fields()[c];
  }
  for (const auto& f : defaults)
    if (f.name == field) return f;
  return {std::string(field), store::Type::text, 10, 0};
}

store::FieldSpec m3(std::string name) { return {std::move(name), store::Type::number, 10, 2}; }
store::FieldSpec tally(std::string name) { return {std::move(name), store::Type::number, 6, 0}; }

Carry::Carry(Names fields, const store::Result& into)
    : fields_(std::move(fields)), to_(into.schema()), blank_(store::Row(into.schema_ptr()).bytes()) {}

Carry::Plan Carry::plan_for(const Names& fields, const store::Schema& from, const store::Schema& to) {
  Plan p{.from = &from};
  for (auto f : fields) {
    int src = from.find(f);
    if (src < 0) continue;
    int dst = to.column(f, to.origin());
    const auto& a = from.fields()[src];
    const auto& b = to.fields()[dst];
    bool raw = a.type == b.type && a.length == b.length && a.decimals == b.decimals &&
               a.type != store::Type::memo && a.type != store::Type::object;
    if (!raw) {
      p.by_value.emplace_back(src, dst);
    } else if (!p.copies.empty() && p.copies.back().from + p.copies.back().length == a.offset &&
               p.copies.back().to + p.copies.back().length == b.offset) {
      p.copies.back().length += a.length;
    } else {
      p.copies.push_back({a.offset, b.offset, a.length});
    }
  }
  return p;
}

const Carry::Plan& Carry::plan(const store::Schema& from) {
  if (last_ < plans_.size() && plans_[last_].from == &from) return plans_[last_];
  for (last_ = 0; last_ < plans_.size(); ++last_)
    if (plans_[last_].from == &from) return plans_[last_];
  return plans_.emplace_back(plan_for(fields_, from, to_));
}

namespace {

/// A number right-aligned in its field, as the table store writes it, without building texts:
/// the digits are written from the right, the point among them.
void put_number(char* bytes, const store::FieldDef& f, const text::Decimal& d) {
  std::int64_t u = d.units_at(f.decimals);
  std::uint64_t a = u < 0 ? static_cast<std::uint64_t>(-(u + 1)) + 1 : static_cast<std::uint64_t>(u);
  char buffer[32];
  char* const end = buffer + sizeof buffer;
  char* at = end;
  for (int i = 0; i < f.decimals; ++i, a /= 10) *--at = static_cast<char>('0' + a % 10);
  if (f.decimals > 0) *--at = '.';
  do *--at = static_cast<char>('0' + a % 10);
  while (a /= 10);
  if (u < 0) *--at = '-';
  auto n = static_cast<int>(end - at);
  if (n > f.length)
    throw text::Failure(text::Fault::value_too_wide, fmt::format("{} 필드에 들어가지 않는 값입니다", f.name));
  char* field = bytes + f.offset;
  std::fill(field, field + f.length - n, ' ');
  std::copy(at, end, field + f.length - n);
}

}  // namespace

void Carry::copy(char* bytes, const Plan& plan, const store::Record& from) {
  const char* record = from.bytes().data();
  for (const auto& c : plan.copies)
    std::memcpy(bytes + c.to, record + c.from, static_cast<std::size_t>(c.length));
}

void Carry::set_by_value(store::Row& row, const Plan& plan, const store::Record& from) {
  for (auto [src, dst] : plan.by_value) row.set_value(dst, from.value(src));
}

void Carry::rows(store::Result& into, const std::vector<store::Record>& records, const Groups& groups,
                 const std::vector<Figure>& figures) {
  // Rows are made side by side in runs of groups, each run into its own places, each worker with
  // its own plans.
  constexpr std::size_t run = 2048;
  const std::size_t n = groups.size(), base = into.size(), runs = (n + run - 1) / run;
  into.rows().resize(base + n);
  store::side_by_side(runs, 4, [&](std::size_t r) {
    Carry mine(fields_, to_, blank_);
    mine.make(into, base, records, groups, figures, r * run, std::min(n, (r + 1) * run));
  });
}

void Carry::make(store::Result& into, std::size_t base, const std::vector<store::Record>& records,
                 const Groups& groups, const std::vector<Figure>& figures, std::size_t first,
                 std::size_t end) {
  // The first tickets lie all over the month, and waiting for each in turn is most of the time:
  // their views are asked for well ahead, their bytes once the views are in.
  constexpr std::size_t ahead = 8;
  for (std::size_t g = first; g < end; ++g) {
    if (g + 2 * ahead < end) __builtin_prefetch(&records[groups.first(g + 2 * ahead)]);
    if (g + ahead < end) {
      std::string_view next = records[groups.first(g + ahead)].bytes();
      for (std::size_t line = 0; line < next.size(); line += 64) __builtin_prefetch(next.data() + line);
    }
    const store::Record& from = records[groups.first(g)];
    const Plan& p = plan(from.schema());
    std::string bytes = blank_;
    copy(bytes.data(), p, from);
    for (const auto& f : figures) put_number(bytes.data(), to_.fields()[f.column], f.of[g]);
    store::Row& row = into.rows()[base + g];
    row = store::Row(into.schema_ptr(), std::move(bytes), static_cast<store::RecNo>(base + g + 1));
    set_by_value(row, p, from);
  }
}

void carry(store::Row& to, const store::Record& from, const Names& fields) {
  Carry::Plan p = Carry::plan_for(fields, from.schema(), to.schema());
  std::string bytes = to.bytes();
  Carry::copy(bytes.data(), p, from);
  to = store::Row(to.schema_ptr(), std::move(bytes), to.recno());
  Carry::set_by_value(to, p, from);
}

int column(const store::Result& result, std::string_view field) {
  return result.schema().column(field, result.schema().origin());
}

}  // namespace common::build
