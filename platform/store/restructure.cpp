/*
 * Rebuilds a table under a new field list, or only counts what that would lose. Both uses run the
 * same build(), which makes a new row for each old one and passes the values through carry(), so
 * the losses reported match what a rebuild does. For a real rebuild the pending memos are then
 * written to a copy of the memo file, their block numbers go into the rows, and the memo file and
 * the table are moved into place in that order.
 */
#include "platform/store/restructure.h"

#include "platform/store/dbf_header.h"
#include "platform/store/file.h"
#include "platform/store/memo.h"
#include "platform/store/save.h"
#include "platform/store/table.h"
#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace store {
namespace fs = std::filesystem;
using text::Failure;
using text::Fault;

namespace {

bool is_number(Type t) {
  return t == Type::number || t == Type::floating || t == Type::integer || t == Type::currency;
}
bool is_memo(Type t) { return t == Type::memo || t == Type::object; }

/// Puts the old value into the new field; false when it had to be cut or left blank.
bool carry(const Row& old, int from, Row& row, int to) {
  const auto& target = row.schema().fields()[to];
  const auto& source = old.schema().fields()[from];
  try {
    // Memo and object do not convert into each other: set_value() then throws, and the handler
    // below turns that into a loss. An old value that is damaged ends the same way.
    if (is_memo(target.type) && is_memo(source.type)) {
      row.set_value(to, old.value(from));
      return true;
    }
    if (target.type == Type::text) {
      std::string text = is_memo(source.type) ? std::get<Memo>(old.value(from)).text : old.text(from);
      row.set_value(to, text);
      // The text is already stored, cut if need be; the width is compared in CP949 bytes, the unit
      // of the field length, and not in characters.
      return text::cp949_width(text) <= static_cast<std::size_t>(target.length);
    }
    if (is_number(target.type)) {
      std::string text = old.text(from);
      auto d = text::Decimal::parse(text);
      // A blank source is no loss, while characters that are not a number are.
      if (!d) return text::trim(text).empty();
      row.set_value(to, d->rounded(target.decimals));
      // Rounding counts as a loss: 12.347 carried into two decimals is stored as 12.35 and returns
      // false, while 12.3 returns true.
      return d->rounded(target.decimals) == *d;
    }
    row.set_value(to, old.value(from));
    return true;
  } catch (const Failure&) {
    return false;  // too wide or not convertible: the field stays blank
  }
}

// Judges by the record's bytes alone, so a memo counts by its block number and the memo file is
// not read.
bool has_data(const Row& r, int c) {
  const auto& f = r.schema().fields()[c];
  std::string_view raw = r.raw(c);
  // Binary fields are blank when they hold zero bytes or spaces. The set is given with its length
  // because a plain literal would end at its leading zero.
  if (is_memo(f.type) || f.type == Type::datetime || f.type == Type::integer || f.type == Type::currency)
    return raw.find_first_not_of(std::string_view("\0 ", 2)) != std::string_view::npos;
  // A stored F reads the same as a blank logical field, so dropping it loses nothing.
  return !text::trim(raw).empty() && !(f.type == Type::logical && raw == "F");
}

struct Built {
  std::vector<Row> rows;
  Losses losses;
};

Built build(const Table& old, const std::vector<NewField>& fields,
            const std::shared_ptr<const Schema>& schema, const std::shared_ptr<const MemoFile>& memo) {
  Built out;
  const Schema& from_schema = *old.schema();
  // For each new field, the index of the old column that feeds it, or -1 for a field that starts
  // blank.
  std::vector<int> sources;
  sources.reserve(fields.size());
  for (const auto& f : fields)
    sources.push_back(f.from ? from_schema.column(*f.from, from_schema.origin()) : -1);
  std::vector<bool> taken(from_schema.fields().size(), false);
  for (int s : sources)
    if (s >= 0) taken[s] = true;
  for (const auto& r : old.rows()) {
    // The new row starts blank and keeps the old record number and delete mark; only fields with a
    // source are filled.
    Row row(schema, {}, r.recno(), memo);
    row.set_deleted(r.deleted());
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (sources[i] >= 0 && !carry(r, sources[i], row, static_cast<int>(i)))
        ++out.losses.cut[fields[i].spec.name];
    // A dropped field is reported once, at the first record with data in it. One that is blank in
    // every record is not reported.
    for (std::size_t c = 0; c < taken.size(); ++c) {
      const std::string& name = from_schema.fields()[c].name;
      bool listed =
          std::find(out.losses.dropped.begin(), out.losses.dropped.end(), name) != out.losses.dropped.end();
      if (!taken[c] && !listed && has_data(r, static_cast<int>(c))) out.losses.dropped.push_back(name);
    }
    out.rows.push_back(std::move(row));
  }
  return out;
}

std::vector<FieldSpec> specs_of(const std::vector<NewField>& fields) {
  std::vector<FieldSpec> specs;
  specs.reserve(fields.size());
  for (const auto& f : fields) specs.push_back(f.spec);
  return specs;
}

}  // namespace

