// The memo file beside a table: memo and object values in numbered blocks. Blocks are only ever
// added; a changed memo gets a new block and its old one is left unused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/file.h"

namespace store {

class MemoFile {
 public:
  enum class Kind {
    blocks_with_headers,
    plain_blocks
  };  ///< memo files with typed blocks, and the older kind

  /// The memo file of `table` (same name, memo extension, found in any letter case).
  static std::filesystem::path beside_table(const std::filesystem::path& table, Kind kind);
  static std::shared_ptr<MemoFile> open(const std::filesystem::path& path, Kind kind, bool writable,
                                        const Io& io);
  /// The bytes of an empty memo file.
  static std::string empty_file(std::uint16_t block_size = 64);

  /// Value stored at `block`; an error naming the file when the block lies outside it.
  std::string read(std::uint32_t block) const;
  /// Appends `bytes` (text or object) and returns its block number.
  std::uint32_t write(std::string_view bytes, bool is_text) const;

 private:
  MemoFile(File file, Kind kind, std::uint32_t block_size);
  File file_;
  Kind kind_;
  std::uint32_t block_size_;
};

}  // namespace store
