// Records read in place: a view of one record's bytes inside a block that another object holds,
// decoded field by field on demand. A table's records read as one block (`Records`) need no row
// object each, which is what lets a month of tickets be gathered and grouped quickly.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/store/field.h"
#include "platform/store/schema.h"

namespace store {

class MemoFile;

class Record {
 public:
  /// `bytes` (delete mark first, the schema's length) must outlive the view, as must `memo`.
  Record(const Schema& schema, std::string_view bytes, RecNo recno = 0, const MemoFile* memo = nullptr)
      : schema_(&schema), bytes_(bytes), recno_(recno), memo_(memo) {}

  RecNo recno() const { return recno_; }
  bool deleted() const { return !bytes_.empty() && bytes_[0] == '*'; }
  const Schema& schema() const { return *schema_; }
  std::string_view bytes() const { return bytes_; }

  /// The raw bytes of a field.
  std::string_view raw(int column) const {
    const auto& f = schema_->fields()[column];
    return bytes_.substr(f.offset, f.length);
  }
  Value value(int column) const;
  std::string text(int column) const;  ///< any field but memo and object as trimmed text
  text::Decimal number(int column) const;
  text::Date date(int column) const;

  /// The block number a memo or object field holds (0: none).
  std::uint32_t memo_block(int column) const;
  [[noreturn]] void damaged(int column, std::string_view what) const;
  [[noreturn]] void wrong_type(int column) const;

 private:
  std::string memo_bytes(int column) const;
  text::Decimal stored_number(int column) const;  ///< of a number field (N, F)
  text::Date stored_date(int column) const;       ///< of a date field (D)

  const Schema* schema_;
  std::string_view bytes_;
  RecNo recno_;
  const MemoFile* memo_;
};

/// Every record of a table as its file holds them, in one block, read through `Record` views. Copies
/// share the block, so a view stays good while any of them lives.
class Records {
 public:
  Records(std::shared_ptr<const Schema> schema, std::shared_ptr<const MemoFile> memo, std::string bytes);

  std::size_t size() const { return size_; }
  /// Record `i + 1`.
  Record operator[](std::size_t i) const {
    const auto length = static_cast<std::size_t>(schema_->record_length());
    return Record(*schema_, std::string_view(*bytes_).substr(i * length, length), static_cast<RecNo>(i + 1),
                  memo_.get());
  }
  const std::shared_ptr<const Schema>& schema() const { return schema_; }

 private:
  std::shared_ptr<const Schema> schema_;
  std::shared_ptr<const MemoFile> memo_;
  std::shared_ptr<const std::string> bytes_;
  std::size_t size_;
};

}  // namespace store
