#include "platform/store/structural_index.h"

#include <algorithm>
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

/// `rows` are the rows themselves or the table to read them from.
template <class Rows>
IndexTag tag_of(const Rows& rows, const Schema& schema, const TagSpec& spec) {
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
  // Many orders of a large table are sorted side by side, each in a worker of its own; the call
  // returns when all are written, so its caller never sees them. A table of modest size is read
  // once for all of them; a larger one (years of tickets) is read through by each order, so that
  // only the keys of the orders being sorted are held, and fewer are sorted at once the larger it is.
  constexpr std::size_t held_at_most = 64 << 20, keys_at_most = 96 << 20, bytes_a_key = 100;
  const std::size_t count = table.count(), bytes = count * table.schema()->record_length();
  std::vector<Row> rows;
  if (bytes <= held_at_most) rows = table.rows();
  std::vector<std::exception_ptr> failed(indexes.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < indexes.size();) {
      try {
        const TagSpec& order = indexes[i].order;
        write_idx(indexes[i].file, bytes <= held_at_most ? tag_of(rows, *table.schema(), order)
                                                         : tag_of(table, *table.schema(), order));
      } catch (...) {
        failed[i] = std::current_exception();
      }
    }
  };
  std::size_t at_once =
      std::max<std::size_t>(1, keys_at_most / std::max<std::size_t>(1, count * bytes_a_key));
  std::size_t workers = count < 10'000 ? 1 : std::min({indexes.size(), std::size_t{3}, at_once});
  {
    std::vector<std::jthread> pool;
    for (std::size_t w = 1; w < workers; ++w) pool.emplace_back(work);
    work();
  }
  for (const auto& f : failed)
    if (f) std::rethrow_exception(f);
}

}  // namespace store
