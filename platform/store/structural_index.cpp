#include "platform/store/structural_index.h"

#include "platform/store/index_file.h"
#include "platform/store/order.h"
#include "platform/store/table.h"

namespace store {
namespace fs = std::filesystem;

fs::path structural_index_path(const fs::path& table) {
  std::string ext = table.extension().string();
  bool lower = ext.size() > 1 && std::islower(static_cast<unsigned char>(ext[1]));
  fs::path p = table;
  return p.replace_extension(lower ? ".cdx" : ".CDX");
}

namespace {

IndexTag tag_of(const std::vector<Row>& rows, const Schema& schema, const TagSpec& spec) {
  const FieldDef& f = schema.fields()[schema.column(spec.field, schema.origin())];
  IndexTag tag{.name = spec.name, .expression = f.name};
  KeyFn key;
  if (f.type == Type::datetime) {
    key = key::datetime(f.name);
    tag.numeric = true;
    tag.key_length = 8;
  } else if (f.type == Type::date) {
    key = key::date(f.name);
    tag.numeric = true;
    tag.key_length = 8;
  } else if (f.type == Type::number || f.type == Type::floating || f.type == Type::integer) {
    key = key::number(f.name);
    tag.numeric = true;
    tag.key_length = 8;
  } else {
    key = key::text(f.name);
    tag.key_length = f.length;
  }
  tag.entries = Order(rows, key).index_entries();
  return tag;
}

}  // namespace

void write_structural_index(const Table& table, const std::vector<TagSpec>& tags) {
  std::vector<Row> rows = table.rows();
  std::vector<IndexTag> out;
  for (const auto& spec : tags) out.push_back(tag_of(rows, *table.schema(), spec));
  write_cdx(structural_index_path(table.path()), out);
}

void write_standalone_index(const Table& table, const StandaloneIndex& index) {
  write_idx(index.file, tag_of(table.rows(), *table.schema(), index.order));
}

}  // namespace store
