#include "platform/store/row.h"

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

std::int64_t le(std::string_view b) {
  std::uint64_t v = 0;
  for (std::size_t i = b.size(); i-- > 0;) v = (v << 8) | static_cast<unsigned char>(b[i]);
  if (b.size() < 8 && (v >> (8 * b.size() - 1)) & 1) v |= ~std::uint64_t{0} << (8 * b.size());  // sign
  return static_cast<std::int64_t>(v);
}

void put_le(std::string& out, std::size_t at, std::int64_t v, int n) {
  for (int i = 0; i < n; ++i)
    out[at + i] = static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
}

bool is_binary_memo(const FieldDef& f) { return f.length == 4; }

}  // namespace

Row::Row(std::shared_ptr<const Schema> schema, std::string bytes, RecNo recno,
         std::shared_ptr<const MemoFile> memo)
    : schema_(std::move(schema)), bytes_(std::move(bytes)), recno_(recno), memo_(std::move(memo)) {
  if (bytes_.empty()) {
    bytes_.assign(schema_->record_length(), ' ');
    for (const auto& f : schema_->fields()) {
      bool binary = f.type == Type::datetime || f.type == Type::integer || f.type == Type::currency ||
                    f.type == Type::binary_double ||
                    ((f.type == Type::memo || f.type == Type::object) && is_binary_memo(f));
      if (binary) std::memset(bytes_.data() + f.offset, 0, f.length);
    }
  }
  bytes_.resize(schema_->record_length(), ' ');
}

std::string_view Row::raw(int c) const {
  const auto& f = schema_->fields()[c];
  return std::string_view(bytes_).substr(f.offset, f.length);
}

void Row::damaged(int c, std::string_view what) const {
  throw Failure(Fault::file_damaged, fmt::format("{}: {}번 레코드의 {} 필드가 손상되었습니다 ({})",
                                                 schema_->origin(), recno_, schema_->fields()[c].name, what));
}

void Row::wrong_type(int c) const {
  throw Failure(Fault::bad_value, fmt::format("{}: {} 필드의 형식이 맞지 않습니다", schema_->origin(),
                                              schema_->fields()[c].name));
}

std::string Row::text(int c) const {
  const auto& f = schema_->fields()[c];
  switch (f.type) {
    case Type::text:
      return text::from_cp949(text::trim_right(raw(c)));
    case Type::number:
    case Type::floating:
    case Type::logical:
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

Decimal Row::number(int c) const {
  Value v = value(c);
  if (auto* d = std::get_if<Decimal>(&v)) return *d;
  wrong_type(c);
}

Date Row::date(int c) const {
  Value v = value(c);
  if (auto* d = std::get_if<Date>(&v)) return *d;
  if (auto* t = std::get_if<DateTime>(&v)) return t->date;
  wrong_type(c);
}

std::string Row::memo_bytes(int c) const {
  if (auto it = pending_.find(c); it != pending_.end()) return it->second;
  std::string_view r = raw(c);
  std::uint32_t block = 0;
  if (is_binary_memo(schema_->fields()[c])) {
    block = static_cast<std::uint32_t>(le(r));
  } else {
    auto d = Decimal::parse(r);
    // a number past the block numbers' range would wrap round to a block that holds another memo
    if (!d || d->whole() < 0 || d->whole() > std::numeric_limits<std::uint32_t>::max())
      damaged(c, "메모 번호");
    block = static_cast<std::uint32_t>(d->whole());
  }
  if (block == 0) return {};
  if (!memo_) damaged(c, "메모 파일 없음");
  return memo_->read(block);
}

Value Row::value(int c) const {
  const auto& f = schema_->fields()[c];
  std::string_view r = raw(c);
  switch (f.type) {
    case Type::text:
      return text(c);
    case Type::number:
    case Type::floating: {
      auto d = Decimal::parse(r);
      if (!d) damaged(c, "숫자");
      return *d;
    }
    case Type::date: {
      auto d = Date::from_dbf(r);
      if (!d) damaged(c, "날짜");
      return *d;
    }
    case Type::logical:
      return !r.empty() && std::strchr("TtYy", r[0]) != nullptr && r[0] != '\0';
    case Type::datetime: {
      std::int64_t day = le(r.substr(0, 4)), ms = le(r.substr(4, 4));
      return DateTime{Date::from_julian(day), static_cast<int>(ms)};
    }
    case Type::integer:
      return Decimal(le(r));
    case Type::currency:
      return Decimal::from_units(le(r), 4);
    case Type::binary_double: {
      double d;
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

void Row::set_value(int c, const Value& v) {
  const auto& f = schema_->fields()[c];
  std::string& out = bytes_;
  auto put = [&](std::string_view s) { out.replace(f.offset, f.length, s); };
  auto too_wide = [&] {
    throw Failure(Fault::value_too_wide,
                  fmt::format("{}: {} 필드에 들어가지 않는 값입니다", schema_->origin(), f.name));
  };
  switch (f.type) {
    case Type::text: {
      auto* s = std::get_if<std::string>(&v);
      if (!s) wrong_type(c);
      put(text::fit_bytes(text::to_cp949(*s), f.length));
      return;
    }
    case Type::number:
    case Type::floating:
    case Type::integer:
    case Type::currency: {
      auto* d = std::get_if<Decimal>(&v);
      if (!d) wrong_type(c);
      if (f.type == Type::integer) {
        std::int64_t n = d->rounded(0).units();
        if (n < INT32_MIN || n > INT32_MAX) too_wide();
        put_le(out, f.offset, n, 4);
      } else if (f.type == Type::currency) {
        put_le(out, f.offset, d->units_at(4), 8);
      } else {
        std::string s = d->to_string(f.decimals);
        if (static_cast<int>(s.size()) > f.length) too_wide();
        put(std::string(f.length - s.size(), ' ') + s);
      }
      return;
    }
    case Type::date: {
      auto* d = std::get_if<Date>(&v);
      if (!d) wrong_type(c);
      put(d->dbf());
      return;
    }
    case Type::logical: {
      auto* b = std::get_if<bool>(&v);
      if (!b) wrong_type(c);
      put(*b ? "T" : "F");
      return;
    }
    case Type::datetime: {
      auto* t = std::get_if<DateTime>(&v);
      if (!t) wrong_type(c);
      put_le(out, f.offset, t->date.julian(), 4);
      put_le(out, f.offset + 4, t->date.empty() ? 0 : t->millis, 4);
      return;
    }
    case Type::memo: {
      auto* m = std::get_if<Memo>(&v);
      if (!m) wrong_type(c);
      pending_[c] = text::to_cp949(m->text);
      return;
    }
    case Type::object: {
      auto* b = std::get_if<Blob>(&v);
      if (!b) wrong_type(c);
      pending_[c] = b->bytes;
      return;
    }
    case Type::binary_double: {
      auto* d = std::get_if<Decimal>(&v);
      if (!d) wrong_type(c);
      double x = d->to_double();
      std::memcpy(out.data() + f.offset, &x, 8);
      return;
    }
  }
}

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
