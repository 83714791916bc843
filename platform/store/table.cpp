/*
 * Reads and writes the fixed-length records of one table file, each found by its number, under
 * locks on ranges of that file. Small changes are written in place under a lock and, once it is
 * released, the index files are rebuilt from a new snapshot. Emptying, packing or refilling the
 * table instead builds a new file, moves it over the name and reopens it, which needs a table
 * opened exclusively. The methods ending in _held take no lock and rely on the one their caller
 * holds.
 */
#include "platform/store/table.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/store/memo.h"
#include "platform/store/save.h"
#include "platform/text/failure.h"

namespace store {
namespace fs = std::filesystem;
using text::Failure;
using text::Fault;

namespace {

constexpr char end_of_file = '\x1A';

/// The size is taken after the header: an append grows the file before it raises the count.
DbfHeader read_header(const File& f) {
  std::string fixed = f.read(0, DbfHeader::fixed_part);
  // Bytes 8 and 9 give the header's length, low byte first: 0x61 0x01 is 353. When the file is too
  // short to hold them the length is 0, and parse gets just the bytes that were read.
  std::size_t length =
      fixed.size() >= 10 ? static_cast<unsigned char>(fixed[8]) | (static_cast<unsigned char>(fixed[9]) << 8)
                         : 0;
  std::string whole = length > fixed.size() ? f.read(0, length) : fixed;
  return DbfHeader::parse(whole, f.size(), f.path());
}

MemoFile::Kind memo_kind(const DbfHeader& h) {
  return h.memo_with_block_headers() ? MemoFile::Kind::blocks_with_headers : MemoFile::Kind::plain_blocks;
}

}  // namespace

Table::Table(File file, DbfHeader header, Mode mode, std::shared_ptr<const MemoFile> memo, fs::path memo_path)
    : file_(std::move(file)),
      header_(std::move(header)),
      mode_(mode),
      memo_(std::move(memo)),
      memo_path_(std::move(memo_path)) {}

Table::~Table() = default;  // closing the file releases its locks

std::unique_ptr<Table> Table::open(const fs::path& path, Mode mode, const Io& io) {
  File f(path, true, io);
  // Taken before the header is read and kept as long as the file is open, so a table being rebuilt
  // by an exclusive holder is not opened halfway, and nobody can rebuild it under a shared one.
  if (!f.lock(lock_at::open_mode, 1, mode == Mode::exclusive))
    throw Failure(Fault::file_in_use, "다른 프로그램이 사용 중인 테이블입니다: " + path.string());
  DbfHeader h = read_header(f);
  std::shared_ptr<const MemoFile> memo;
  fs::path memo_path;
  if (h.schema->has_memo()) {
    memo_path = MemoFile::beside_table(path, memo_kind(h));
    memo = MemoFile::open(memo_path, memo_kind(h), true, io);
  }
  return std::unique_ptr<Table>(
      new Table(std::move(f), std::move(h), mode, std::move(memo), std::move(memo_path)));
}

bool Table::create(const fs::path& path, const std::vector<FieldSpec>& fields, bool replace) {
  DbfHeader h = DbfHeader::build(fields, path.string());
  std::string bytes = h.bytes + end_of_file;
  if (!replace && fs::exists(path)) return false;
  // The memo file is placed before the table, so a new table with memo fields does not appear
  // without one.
  if (h.schema->has_memo())
    replace_file(MemoFile::beside_table(path, MemoFile::Kind::blocks_with_headers), MemoFile::empty_file());
  if (replace) {
    replace_file(path, bytes);
    return true;
  }
  return place_new_file(path, bytes);
}

bool Table::create_from(const fs::path& model, const fs::path& target,
                        const std::function<void(std::vector<Row>&, const Row&)>& fill) {
  if (fs::exists(target)) return false;
  File f(model, false);
  return place_built(read_header(f), target, fill);
}

bool Table::copy_new(const fs::path& model, const fs::path& target) {
  if (fs::exists(target)) return false;
  File f(model, false);
  DbfHeader h = read_header(f);  // a damaged model is refused before anything is placed
  if (h.schema->has_memo()) {
    File memo(MemoFile::beside_table(model, memo_kind(h)), false);
    fs::path placed = MemoFile::beside_table(target, memo_kind(h));
    if (!fs::exists(placed)) place_new_file(placed, memo.read(0, memo.size()));
  }
  return place_new_file(target, f.read(0, f.size()));
}

bool Table::create_with_rows(const fs::path& target, const std::vector<FieldSpec>& fields,
                             const std::function<void(std::vector<Row>&, const Row&)>& fill) {
  if (fs::exists(target)) return false;
  return place_built(DbfHeader::build(fields, target.string()), target, fill);
}

bool Table::place_built(const DbfHeader& h, const fs::path& target,
                        const std::function<void(std::vector<Row>&, const Row&)>& fill) {
  // The fields are copied into a schema of their own so that its origin, which messages show, is
  // the new file and not the model.
  auto schema = std::make_shared<const Schema>(std::vector<FieldDef>(h.schema->fields()), target.string());
  std::vector<Row> rows;
  if (fill) fill(rows, Row(schema));
  std::string bytes = h.with_count(static_cast<std::uint32_t>(rows.size()));
  for (const auto& r : rows) {
    // A pending memo is held apart from the record's bytes and gets a block number only from
    // write_memos, so writing the bytes alone would lose it.
    if (!r.pending_memos().empty())
      throw Failure(Fault::program, "새 파일에는 메모를 쓸 수 없습니다: " + target.string());
    bytes += r.bytes();
  }
  bytes += end_of_file;
  if (h.schema->has_memo()) {
    fs::path memo = MemoFile::beside_table(target, memo_kind(h));
    if (!fs::exists(memo)) place_new_file(memo, MemoFile::empty_file());
  }
  return place_new_file(target, bytes);
}

// Record numbers start at 1, and `n` must not be 0, since n - 1 is unsigned. With a header of 296
// bytes and records of 50, record 3 starts at 296 + 2 * 50 = 396. The product is taken in 64 bits
// so that it does not overflow in a large file.
std::uint64_t Table::offset_of(RecNo n) const {
  return header_.header_length + std::uint64_t{n - 1} * header_.record_length;
}

// Reads the count from the file at each call, because another program may have appended since the
// header was parsed. The four bytes are stored low byte first, so the loop starts from the last:
// 2C 01 00 00 gives 300.
RecNo Table::count() const {
  std::string b = file_.read(4, 4);
  if (b.size() < 4) throw Failure(Fault::file_damaged, "테이블 파일이 손상되었습니다: " + path().string());
  RecNo n = 0;
  for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(b[i]);
  return n;
}

// Takes no lock itself: read_locked and update call it with the record's lock already held.
Row Table::read(RecNo n) const {
  if (n < 1 || n > count())
    throw Failure(Fault::bad_value, fmt::format("{}: {}번 레코드가 없습니다", path().string(), n));
  std::string bytes = file_.read(offset_of(n), header_.record_length);
  if (bytes.size() < header_.record_length)
    throw Failure(Fault::file_damaged,
                  fmt::format("테이블 파일이 손상되었습니다: {} ({}번 레코드)", path().string(), n));
  return Row(header_.schema, std::move(bytes), n, memo_);
}

Row Table::read_locked(RecNo n) const {
  LockGuard guard(file_, lock_at::record(n), 1, false);
  return read(n);
}

std::vector<Row> Table::rows() const {
  LockGuard guard(file_, lock_at::header, 0, false);  // to the end of the lock range: every record
  return rows_held();
}

Records Table::records() const {
  LockGuard guard(file_, lock_at::header, 0, false);
  return Records(header_.schema, memo_, records_held());
}

// The caller must hold the lock from the header on, or the count and the records could come from
// different moments. A file shorter than its count promises is refused rather than read in part.
std::string Table::records_held() const {
  RecNo n = count();
  std::string all = file_.read(header_.header_length, std::size_t{n} * header_.record_length);
  if (all.size() < std::size_t{n} * header_.record_length)
    throw Failure(Fault::file_damaged,
                  "테이블 파일이 손상되었습니다: " + path().string() + " (레코드가 잘림)");
  return all;
}

std::vector<Row> Table::rows_held() const {
  std::string all = records_held();
  const std::size_t n = all.size() / header_.record_length;
  std::vector<Row> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    out.emplace_back(header_.schema, all.substr(i * header_.record_length, header_.record_length),
                     static_cast<RecNo>(i + 1), memo_);
  return out;
}

/// Readers of this program in several threads share one lock of the records: a lock belongs to the
/// open file, so the first to end would otherwise take it from the others still reading.
class Table::SharedRead {
 public:
  explicit SharedRead(const Table& t) : t_(t) {
    std::lock_guard hold(t_.readers_mutex_);
    if (t_.readers_ == 0) t_.read_lock_.emplace(t_.file_, lock_at::header, 0, false);  // may throw: no count
    ++t_.readers_;
  }
  ~SharedRead() {
    // Whichever reader ends last gives the lock back, even if the one that took it ended long
    // before.
    std::lock_guard hold(t_.readers_mutex_);
    if (--t_.readers_ == 0) t_.read_lock_.reset();
  }
  SharedRead(const SharedRead&) = delete;
  SharedRead& operator=(const SharedRead&) = delete;

