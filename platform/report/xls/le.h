// Little-endian byte writing for the binary spreadsheet and compound file formats, which store
// every integer and float low byte first.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

namespace xls {

template <class T>
void put_le(std::string& out, T value) {
  auto v = static_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline void put8(std::string& out, std::uint8_t v) { put_le(out, v); }
inline void put16(std::string& out, std::uint16_t v) { put_le(out, v); }
inline void put32(std::string& out, std::uint32_t v) { put_le(out, v); }
inline void put_double(std::string& out, double v) { put_le(out, std::bit_cast<std::uint64_t>(v)); }

/// Overwrites four bytes at `at`, for offsets known only after later bytes are laid out.
inline void patch32(std::string& out, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace xls
