#include "common/rules/report_build.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/store/index_file.h"
#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace common::build {

store::KeyFn by(std::initializer_list<std::string_view> fields) {
  // The rows of a day file share its structure: their columns are looked up once per file.
  return [names = std::vector<std::string>(fields.begin(), fields.end()),
          schema = (const store::Schema*)nullptr, columns = std::vector<int>()](const store::Row& r) mutable {
    if (schema != &r.schema()) {
      schema = &r.schema();
      columns.clear();
      for (const auto& name : names) columns.push_back(r.schema().column(name, r.schema().origin()));
    }
    std::string key;
    key.reserve(96);
    for (int c : columns) {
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
    return key;
  };
}

std::vector<Group> groups_of(const Keyed& keyed) {
  std::unordered_map<std::string_view, std::size_t> at;  // a group's place by its key
  std::vector<Group> out;
  for (const auto& [key, row] : keyed) {
    auto [it, fresh] = at.try_emplace(key, out.size());
    if (fresh) out.emplace_back(key, std::vector<const store::Row*>());
    out[it->second].second.push_back(row);
  }
  std::sort(out.begin(), out.end(), [](const Group& a, const Group& b) { return a.first < b.first; });
  return out;
}

store::FieldSpec like(std::string_view field, const std::vector<store::Row>& source,
                      const std::vector<store::FieldSpec>& defaults) {
  if (!source.empty()) {
    int c = source.front().schema().find(field);
    if (c >= 0) return source.front().schema().fields()[c];
  }
  for (const auto& f : defaults)
    if (f.name == field) return f;
  return {std::string(field), store::Type::text, 10, 0};
}

store::FieldSpec m3(std::string name) { return {std::move(name), store::Type::number, 10, 2}; }
store::FieldSpec tally(std::string name) { return {std::move(name), store::Type::number, 6, 0}; }

const std::vector<Carry::Step>& Carry::plan(const store::Row& to, const store::Row& from) {
  if (to_ != &to.schema()) plans_.clear();
  to_ = &to.schema();
  auto [it, made] = plans_.try_emplace(&from.schema());
  if (!made) return it->second;
  for (auto f : fields_) {
    int src = from.schema().find(f);
    if (src < 0) continue;
    int dst = to.schema().column(f, to.schema().origin());
    const auto& a = from.schema().fields()[src];
    const auto& b = to.schema().fields()[dst];
    bool raw = a.type == b.type && a.length == b.length && a.decimals == b.decimals &&
               a.type != store::Type::memo && a.type != store::Type::object;
    it->second.push_back({src, dst, raw});
  }
  return it->second;
}

namespace {

/// A number right-aligned in its field, as the table store writes it, without building texts:
/// the digits are written from the right, the point among them.
void put_number(std::string& bytes, const store::FieldDef& f, const text::Decimal& d) {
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
  char* field = bytes.data() + f.offset;
  std::fill(field, field + f.length - n, ' ');
  std::copy(at, end, field + f.length - n);
}

}  // namespace

void Carry::operator()(store::Row& to, const store::Row& from,
                       std::initializer_list<std::pair<int, text::Decimal>> figures) {
  std::string bytes = to.bytes();
  for (const auto& s : plan(to, from)) {
    if (s.raw) {
      const auto& f = to.schema().fields()[s.to];
      bytes.replace(f.offset, f.length, from.raw(s.from));
      continue;
    }
    to = store::Row(to.schema_ptr(), bytes, to.recno());
    to.set_value(s.to, from.value(s.from));
    bytes = to.bytes();
  }
  for (const auto& [c, value] : figures) put_number(bytes, to.schema().fields()[c], value);
  to = store::Row(to.schema_ptr(), std::move(bytes), to.recno());
}

int column(const store::Result& result, std::string_view field) {
  return result.schema().column(field, result.schema().origin());
}

}  // namespace common::build
