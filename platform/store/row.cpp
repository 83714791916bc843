/*
 * Owns one record's bytes and writes typed values into them in place, leaving the other fields as
 * they were. Reading goes through a temporary Record view over the same bytes. Memo and object
 * values are the exception: set_value() parks them in pending_, where reads find them first, until
 * the caller has written them to the memo file and hands the block number to set_memo_block().
 */
#include "platform/store/row.h"

#include <fmt/format.h>

#include <cstring>

#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace store {
using text::Date;
using text::DateTime;
using text::Decimal;

namespace {

// The counterpart of le() in record.cpp: -2 in four bytes becomes FE FF FF FF. Higher bytes are
// dropped silently, so the caller checks the range.
void put_le(std::string& out, std::size_t at, std::int64_t v, int n) {
  for (int i = 0; i < n; ++i)
    out[at + i] = static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
}

// Must agree with the function of the same name in record.cpp, or block numbers are written in one
// form and read in the other.
bool is_binary_memo(const FieldDef& f) { return f.length == 4; }

}  // namespace

Row::Row(std::shared_ptr<const Schema> schema, std::string bytes, RecNo recno,
         std::shared_ptr<const MemoFile> memo)
    : schema_(std::move(schema)), bytes_(std::move(bytes)), recno_(recno), memo_(std::move(memo)) {
  if (bytes_.empty()) {
    bytes_.assign(schema_->record_length(), ' ');
    for (const auto& f : schema_->fields()) {
      // Binary fields need zeros: four spaces would read as the integer 538976288.
      bool binary = f.type == Type::datetime || f.type == Type::integer || f.type == Type::currency ||
                    f.type == Type::binary_double ||
                    ((f.type == Type::memo || f.type == Type::object) && is_binary_memo(f));
      if (binary) std::memset(bytes_.data() + f.offset, 0, f.length);
    }
  }
  // Short input is padded and long input cut, so every field offset of the schema lies inside the
  // bytes.
  bytes_.resize(schema_->record_length(), ' ');
}

Value Row::value(int c) const {
  // A memo set here and not yet written is the value, whatever block the record still names.
  if (auto it = pending_.find(c); it != pending_.end()) {
    if (schema_->fields()[c].type == Type::memo) return Memo{text::from_cp949(it->second)};
    return Blob{it->second};
  }
  return record().value(c);
}

std::string Row::text(int c) const {
  if (!pending_.contains(c)) return record().text(c);
  Value v = value(c);
  if (auto* m = std::get_if<Memo>(&v)) return m->text;
  record().wrong_type(c);
}

Decimal Row::number(int c) const {
  // Only memo and object fields are ever pending, and neither has a number.
  if (pending_.contains(c)) record().wrong_type(c);
  return record().number(c);
}

Date Row::date(int c) const {
  if (pending_.contains(c)) record().wrong_type(c);
  return record().date(c);
}

// A value of the wrong kind, or a number too wide, throws before anything is changed, so the field
// keeps its old content.
void Row::set_value(int c, const Value& v) {
  const auto& f = schema_->fields()[c];
  std::string& out = bytes_;
  // The replacement must be exactly as long as the field; otherwise all later fields would shift.
  auto put = [&](std::string_view s) { out.replace(f.offset, f.length, s); };
  auto too_wide = [&] {
    throw text::Failure(text::Fault::value_too_wide,
                        fmt::format("{}: {} 필드에 들어가지 않는 값입니다", schema_->origin(), f.name));
  };
  switch (f.type) {
    case Type::text: {
      auto* s = std::get_if<std::string>(&v);
      if (!s) record().wrong_type(c);
      // Text is fitted to the width instead of being refused. The width counts CP949 bytes, so ten
      // bytes hold five Hangul syllables.
      put(text::fit_bytes(text::to_cp949(*s), f.length));
      return;
    }
    case Type::number:
    case Type::floating:
    case Type::integer:
    case Type::currency: {
      auto* d = std::get_if<Decimal>(&v);
      if (!d) record().wrong_type(c);
      if (f.type == Type::integer) {
        std::int64_t n = d->rounded(0).units();
        // Without this test 2147483648 would be stored in four bytes and read back as -2147483648.
        if (n < INT32_MIN || n > INT32_MAX) too_wide();
        put_le(out, f.offset, n, 4);
      } else if (f.type == Type::currency) {
        put_le(out, f.offset, d->units_at(4), 8);
      } else {
        std::string s = d->to_string(f.decimals);
        // Must come before the padding, whose unsigned count would wrap round for a longer string.
        // In a field 8 wide with 2 decimals, 12.5 is stored as 12.50 after three spaces.
        if (static_cast<int>(s.size()) > f.length) too_wide();
        put(std::string(f.length - s.size(), ' ') + s);
      }
      return;
    }
    case Type::date: {
      auto* d = std::get_if<Date>(&v);
      if (!d) record().wrong_type(c);
      put(d->dbf());
      return;
    }
    case Type::logical: {
      auto* b = std::get_if<bool>(&v);
      if (!b) record().wrong_type(c);
      put(*b ? "T" : "F");
      return;
    }
    case Type::datetime: {
      auto* t = std::get_if<DateTime>(&v);
      if (!t) record().wrong_type(c);
      put_le(out, f.offset, t->date.julian(), 4);
      // With an empty date the time is stored as 0, whatever millis holds.
      put_le(out, f.offset + 4, t->date.empty() ? 0 : t->millis, 4);
      return;
    }
    case Type::memo: {
      auto* m = std::get_if<Memo>(&v);
      if (!m) record().wrong_type(c);
      // The record's bytes still name the old block until set_memo_block() is called.
      pending_[c] = text::to_cp949(m->text);
      return;
    }
    case Type::object: {
      auto* b = std::get_if<Blob>(&v);
      if (!b) record().wrong_type(c);
      pending_[c] = b->bytes;
      return;
    }
    case Type::binary_double: {
      auto* d = std::get_if<Decimal>(&v);
      if (!d) record().wrong_type(c);
      double x = d->to_double();
      std::memcpy(out.data() + f.offset, &x, 8);
      return;
    }
  }
}

// Call it once the memo is written: it drops the pending value, and reads then go to the memo
// file. It also invalidates iterators into pending_memos() at this column. Block 0 is stored as
// spaces in the digit form and as zero bytes in the binary form.
void Row::set_memo_block(int c, std::uint32_t block) {
  const auto& f = schema_->fields()[c];
  if (is_binary_memo(f)) {
    put_le(bytes_, f.offset, block, 4);
  } else {
    std::string s = block == 0 ? std::string(f.length, ' ') : fmt::format("{:>{}}", block, f.length);
    bytes_.replace(f.offset, f.length, s);
  }
  pending_.erase(c);
}

}  // namespace store
