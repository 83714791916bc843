#include "common/rules/report_build.h"

#include "platform/store/index_file.h"
#include "platform/text/cp949.h"

namespace common::build {

store::KeyFn by(std::initializer_list<std::string_view> fields) {
  return [names = std::vector<std::string>(fields.begin(), fields.end())](const store::Row& r) {
    std::string key;
    for (const auto& name : names) {
      int c = r.schema().column(name, r.schema().origin());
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

void carry(store::Row& to, const store::Row& from, const Names& fields) {
  for (auto f : fields) {
    int src = from.schema().find(f);
    if (src >= 0) to.set_value(to.schema().column(f, to.schema().origin()), from.value(src));
  }
}

}  // namespace common::build
