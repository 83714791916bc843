#include "platform/store/structural_index.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "platform/store/index_file.h"
#include "platform/store/order.h"
#include "platform/store/side_by_side.h"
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

/// Places 0 to n - 1 in the order of their keys, `width` bytes each side by side in `keys`, ties
/// in their own order. Most fields of a large table hold few distinct values, so the distinct
/// keys are found and sorted, and the places are then counted into them.
std::vector<std::uint32_t> key_order(std::string_view keys, std::size_t width) {
  const std::size_t n = width ? keys.size() / width : 0;
  auto key = [&](std::size_t i) { return keys.substr(i * width, width); };
  std::unordered_map<std::string_view, std::uint32_t> distinct;
  std::vector<std::uint32_t> group(n), first;  // each place's group; each group's first place
  for (std::size_t i = 0; i < n; ++i) {
    auto [it, fresh] = distinct.try_emplace(key(i), static_cast<std::uint32_t>(first.size()));
    if (fresh) first.push_back(static_cast<std::uint32_t>(i));
    group[i] = it->second;
  }
  std::vector<std::uint32_t> by_key(first.size());
  for (std::size_t g = 0; g < by_key.size(); ++g) by_key[g] = static_cast<std::uint32_t>(g);
  std::sort(by_key.begin(), by_key.end(),
            [&](std::uint32_t a, std::uint32_t b) { return key(first[a]) < key(first[b]); });
  std::vector<std::uint32_t> start(first.size() + 1, 0), rank(first.size());
  for (std::size_t r = 0; r < by_key.size(); ++r) rank[by_key[r]] = static_cast<std::uint32_t>(r);
  for (std::uint32_t g : group) ++start[rank[g] + 1];
  for (std::size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
  std::vector<std::uint32_t> out(n);
  for (std::size_t i = 0; i < n; ++i) out[start[rank[group[i]]]++] = static_cast<std::uint32_t>(i);
  return out;
}

void each_of(const std::vector<Row>& rows, const std::function<void(const Record&)>& take) {
  for (const auto& r : rows) take(r.record());
}
void each_of(const Table& table, const std::function<void(const Record&)>& take) { table.each_record(take); }

/// The keys of field `f` (column `column`) of `rows`, the rows themselves or the table to read them
/// from, in key order, ties by record number.
template <class Rows>
std::vector<IndexEntry> sorted_entries(const Rows& rows, int column, bool text, std::size_t width) {
  std::string keys;
  std::vector<RecNo> recnos;
  each_of(rows, [&](const Record& r) {
    std::string made = text ? std::string() : key::of_record(r, column);
    std::string_view k = text ? r.raw(column) : std::string_view(made);
    keys.append(k.substr(0, width));
    keys.append(width - std::min(k.size(), width), ' ');
    recnos.push_back(r.recno());
  });
  std::vector<IndexEntry> out;
  out.reserve(recnos.size());
  for (std::uint32_t i : key_order(keys, width)) out.push_back({keys.substr(i * width, width), recnos[i]});
  return out;
}

/// `rows` are the rows themselves or the table to read them from.
template <class Rows>
IndexTag tag_of(const Rows& rows, const Schema& schema, const TagSpec& spec) {
  int column = schema.column(spec.field, schema.origin());
  const FieldDef& f = schema.fields()[column];
  bool text = f.type != Type::datetime && f.type != Type::date && f.type != Type::number &&
              f.type != Type::floating && f.type != Type::integer;
  IndexTag tag{.name = spec.name, .expression = f.name, .numeric = !text, .key_length = text ? f.length : 8};
  tag.entries = sorted_entries(rows, column, text, static_cast<std::size_t>(tag.key_length));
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
  std::size_t at_once =
      std::max<std::size_t>(1, keys_at_most / std::max<std::size_t>(1, count * bytes_a_key));
  std::size_t workers = count < 10'000 ? 1 : std::min({indexes.size(), std::size_t{3}, at_once});
  side_by_side(indexes.size(), workers, [&](std::size_t i) {
    const TagSpec& order = indexes[i].order;
    write_idx(indexes[i].file, bytes <= held_at_most ? tag_of(rows, *table.schema(), order)
                                                     : tag_of(table, *table.schema(), order));
  });
}

}  // namespace store
