/*
 * Builds a dBASE III table and its memo file in memory as byte strings, then writes each in one
 * go. The memo blocks are laid down while the records are made, because each record holds the
 * number of the block where its note begins. The block count in the memo header is filled in last,
 * when it is known.
 */
#include "tests/support/old_tables.h"

#include <fstream>

namespace testing_support {

namespace {

// Writes the lowest `bytes` bytes of v, least significant first: 300 in two bytes becomes 2C 01.
// The string must already reach that far.
void put_le(std::string& b, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// One 32-byte field descriptor. The name may take at most 10 characters, so that a zero byte still
// ends it before the type at 11.
std::string field(const char* name, char type, int length) {
  std::string f(32, '\0');
  f.replace(0, std::char_traits<char>::length(name), name);
  f[11] = type;
  f[16] = static_cast<char>(length);
  return f;
}

// Cuts by bytes what is too long, so that every record keeps the same length.
std::string padded(const std::string& s, std::size_t width, bool right) {
  if (s.size() >= width) return s.substr(0, width);
  return right ? std::string(width - s.size(), ' ') + s : s + std::string(width - s.size(), ' ');
}

}  // namespace

void write_old_memo_table(const std::filesystem::path& dbf, const std::vector<std::string>& names,
                          const std::vector<std::string>& notes) {
  // The header is 32 bytes, two descriptors and the end mark, 97 in all; a record is the delete
  // mark and both fields, 23. These must agree with the field() calls below.
  constexpr int header_length = 32 + 2 * 32 + 1, record_length = 1 + 12 + 10;
  std::string head(32, '\0');
  head[0] = '\x83';
  head[1] = 126, head[2] = 1, head[3] = 5;
  put_le(head, 4, static_cast<std::uint32_t>(names.size()), 4);
  put_le(head, 8, header_length, 2);
  put_le(head, 10, record_length, 2);
  std::string table = head + field("NAME", 'C', 12) + field("NOTE", 'M', 10) + "\x0D";
  // Block 0 is the memo file's header, so the first note gets number 1.
  std::string memos(512, '\0');
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string number;
    if (i < notes.size() && !notes[i].empty()) {
      number = std::to_string(memos.size() / 512);
      std::string block = notes[i] + "\x1A\x1A";
      // Rounds up to whole blocks, end marks included: a note of 510 bytes fills one block, one of
      // 511 takes two, and the next note's number moves on accordingly.
      block.resize((block.size() + 511) / 512 * 512, '\0');
      memos += block;
    }
    // Without a note `number` is empty and the field becomes ten spaces.
    table += " " + padded(names[i], 12, false) + padded(number, 10, true);
  }
  put_le(memos, 0, static_cast<std::uint32_t>(memos.size() / 512), 4);
  std::ofstream(dbf, std::ios::binary | std::ios::trunc) << table << '\x1A';
  std::filesystem::path dbt = dbf;
  std::ofstream(dbt.replace_extension(".DBT"), std::ios::binary | std::ios::trunc) << memos;
}

}  // namespace testing_support
