// The header of a DBF file: version, record count, lengths, code page and field descriptors.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/schema.h"

namespace store {

/// Language driver of Korean code page 949.
inline constexpr std::uint8_t code_page_949 = 0x79;

struct DbfHeader {
  std::uint8_t version = 0x30;
  std::uint32_t count = 0;
  std::uint16_t header_length = 0;
  std::uint16_t record_length = 0;
  std::uint8_t code_page = code_page_949;
  std::shared_ptr<const Schema> schema;
  std::string bytes;  ///< the whole header as read or built, descriptors and all

  /// Parses the first bytes of a file of `file_size` bytes; throws Fault::file_damaged naming
  /// `path` and the damage.
  static DbfHeader parse(const std::string& bytes, std::uint64_t file_size,
                         const std::filesystem::path& path);
  /// A header for new tables with `fields`.
  static DbfHeader build(const std::vector<FieldSpec>& fields, const std::string& origin);
  /// How many header bytes to read to parse: enough for the fixed part; parse asks no more.
  static constexpr std::size_t fixed_part = 32;

  bool memo_with_block_headers() const;  ///< memo file kind of this version
  /// Bytes 1 to 7: date of last change and the record count.
  std::string count_bytes(std::uint32_t new_count) const;
  /// The header with `new_count` records, for a file built whole.
  std::string with_count(std::uint32_t new_count) const;
};

}  // namespace store
