#include "platform/store/structural_index.h"

#include <atomic>
#include <exception>
#include <thread>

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
  bool text = f.type != Type::datetime && f.type != Type::date && f.type != Type::number &&
              f.type != Type::floating && f.type != Type::integer;
  IndexTag tag{.name = spec.name, .expression = f.name, .numeric = !text, .key_length = text ? f.length : 8};
  tag.entries = Order(rows, key::of_field(f)).index_entries();
  return tag;
}

}  // namespace

void write_structural_index(const Table& table, const std::vector<TagSpec>& tags) {
  std::vector<Row> rows = table.rows();
  std::vector<IndexTag> out;
  out.reserve(tags.size());
  for (const auto& spec : tags) out.push_back(tag_of(rows, *table.schema(), spec));
  write_cdx(structural_index_path(table.path()), out);
}

void write_standalone_indexes(const Table& table, const std::vector<StandaloneIndex>& indexes) {
  if (indexes.empty()) return;
  std::vector<Row> rows = table.rows();
  // Many orders of a large table are sorted side by side, each in a worker of its own that only
  // reads the one snapshot; the call returns when all are written, so its caller never sees them.
  std::vector<std::exception_ptr> failed(indexes.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < indexes.size();) {
      try {
        write_idx(indexes[i].file, tag_of(rows, *table.schema(), indexes[i].order));
      } catch (...) {
        failed[i] = std::current_exception();
      }
    }
  };
  std::size_t workers = rows.size() < 10'000 ? 1 : std::min<std::size_t>(indexes.size(), 3);
  {
    std::vector<std::jthread> pool;
    for (std::size_t w = 1; w < workers; ++w) pool.emplace_back(work);
    work();
  }
  for (const auto& f : failed)
    if (f) std::rethrow_exception(f);
}

}  // namespace store
