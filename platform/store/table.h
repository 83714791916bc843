// A DBF table on disk, shared between programs and PCs.
//
// Promises: an update locks its record, reads it afresh, changes what the caller changes and
// writes the record once; an append locks the header, writes the row and only then the count,
// so a writer killed at any moment leaves a table holding every completed write. A reader's
// snapshot is taken under a shared lock of all records. A damaged file is reported with its
// name and the damage and left untouched.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/dbf_header.h"
#include "platform/store/file.h"
#include "platform/store/row.h"
#include "platform/store/structural_index.h"

namespace store {

class MemoFile;

enum class Mode { shared, exclusive };

class Table {
 public:
  /// Opens an existing table (and its memo file). Throws text::Failure: file_missing,
  /// file_damaged, file_in_use (exclusive use refused after lock_tries attempts).
  static std::unique_ptr<Table> open(const std::filesystem::path& path, Mode mode = Mode::shared,
                                     const Io& io = Io::system());
  /// Creates an empty table with `fields` (and an empty memo file when a field needs one).
  /// Returns false, touching nothing, when the table exists and `replace` is false.
  static bool create(const std::filesystem::path& path, const std::vector<FieldSpec>& fields,
                     bool replace = false);
  /// Builds `target` with the structure of the table `model` and the rows `fill` appends,
  /// complete beside its place, and moves it in only when no file is there. The model is only read.
  static bool create_from(const std::filesystem::path& model, const std::filesystem::path& target,
                          const std::function<void(std::vector<Row>&, const Row& blank)>& fill = {});
  /// A plain copy of the table `model` (its rows and memo file as they are) as `target`, moved in
  /// only when no file is there. Returns false, touching nothing, when one exists.
  static bool copy_new(const std::filesystem::path& model, const std::filesystem::path& target);
  /// As create_from, with `fields` in place of a model: a table built whole with its rows, moved in
  /// only when no file is there. Returns false, touching nothing, when one exists.
  static bool create_with_rows(const std::filesystem::path& target, const std::vector<FieldSpec>& fields,
                               const std::function<void(std::vector<Row>&, const Row& blank)>& fill);

  ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const std::filesystem::path& path() const { return file_.path(); }
  const std::shared_ptr<const Schema>& schema() const { return header_.schema; }
  Mode mode() const { return mode_; }

  /// Records in the file now (another program may have appended).
  RecNo count() const;
  /// Record `n` (1-based) as it is on disk now.
  Row read(RecNo n) const;
  /// The same under the record's lock: never half of another program's write.
  Row read_locked(RecNo n) const;
  /// Every record, deleted ones included, as one consistent snapshot.
  std::vector<Row> rows() const;
  /// The same in the file's own form, one block read through views: no row object each.
  Records records() const;
  /// The same one record at a time, in record order: a table too large to hold is read through.
  /// Threads of this program may read it side by side.
  void each_row(const std::function<void(const Row&)>& take) const;
  /// The same as views of the records read, without a row object each.
  void each_record(const std::function<void(const Record&)>& take) const;
  /// A blank record of this table.
  Row blank() const;

  /// Appends a blank record filled by `fill`; returns its number.
  RecNo append(const std::function<void(Row&)>& fill);
  /// Appends `row`, taking its fields by name when it comes from another structure.
  RecNo append(const Row& row);
  /// Appends a blank record that `fill` fills from every record as it is now, all of them held
  /// meanwhile: two programs numbering a new record after the highest never take the same
  /// number. `fill` returns false to append nothing, and 0 is returned.
  RecNo append_after(const std::function<bool(const std::vector<Row>& rows, Row& fresh)>& fill);
  /// Locks record `n`, reads it afresh, lets `change` change it and writes it.
  void update(RecNo n, const std::function<void(Row&)>& change);
  void set_deleted(RecNo n, bool deleted);
  /// Writes `rows` over records `first` onward, delete marks included, as one write under one lock
  /// of all of them: a reader or a crash sees either the old range or the new one.
  void replace_records(RecNo first, const std::vector<Row>& rows);
  /// Reads every record and writes what `change` made of them, under one lock of the whole
  /// table: an order moved among the records is never lost or doubled, whoever else writes.
  /// `change` must keep the number of records.
  void rearrange(const std::function<void(std::vector<Row>&)>& change);

  /// Whole-file changes; they need exclusive use and rebuild the file beside its place.
  void zap();
  /// Every record replaced by `rows`, taken by field name when they come from another structure.
  void replace_rows(const std::vector<Row>& rows);
  /// The same with the rows that `fill` hands to `add` one by one, none of them kept. A scratch
  /// copy refilled from the books at every use need not wait for the disk (`durable` false).
  using AddRow = std::function<void(const Row&)>;
  void replace_rows(const std::function<void(const AddRow& add)>& fill, bool durable = true);
  void pack();

  /// The orders that other programs read from the table's structural index file. Once set,
  /// every change rewrites that file.
  void set_tags(std::vector<TagSpec> tags);
  /// Standalone index files that a program keeps of this table; every change rewrites them too.
  void set_standalone_indexes(std::vector<StandaloneIndex> indexes);
  /// Writes the index files now.
  void write_index() const { refresh_index(); }

 private:
  Table(File file, DbfHeader header, Mode mode, std::shared_ptr<const MemoFile> memo,
        std::filesystem::path memo_path);
  std::uint64_t offset_of(RecNo n) const;
  /// Writes `row` after the last record and then the count; the header lock is held.
  RecNo append_held(Row& row);
  void write_record(const Row& row, RecNo n) const;
  void write_memos(Row& row) const;
  void require_exclusive(const char* what) const;
  void rebuild(const std::vector<Row>& keep);
  void rebuild(std::uint32_t count, std::string records);
  void place_rebuilt(const std::string& bytes);
  /// Opens the file just moved in over ours in place of the old one.
  void take_rebuilt();
  Row adopt(const Row& other) const;
  std::vector<Row> rows_held() const;
  /// The bytes of every record; the records' lock is held.
  std::string records_held() const;
  void refresh_index() const;
  static bool place_built(const DbfHeader& model, const std::filesystem::path& target,
                          const std::function<void(std::vector<Row>&, const Row&)>& fill);

  File file_;
  DbfHeader header_;
  Mode mode_;
  std::shared_ptr<const MemoFile> memo_;
  std::filesystem::path memo_path_;
  std::vector<TagSpec> tags_;
  std::vector<StandaloneIndex> standalone_;
  class SharedRead;
  mutable std::mutex readers_mutex_;
  mutable int readers_ = 0;
  mutable std::optional<LockGuard> read_lock_;
};

}  // namespace store
