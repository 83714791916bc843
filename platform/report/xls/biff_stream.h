// A BIFF8 record stream: each record is a two-byte type, a two-byte length and its body.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xls {

/// Record types written here.
enum class Rec : std::uint16_t {
  eof = 0x000A,
  datemode = 0x0022,
  font = 0x0031,
  continue_ = 0x003C,
  window1 = 0x003D,
  codepage = 0x0042,
  colinfo = 0x007D,
  boundsheet = 0x0085,
  xf = 0x00E0,
  sst = 0x00FC,
  labelsst = 0x00FD,
  extsst = 0x00FF,
  blank = 0x0201,
  number = 0x0203,
  boolerr = 0x0205,
  dimensions = 0x0200,
  window2 = 0x023E,
  style = 0x0293,
  format = 0x041E,
  bof = 0x0809,
};

/// Longest body of one record; longer data goes on in CONTINUE records.
inline constexpr std::size_t max_body = 8224;

class BiffStream {
 public:
  /// Appends a record; `body` is at most max_body bytes.
  void add(Rec type, std::string_view body);
  std::size_t size() const { return bytes_.size(); }
  std::string& bytes() { return bytes_; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

/// BOF of a substream: the workbook globals (0x0005) or a worksheet (0x0010).
void add_bof(BiffStream& s, std::uint16_t kind);

}  // namespace xls
