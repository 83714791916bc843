// One record: its bytes exactly as the file holds them, read and written through typed fields.
// Fields the program does not know stay as they were.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/store/field.h"
#include "platform/store/record.h"
#include "platform/store/schema.h"

namespace store {

class MemoFile;

class Row {
 public:
  Row() = default;
  /// A record of `schema` from its bytes (delete mark first); a blank record when `bytes` is empty.
  Row(std::shared_ptr<const Schema> schema, std::string bytes = {}, RecNo recno = 0,
      std::shared_ptr<const MemoFile> memo = {});

  RecNo recno() const { return recno_; }
  bool deleted() const { return !bytes_.empty() && bytes_[0] == '*'; }
  void set_deleted(bool d) { bytes_[0] = d ? '*' : ' '; }
  const Schema& schema() const { return *schema_; }
  const std::shared_ptr<const Schema>& schema_ptr() const { return schema_; }
  const std::string& bytes() const { return bytes_; }
  bool has(std::string_view name) const { return schema_->find(name) >= 0; }

  /// The record's bytes as a view, good while the row lives unchanged.
  Record record() const { return Record(*schema_, bytes_, recno_, memo_.get()); }
  /// The raw bytes of a field.
  std::string_view raw(int column) const { return record().raw(column); }
  Value value(int column) const;
  void set_value(int column, const Value& v);

  std::string text(int column) const;  ///< any field but memo and object as trimmed text
  text::Decimal number(int column) const;
  text::Date date(int column) const;

  template <class T>
  T get(const Field<T>& f) const;
  template <class T>
  void set(const Field<T>& f, const T& v);

  /// row[F] reads; row[F] = v, row[F] += v write.
  template <class T>
  class Ref {
   public:
    Ref(Row& row, const Field<T>& f) : row_(row), f_(f) {}
    operator T() const { return row_.get(f_); }  // NOLINT: reads like the field itself
    T get() const { return row_.get(f_); }
    template <class U>
    friend bool operator==(const Ref& r, const U& v) {
      return r.get() == v;
    }
    Ref& operator=(const T& v) {
      row_.set(f_, v);
      return *this;
    }
    Ref& operator+=(const T& v) { return *this = row_.get(f_) + v; }
    Ref& operator-=(const T& v) { return *this = row_.get(f_) - v; }

   private:
    Row& row_;
    const Field<T>& f_;
  };
  template <class T>
  Ref<T> operator[](const Field<T>& f) {
    return Ref<T>(*this, f);
  }
  template <class T>
  T operator[](const Field<T>& f) const {
    return get(f);
  }

  /// Memo values set on this row and not yet written to the memo file.
  const std::map<int, std::string>& pending_memos() const { return pending_; }
  /// Puts the memo file's block number of a written memo into the record.
  void set_memo_block(int column, std::uint32_t block);

 private:
  int col(std::string_view name) const { return schema_->column(name, schema_->origin()); }

  std::shared_ptr<const Schema> schema_;
  std::string bytes_;
  RecNo recno_ = 0;
  std::shared_ptr<const MemoFile> memo_;
  std::map<int, std::string> pending_;
};

template <class T>
T Row::get(const Field<T>& f) const {
  int c = col(f.name);
  if constexpr (std::is_same_v<T, int>) {
    return static_cast<int>(number(c).rounded(0).units());
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return number(c).rounded(0).units();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return text(c);
  } else {
    Value v = value(c);
    if (auto* p = std::get_if<T>(&v)) return std::move(*p);
    record().wrong_type(c);
  }
}

template <class T>
void Row::set(const Field<T>& f, const T& v) {
  int c = col(f.name);
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
    set_value(c, text::Decimal(static_cast<std::int64_t>(v)));
  } else {
    set_value(c, Value(v));
  }
}

}  // namespace store
