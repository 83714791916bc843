/*
 * Holds a table's column layout and finds columns by name without regard to ASCII case. The
 * constructor takes fields whose offsets are already set and derives the name map and record
 * length from them, while from_specs first works the offsets out from the widths. No method
 * changes a Schema once it is built.
 */
#include "platform/store/schema.h"

#include "platform/text/failure.h"

namespace store {
namespace {
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int fixed_length(Type t, int asked) {
  switch (t) {
    case Type::date:
    case Type::datetime:
    case Type::currency:
    case Type::binary_double:
      return 8;
    case Type::logical:
      return 1;
    case Type::memo:
    case Type::object:
    case Type::integer:
      return 4;
    default:
      return asked;
  }
}
}  // namespace

std::size_t Schema::Caseless::operator()(std::string_view s) const {
  // Hashes the folded letters because the equality below folds them too: without that, "t_code"
  // and "T_CODE" would count as equal yet land in different buckets.
  std::size_t h = 1469598103934665603ull;
  for (char c : s) h = (h ^ static_cast<unsigned char>(upper(c))) * 1099511628211ull;
  return h;
}

bool Schema::Caseless::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

Schema::Schema(std::vector<FieldDef> fields, std::string origin)
    : fields_(std::move(fields)), origin_(std::move(origin)) {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // When two fields share a name, emplace keeps the first, so find gives the lower column.
    by_name_.emplace(fields_[i].name, static_cast<int>(i));
    record_length_ = std::max(record_length_, fields_[i].offset + fields_[i].length);
  }
}

std::shared_ptr<const Schema> Schema::from_specs(const std::vector<FieldSpec>& specs) {
  std::vector<FieldDef> defs;
  // Starts past the delete mark: a date and then a text of 10 get offsets 1 and 9, and the record
  // length comes to 19.
  int offset = 1;
  for (const auto& s : specs) {
    FieldDef d;
    static_cast<FieldSpec&>(d) = s;
    d.length = fixed_length(s.type, s.length);
    d.offset = offset;
    if (s.type == Type::memo || s.type == Type::object) d.flags = 0x04;  // binary: no code page translation
    offset += d.length;
    defs.push_back(std::move(d));
  }
  return std::make_shared<const Schema>(std::move(defs));
}

int Schema::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? -1 : it->second;
}

int Schema::column(std::string_view name, std::string_view table) const {
  int c = find(name);
  if (c < 0)
    throw text::Failure(text::Fault::field_missing,
                        "필드가 없습니다: " + std::string(name) + " (" + std::string(table) + ")");
  return c;
}

bool Schema::has_memo() const {
  for (const auto& f : fields_)
    if (f.type == Type::memo || f.type == Type::object) return true;
  return false;
}

}  // namespace store