 private:
  const Table& t_;
};

void Table::each_row(const std::function<void(const Row&)>& take) const {
  each_record([&](const Record& r) { take(Row(header_.schema, std::string(r.bytes()), r.recno(), memo_)); });
}

void Table::each_record(const std::function<void(const Record&)>& take) const {
  SharedRead guard(*this);
  RecNo n = count();
  // About 1 MiB is read at a time: records of 300 bytes come 3495 to a read, and one longer than
  // the block still comes singly. `bytes` lasts for one block only, so a caller that keeps a
  // record must copy it, as each_row does.
  const std::size_t length = header_.record_length, per_read = std::max<std::size_t>(1, (1 << 20) / length);
  // `first` moves on in the inner loop, once for each record handed over.
  for (RecNo first = 1; first <= n;) {
    std::size_t many = std::min<std::size_t>(per_read, n - first + 1);
    std::string bytes = file_.read(offset_of(first), many * length);
    if (bytes.size() < many * length)
      throw Failure(Fault::file_damaged,
                    "테이블 파일이 손상되었습니다: " + path().string() + " (레코드가 잘림)");
    for (std::size_t i = 0; i < many; ++i, ++first)
      take(Record(*header_.schema, std::string_view(bytes).substr(i * length, length), first, memo_.get()));
  }
}

Row Table::blank() const { return Row(header_.schema, {}, 0, memo_); }

// Writes the memos waiting in `row` to the memo file and sets their block numbers in the record,
// so it must run before the record's bytes are written. An empty memo gets block 0 and nothing is
// written for it.
void Table::write_memos(Row& row) const {
  if (row.pending_memos().empty()) return;
  if (!memo_) throw Failure(Fault::file_missing, "메모 파일이 없습니다: " + path().string());
  // The loop runs over a copy, since set_memo_block works on the row the list came from.
  auto pending = row.pending_memos();
  for (const auto& [column, bytes] : pending) {
    bool is_text = row.schema().fields()[column].type == Type::memo;
    row.set_memo_block(column, bytes.empty() ? 0 : memo_->write(bytes, is_text));
  }
}

void Table::write_record(const Row& row, RecNo n) const { file_.write(offset_of(n), row.bytes()); }

namespace {
/// Two headers whose fields lie alike: a record of one is a record of the other, byte for byte.
bool same_layout(const Schema& a, const Schema& b) {
  if (a.record_length() != b.record_length() || a.fields().size() != b.fields().size()) return false;
  for (std::size_t i = 0; i < a.fields().size(); ++i) {
    const FieldDef &x = a.fields()[i], &y = b.fields()[i];
    // Names must agree in letter case here, though find ignores it; a mismatch only sends adopt
    // the slower way, field by field.
    if (x.name != y.name || x.type != y.type || x.length != y.length || x.decimals != y.decimals ||
        x.offset != y.offset)
      return false;
  }
  return true;
}
}  // namespace

// Turns a row of another structure into one of this table. A row with our own schema object is
// returned unchanged, and one laid out alike keeps its bytes. Otherwise values are carried over by
// field name: fields we lack are dropped, and ours that the other lacks stay blank. A table with
// memo fields skips the byte copy, because a block number in those bytes refers to the other
// table's memo file.
Row Table::adopt(const Row& other) const {
  if (other.schema_ptr() == header_.schema) return other;
  if (!header_.schema->has_memo() && same_layout(other.schema(), *header_.schema))
    return Row(header_.schema, other.bytes(), other.recno(), memo_);
  Row mine = blank();
  for (std::size_t c = 0; c < other.schema().fields().size(); ++c) {
    int to = header_.schema->find(other.schema().fields()[c].name);
    if (to >= 0) mine.set_value(to, other.value(static_cast<int>(c)));
  }
  mine.set_deleted(other.deleted());
  return mine;
}

RecNo Table::append(const std::function<void(Row&)>& fill) {
  Row row = blank();
  fill(row);
  return append(row);
}

RecNo Table::append(const Row& given) {
  Row row = adopt(given);
  if (row.schema().record_length() != header_.record_length) row = Row(header_.schema, row.bytes(), 0, memo_);
  RecNo n;
  {
    // The header's lock alone keeps two appends from taking the same number, and it leaves update
    // free to work on existing records.
    LockGuard guard(file_, lock_at::header, 1, true);
    n = append_held(row);
  }
  // Called after the lock is released, because building the indexes reads the table under a lock
  // of its own that covers the header again.
  refresh_index();
  return n;
}

// Shows `fill` all present rows while the whole table is locked, so nothing can be appended or
// changed between what it decides on and the write. When it returns false, nothing is written and
// the result is 0, which is no record's number.
RecNo Table::append_after(const std::function<bool(const std::vector<Row>&, Row&)>& fill) {
  RecNo n;
  {
    LockGuard guard(file_, lock_at::header, 0, true);  // the header and every record
    Row row = blank();
    if (!fill(rows_held(), row)) return 0;
    n = append_held(row);
  }
  refresh_index();
  return n;
}

// The caller must hold the header's lock. The order of steps matters: memos go first because the
// record carries their block numbers, then the record, and the count last. If it stops before the
// count, readers still see the old number of records and ignore the bytes beyond. With 5 records,
// the sixth overwrites the old end mark and brings a new one behind it.
RecNo Table::append_held(Row& row) {
  RecNo n = count() + 1;
  write_memos(row);
  file_.write(offset_of(n), row.bytes() + end_of_file);
  file_.write(1, header_.count_bytes(n));
  return n;
}

void Table::update(RecNo n, const std::function<void(Row&)>& change) {
  {
    LockGuard guard(file_, lock_at::record(n), 1, true);
    // Read again under the lock, so `change` works on the record as it is now and not on an
    // earlier copy. If it throws, nothing has been written.
    Row row = read(n);
    change(row);
    write_memos(row);
    write_record(row, n);
  }
  refresh_index();
}

void Table::refresh_index() const {
  if (tags_.empty() && standalone_.empty()) return;
  // One rewrite at a time, each from a snapshot taken after the write it follows: the last file
  // moved in holds every write.
  LockGuard guard(file_, lock_at::index, 1, true);
  if (!tags_.empty()) write_structural_index(*this, tags_);
  write_standalone_indexes(*this, standalone_);
}

void Table::set_deleted(RecNo n, bool deleted) {
  update(n, [&](Row& r) { r.set_deleted(deleted); });
}

void Table::replace_records(RecNo first, const std::vector<Row>& rows) {
  if (rows.empty()) return;
  RecNo last = first + static_cast<RecNo>(rows.size()) - 1;
  if (first < 1 || last > count())
    throw Failure(Fault::bad_value,
                  fmt::format("{}: {}~{}번 레코드가 없습니다", path().string(), first, last));
  {
    // One lock position stands for one record: with `first` 5 and three rows, `last` is 7 and
    // records 5 to 7 are held.
    LockGuard guard(file_, lock_at::record(first), static_cast<off_t>(rows.size()), true);
    std::string bytes;
    for (const auto& r : rows) {
      Row mine = adopt(r);
      if (!mine.pending_memos().empty()) write_memos(mine);
      bytes += mine.bytes();
    }
    // Written in one piece after all rows are adopted, so a row that fails leaves the records in
    // the file as they were.
    file_.write(offset_of(first), bytes);
  }
  refresh_index();
}

void Table::rearrange(const std::function<void(std::vector<Row>&)>& change) {
  {
    // Every record and the header held at once: no other program reads a half-made order or
    // changes or appends a record between our reading and our writing.
    LockGuard guard(file_, lock_at::header, 0, true);
    std::vector<Row> rows = rows_held();
    std::size_t before = rows.size();
    change(rows);
    // `change` may reorder or alter rows but not add or remove them, since neither the count nor
    // the end mark is rewritten here: with one row fewer, the old last record would stay in the
    // file and still be counted.
    if (rows.size() != before) throw Failure(Fault::program, "레코드 수가 바뀌었습니다: " + path().string());
    std::string bytes;
    for (const auto& r : rows) bytes += adopt(r).bytes();
    if (!bytes.empty()) file_.write(offset_of(1), bytes);
  }
  refresh_index();
}

// Guards the methods that move a new file over the name: a program sharing the table would go on
// working in the old file, unseen by the rest. `what` is the Korean verb form that completes the
// message.
void Table::require_exclusive(const char* what) const {
  if (mode_ != Mode::exclusive)
    throw Failure(Fault::file_in_use,
                  fmt::format("{}: 단독으로 연 테이블만 {} 수 있습니다", path().string(), what));
}

// Puts the rows' bytes in as they are, without adopt, so `keep` must hold rows of this table's own
// layout. The reserve covers header, records and end mark together.
void Table::rebuild(const std::vector<Row>& keep) {
  std::string records;
  records.reserve(header_.header_length + keep.size() * header_.record_length + 1);
  for (const auto& r : keep) records += r.bytes();
  rebuild(static_cast<std::uint32_t>(keep.size()), std::move(records));
}

void Table::rebuild(std::uint32_t count, std::string records) {
  std::string bytes = std::move(records);  // reserved with room for the header: no second copy
  bytes.insert(0, header_.with_count(count));
  bytes += end_of_file;
  place_rebuilt(bytes);
}

void Table::place_rebuilt(const std::string& bytes) {
  replace_file(path(), bytes);
  take_rebuilt();
}

void Table::take_rebuilt() {
  // The name now holds the new file; ours still has the old one open. Take the new one.
  File fresh(path(), true);
  // The lock held so far belongs to the old file, so the new one needs its own. Another program
  // may have opened the new file first, and then this throws.
  if (!fresh.lock(lock_at::open_mode, 1, true))
    throw Failure(Fault::file_in_use, "다른 프로그램이 사용 중인 테이블입니다: " + path().string());
  header_ = read_header(fresh);
  file_ = std::move(fresh);
  refresh_index();
}

// Writes nothing by itself; the tags are used at the next change that calls refresh_index.
void Table::set_tags(std::vector<TagSpec> tags) { tags_ = std::move(tags); }

void Table::set_standalone_indexes(std::vector<StandaloneIndex> indexes) { standalone_ = std::move(indexes); }

void Table::zap() {
  require_exclusive("비울");
  rebuild({});
}

void Table::replace_rows(const std::vector<Row>& rows) {
  replace_rows([&rows](const AddRow& add) {
    for (const auto& r : rows) add(r);
  });
}

void Table::replace_rows(const std::function<void(const AddRow& add)>& fill, bool durable) {
  require_exclusive("채울");
  // The records go to the new file as they come, in blocks: a table of years of tickets is never
  // held in memory.
  constexpr std::size_t block = 1 << 20;
  BuiltFile built(path());
  // The count is not known until `fill` ends, so the header goes in with 0 and write_at corrects
  // it before the file is moved in.
  built.append(header_.with_count(0));
  std::string pending;
  std::uint32_t count = 0;
  std::shared_ptr<const Schema> alike;  // the last structure found to lie as ours: its bytes are ours
  // If `fill` or a row throws, `built` is dropped unfinished and the old table stays in place.
  fill([&](const Row& r) {
    if (r.schema_ptr() == alike) {
      pending += r.bytes();
    } else {
      Row mine = adopt(r);
      // Only record bytes go to the new file, so a memo still waiting to be written would be lost.
      if (!mine.pending_memos().empty())
        throw Failure(Fault::program, "메모가 있는 레코드로 채울 수 없습니다: " + path().string());
      if (!header_.schema->has_memo() && same_layout(r.schema(), *header_.schema)) alike = r.schema_ptr();
      pending += mine.bytes();
    }
    ++count;
    // Keeps `pending` to about one block, whatever the number of rows.
    if (pending.size() >= block) {
      built.append(pending);
      pending.clear();
    }
  });
  built.append(pending + end_of_file);
  built.write_at(1, header_.count_bytes(count));
  built.finish(durable);
  take_rebuilt();
}

// Rows that stay keep their order but not their numbers: with record 2 of 4 deleted, records 3 and
// 4 become 2 and 3. The memo file is not touched, so the block numbers in the kept records still
// hold.
void Table::pack() {
  require_exclusive("정리할");
  std::vector<Row> keep;
  for (auto& r : rows())
    if (!r.deleted()) keep.push_back(std::move(r));
  rebuild(keep);
}

}  // namespace store
