/*
 * Decodes one DBF record's fields straight from its bytes, without copying the record. value()
 * switches on the field type and is the general path; text(), number() and date() go straight to
 * the stored characters for the types kept as text, and otherwise take what they can use out of
 * value(). A memo takes two steps: the record yields a block number, and the memo file yields the
 * contents. Unreadable bytes end in damaged() and a request for the wrong kind in wrong_type(),
 * both of which throw.
 */
#include "platform/store/record.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/store/memo.h"
#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace store {
using text::Date;
using text::DateTime;
using text::Decimal;
using text::Failure;
using text::Fault;

namespace {

// Reads a signed little-endian integer of 1 to 8 bytes; an empty view would make the sign shift
// invalid. FE FF FF FF gives 0xFFFFFFFE, whose bit 31 is set, so the upper 32 bits are filled and
// the result is -2. Eight bytes skip that step, as a shift by 64 is undefined.
std::int64_t le(std::string_view b) {
  std::uint64_t v = 0;
  for (std::size_t i = b.size(); i-- > 0;) v = (v << 8) | static_cast<unsigned char>(b[i]);
  if (b.size() < 8 && (v >> (8 * b.size() - 1)) & 1) v |= ~std::uint64_t{0} << (8 * b.size());  // sign
  return static_cast<std::int64_t>(v);
}

// Meaningful only for memo and object fields: four bytes hold a binary block number, any other
// width holds it as digits.
bool is_binary_memo(const FieldDef& f) { return f.length == 4; }

}  // namespace

void Record::damaged(int c, std::string_view what) const {
  throw Failure(Fault::file_damaged, fmt::format("{}: {}번 레코드의 {} 필드가 손상되었습니다 ({})",
                                                 schema_->origin(), recno_, schema_->fields()[c].name, what));
}

void Record::wrong_type(int c) const {
  throw Failure(Fault::bad_value, fmt::format("{}: {} 필드의 형식이 맞지 않습니다", schema_->origin(),
                                              schema_->fields()[c].name));
}

std::string Record::text(int c) const {
  const auto& f = schema_->fields()[c];
  switch (f.type) {
    case Type::text:
      return text::from_cp949(text::trim_right(raw(c)));
    case Type::number:
    case Type::floating:
    case Type::logical:
      // Returned as stored and not parsed, so a malformed number throws in number() but not here.
      return std::string(text::trim(raw(c)));
    case Type::date:
      return date(c).text();
    case Type::memo:
      return std::get<Memo>(value(c)).text;
    default: {
      Value v = value(c);
      if (auto* d = std::get_if<Decimal>(&v)) return d->to_string();
      if (auto* t = std::get_if<DateTime>(&v)) return t->text();
      wrong_type(c);
    }
  }
}

Decimal Record::number(int c) const {
  Type t = schema_->fields()[c].type;
  if (t == Type::number || t == Type::floating) return stored_number(c);  // most reads: no Value made
  Value v = value(c);
  if (auto* d = std::get_if<Decimal>(&v)) return *d;
  wrong_type(c);
}

Date Record::date(int c) const {
  if (schema_->fields()[c].type == Type::date) return stored_date(c);
  Value v = value(c);
  if (auto* d = std::get_if<Date>(&v)) return *d;
  if (auto* t = std::get_if<DateTime>(&v)) return t->date;
  wrong_type(c);
}

Decimal Record::stored_number(int c) const {
  auto d = Decimal::parse(raw(c));
  if (!d) damaged(c, "숫자");
  return *d;
}

Date Record::stored_date(int c) const {
  auto d = Date::from_dbf(raw(c));
  if (!d) damaged(c, "날짜");
  return *d;
}

std::uint32_t Record::memo_block(int c) const {
  std::string_view r = raw(c);
  // The cast undoes the sign extension of le(): FF FF FF FF comes back as -1 and becomes block
  // 4294967295.
  if (is_binary_memo(schema_->fields()[c])) return static_cast<std::uint32_t>(le(r));
  auto d = Decimal::parse(r);
  // a number past the block numbers' range would wrap round to a block that holds another memo
  if (!d || d->whole() < 0 || d->whole() > std::numeric_limits<std::uint32_t>::max()) damaged(c, "메모 번호");
  return static_cast<std::uint32_t>(d->whole());
}

std::string Record::memo_bytes(int c) const {
  std::uint32_t block = memo_block(c);
  // Tested before memo_, so a record without a memo reads as empty even when no memo file was
  // given.
  if (block == 0) return {};
  if (!memo_) damaged(c, "메모 파일 없음");
  return memo_->read(block);
}

Value Record::value(int c) const {
  const auto& f = schema_->fields()[c];
  std::string_view r = raw(c);
  switch (f.type) {
    case Type::text:
      return text(c);
    case Type::number:
    case Type::floating:
      return stored_number(c);
    case Type::date:
      return stored_date(c);
    case Type::logical:
      // strchr also matches the terminating zero of its string, so without the last test a zero
      // byte would read as true.
      return !r.empty() && std::strchr("TtYy", r[0]) != nullptr && r[0] != '\0';
    case Type::datetime: {
      std::int64_t day = le(r.substr(0, 4)), ms = le(r.substr(4, 4));
      return DateTime{Date::from_julian(day), static_cast<int>(ms)};
    }
    case Type::integer:
      return Decimal(le(r));
    case Type::currency:
      // The stored integer counts ten-thousandths: 12345 reads as 1.2345.
      return Decimal::from_units(le(r), 4);
    case Type::binary_double: {
      double d;
      // Copied rather than cast, because the field may start at an unaligned offset. Infinities
      // and NaN then read as 0.
      std::memcpy(&d, r.data(), 8);
      return Decimal::parse(fmt::format("{:.6f}", std::isfinite(d) ? d : 0.0)).value_or(Decimal{});
    }
    case Type::memo:
      return Memo{text::from_cp949(memo_bytes(c))};
    case Type::object:
      return Blob{memo_bytes(c)};
  }
  damaged(c, "형식");
}

// The division drops an incomplete tail, such as an end mark: 301 bytes at 100 a record give 3
// records. size_ reads bytes_ and schema_, so it must stay declared after them.
Records::Records(std::shared_ptr<const Schema> schema, std::shared_ptr<const MemoFile> memo,
                 std::string bytes)
    : schema_(std::move(schema)),
      memo_(std::move(memo)),
      bytes_(std::make_shared<const std::string>(std::move(bytes))),
      size_(bytes_->size() / static_cast<std::size_t>(schema_->record_length())) {}

}  // namespace store