Losses restructure_losses(const fs::path& path, const std::vector<NewField>& fields) {
  return restructure_losses(*Table::open(path), fields);
}

Losses restructure_losses(const Table& table, const std::vector<NewField>& fields) {
  DbfHeader h = DbfHeader::build(specs_of(fields), table.path().string());
  // No memo file is needed for counting: carried memos stay pending in rows that are discarded
  // here.
  return build(table, fields, h.schema, nullptr).losses;
}

void restructure(const fs::path& path, const std::vector<NewField>& fields) {
  // The temporary returned by open() lives until the inner call returns, so the table stays held
  // throughout.
  restructure(*Table::open(path, Mode::exclusive), fields);
}

void restructure(const Table& held, const std::vector<NewField>& fields) {
  if (held.mode() != Mode::exclusive)
    throw Failure(Fault::file_in_use,
                  "구조를 바꾸려면 테이블을 단독으로 열어야 합니다: " + held.path().string());
  const Table* old = &held;
  const fs::path& path = held.path();
  DbfHeader h = DbfHeader::build(specs_of(fields), path.string());
  bool memos = h.schema->has_memo();
  fs::path memo_path = MemoFile::beside_table(path, MemoFile::Kind::blocks_with_headers);
  // The new memo file starts as a copy of the old one, so memos keep their blocks and the old
  // table still reads right should the move of the table itself not happen.
  fs::path memo_built = beside(memo_path);
  // When the new structure has no memo field, no memo file is built and one already beside the
  // table is left as it is.
  if (memos) {
    std::string base = fs::exists(memo_path) ? File(memo_path, false).read(0, fs::file_size(memo_path))
                                             : MemoFile::empty_file();
    replace_file(memo_built, base);
  }
  auto memo =
      memos ? MemoFile::open(memo_built, MemoFile::Kind::blocks_with_headers, true, Io::system()) : nullptr;
  Built built = build(*old, fields, h.schema, memo);
  std::string bytes = h.with_count(static_cast<std::uint32_t>(built.rows.size()));
  for (auto& r : built.rows) {
    // Iterates over a copy because set_memo_block() erases the entry from the row's own map. An
    // empty memo takes block 0 and writes nothing. The row's bytes may be appended only after this
    // loop, once they hold the new block numbers.
    for (const auto& [column, value] : std::map<int, std::string>(r.pending_memos()))
      r.set_memo_block(column,
                       value.empty() ? 0 : memo->write(value, h.schema->fields()[column].type == Type::memo));
    bytes += r.bytes();
  }
  bytes += '\x1A';
  memo.reset();
  // The memo file goes first: in the other order, a stop between the two moves would leave a new
  // table naming blocks that the old memo file lacks.
  if (memos) move_in(memo_built, memo_path, true);
  replace_file(path, bytes);  // still held: nobody opens the old table between the two
}

}  // namespace store
