/*
 * Reads and builds DBF table headers: 32 fixed bytes, 32 bytes for each field, then a 0x0D mark.
 * parse turns bytes into a DbfHeader and throws when the lengths, the fields and the file size
 * disagree; build goes the other way, from field specs to bytes. Both keep the raw header in
 * bytes, which with_count copies and stamps with a new date and record count from count_bytes.
 */
#include "platform/store/dbf_header.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace store {
using text::Failure;
using text::Fault;

namespace {

constexpr std::uint8_t known_versions[] = {0x02, 0x03, 0x30, 0x31, 0x32, 0x43,
                                           0x63, 0x83, 0x8B, 0xCB, 0xF5, 0xFB};
constexpr char known_types[] = "CNFDLTMGIYB";
constexpr std::uint8_t has_memo_flag = 0x02;
constexpr int backlink_length = 263;  // room after the descriptors in files of this version

std::uint32_t le(const std::string& b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

void put_le(std::string& b, std::size_t at, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

[[noreturn]] void damaged(const std::filesystem::path& p, std::string_view what) {
  throw Failure(Fault::file_damaged, fmt::format("테이블 파일이 손상되었습니다: {} ({})", p.string(), what));
}

}  // namespace

DbfHeader DbfHeader::parse(const std::string& b, std::uint64_t file_size, const std::filesystem::path& path) {
  if (file_size == 0) damaged(path, "빈 파일");
  if (b.size() < fixed_part) damaged(path, "머리부분이 짧음");
  DbfHeader h;
  h.version = static_cast<std::uint8_t>(b[0]);
  if (std::find(std::begin(known_versions), std::end(known_versions), h.version) == std::end(known_versions))
    damaged(path, fmt::format("알 수 없는 형식 {:#04x}", h.version));
  h.count = le(b, 4, 4);
  h.header_length = static_cast<std::uint16_t>(le(b, 8, 2));
  h.record_length = static_cast<std::uint16_t>(le(b, 10, 2));
  h.code_page = static_cast<std::uint8_t>(b[29]);
  // The caller must pass the whole header, not just the fixed part: the descriptor reads below
  // rely on header_length lying within b.
  if (h.header_length < fixed_part + 1 || h.header_length > b.size()) damaged(path, "머리부분 길이");
  if (h.record_length < 1) damaged(path, "레코드 길이");
  std::vector<FieldDef> fields;
  // Byte 0 of a record is its deletion mark, so the fields start at 1.
  int offset = 1;
  // The 0x0D mark ends the list before any room that follows it; without the mark, the list ends
  // at header_length.
  for (std::size_t at = fixed_part; at + 32 <= h.header_length && b[at] != '\x0D'; at += 32) {
    FieldDef f;
    f.name_bytes = b.substr(at, 11);
    f.name = text::from_cp949(std::string(f.name_bytes.c_str()));
    char type = b[at + 11];
    // strchr also finds the closing NUL of known_types, so a zero type needs its own test.
    if (type == '\0' || !std::strchr(known_types, type))
      damaged(path, fmt::format("필드 {}의 형식 '{}'", f.name, type));
    f.type = static_cast<Type>(type);
    f.length = static_cast<unsigned char>(b[at + 16]);
    f.decimals = static_cast<unsigned char>(b[at + 17]);
    if (f.type == Type::text) {  // long text fields keep the high byte of the length in the decimals
      // A length byte of 44 with decimals of 1 gives 44 + 256 = 300.
      f.length += 256 * f.decimals;
      f.decimals = 0;
    }
    f.flags = static_cast<std::uint8_t>(b[at + 18]);
    if (f.length == 0 || f.name.empty()) damaged(path, fmt::format("필드 {}의 길이", f.name));
    f.offset = offset;
    offset += f.length;
    fields.push_back(std::move(f));
  }
  if (fields.empty()) damaged(path, "필드 없음");
  // The offset now lies one past the last field: fields of 10 and 8 bytes need a record length of
  // 19.
  if (offset != h.record_length) damaged(path, "레코드 길이가 필드와 맞지 않음");
  // Worked out in 64 bits, since count times record length can pass 32 bits. A longer file is
  // accepted, so bytes may follow the last record.
  if (file_size < std::uint64_t{h.header_length} + std::uint64_t{h.count} * h.record_length)
    damaged(path, "레코드 수가 파일 크기와 맞지 않음");
  h.schema = std::make_shared<const Schema>(std::move(fields), path.string());
  h.bytes = b.substr(0, h.header_length);
  return h;
}

DbfHeader DbfHeader::build(const std::vector<FieldSpec>& specs, const std::string& origin) {
  DbfHeader h;
  auto layout = Schema::from_specs(specs);
  std::vector<FieldDef> fields = layout->fields();
  h.version = 0x30;
  // Three fields give 32 + 96 + 1 + 263 = 392 bytes.
  h.header_length = static_cast<std::uint16_t>(fixed_part + 32 * fields.size() + 1 + backlink_length);
  h.record_length = static_cast<std::uint16_t>(layout->record_length());
  std::string b(h.header_length, '\0');
  b[0] = static_cast<char>(h.version);
  put_le(b, 8, h.header_length, 2);
  put_le(b, 10, h.record_length, 2);
  b[28] = static_cast<char>(layout->has_memo() ? has_memo_flag : 0);
  b[29] = static_cast<char>(code_page_949);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto& f = fields[i];
    std::size_t at = fixed_part + 32 * i;
    std::string name = text::to_cp949(f.name);
    // The limit counts CP949 bytes, so five Hangul syllables fill it; the eleventh byte is left
    // for the closing NUL.
    if (name.size() > 10) throw Failure(Fault::bad_value, "필드 이름이 너무 깁니다: " + f.name);
    f.name_bytes = name + std::string(11 - name.size(), '\0');
    b.replace(at, 11, f.name_bytes);
    b[at + 11] = static_cast<char>(f.type);
    // parse does not read this offset back; it adds up the lengths instead.
    put_le(b, at + 12, static_cast<std::uint32_t>(f.offset), 4);
    int length = f.length, decimals = f.decimals;
    if (f.type == Type::text) {
      if (length > 65535) throw Failure(Fault::bad_value, "필드가 너무 깁니다: " + f.name);
      decimals = length / 256;
      length %= 256;
    }
    b[at + 16] = static_cast<char>(length);
    b[at + 17] = static_cast<char>(decimals);
    b[at + 18] = static_cast<char>(f.flags);
  }
  b[fixed_part + 32 * fields.size()] = '\x0D';
  h.schema = std::make_shared<const Schema>(std::move(fields), origin);
  h.bytes = std::move(b);
  // with_count copies bytes, so they must be in place first; this puts in today's date and a count
  // of zero.
  h.bytes = h.with_count(0);
  return h;
}

// Tells the kind of memo file, not whether there is one: version 0x03 also gives true.
bool DbfHeader::memo_with_block_headers() const {
  return version != 0x83 && version != 0x8B && version != 0xCB;
}

std::string DbfHeader::count_bytes(std::uint32_t n) const {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  std::string b(7, '\0');
  // Years count from 1900, so 2024 is stored as 124.
  b[0] = static_cast<char>(tm.tm_year % 256);
  b[1] = static_cast<char>(tm.tm_mon + 1);
  b[2] = static_cast<char>(tm.tm_mday);
  put_le(b, 3, n, 4);
  return b;
}

std::string DbfHeader::with_count(std::uint32_t n) const {
  std::string b = bytes;
  b.replace(1, 7, count_bytes(n));
  return b;
}

}  // namespace store
