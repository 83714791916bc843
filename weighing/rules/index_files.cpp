/*
 * Pairs each key expression with a function that computes the key from a row, and writes sorted
 * entries to an index file. Expression, function and length must describe the same key, because
 * the file states the first while its entries come from the second.
 */
#include "weighing/rules/index_files.h"

#include <fmt/format.h>

#include "platform/store/index_file.h"
#include "platform/text/cp949.h"
#include "weighing/rules/mdesign.h"

namespace weighing {

IndexKey text_key(const store::Schema& schema, const std::vector<std::string>& fields) {
  IndexKey out;
  std::vector<store::KeyFn> parts;
  for (const auto& f : fields) {
    out.expression += (out.expression.empty() ? "" : "+") + f;
    // Lengths add up over the fields: a 4-byte field and a 6-byte field make a key of 10.
    out.length += schema.fields()[schema.column(f, schema.origin())].length;
    parts.push_back(store::key::text(f));
  }
  out.key = store::key::joined(std::move(parts));
  return out;
}

// Numeric keys are eight bytes long, whatever the field's own width.
IndexKey number_key(const std::string& field) { return {field, store::key::number(field), 8, true}; }

IndexKey record_number_key() {
  return {"RECNO()", [](const store::Row& r) { return store::numeric_key(text::Decimal(r.recno())); }, 8,
          true};
}

IndexKey designation_key() {
  return {"GMAX+STR(HCGD,3)+STR(SLMP,2)",
          [](const store::Row& r) {
            // Size "25", strength 240 and slump 12 make "2524012": 2 + 3 + 2 bytes, the length
            // given below.
            std::string key = text::fit_bytes(r.raw(r.schema().find(mdesign::GMAX.name)), 2) +
                              fmt::format("{:>3}{:>2}", r.get(mdesign::HCGD), r.get(mdesign::SLMP));
            return text::fit_bytes(key, 7);  // a strength or slump beyond its places keeps the width
          },
          7};
}

void write_index_file(const std::filesystem::path& file, const store::Table& table, const IndexKey& key) {
  store::IndexTag tag{.expression = key.expression, .numeric = key.numeric, .key_length = key.length};
  // Entries follow the key function over the table's current rows; the expression text plays no
  // part in the sorting.
  tag.entries = store::Order(table.rows(), key.key).index_entries();
  store::write_idx(file, tag);
}

}  // namespace weighing
