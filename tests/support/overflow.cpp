/*
 * Reads the table's own header to find where the field lies in a record, then overwrites just
 * those bytes, leaving the rest of the file as it is.
 */
#include "tests/support/overflow.h"

#include <strings.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace testing_support {

void overflow(const std::filesystem::path& dbf, unsigned recno, std::string_view field) {
  std::fstream f(dbf, std::ios::in | std::ios::out | std::ios::binary);
  unsigned char head[32];
  f.read(reinterpret_cast<char*>(head), sizeof head);
  // Header and record length are stored low byte first.
  unsigned header = head[8] | head[9] << 8, record = head[10] | head[11] << 8;
  unsigned offset = 1;  // after the delete mark
  for (unsigned at = 32; at + 32 <= header && f; at += 32) {
    unsigned char d[32];
    f.read(reinterpret_cast<char*>(d), sizeof d);
    if (d[0] == 0x0D) break;
    std::string name(reinterpret_cast<const char*>(d), strnlen(reinterpret_cast<const char*>(d), 11));
    // The stored name ends at a zero byte or after 11 bytes, and is compared without regard to
    // case.
    if (name.size() == field.size() && strncasecmp(name.c_str(), field.data(), name.size()) == 0) {
      // With a header of 97, records of 23 and a field after a 12-byte one, offset is 13 and
      // record 2 is written at 97 + 23 + 13 = 133.
      f.seekp(header + (recno - 1) * record + offset);
      f << std::string(d[16], '*');
      return;
    }
    offset += d[16];
  }
  throw std::runtime_error("no field " + std::string(field) + " in " + dbf.string());
}

}  // namespace testing_support
