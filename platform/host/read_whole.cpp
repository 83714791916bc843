/*
 * Copies a file through a string stream, unconverted, so line ends reach the caller as stored.
 */
#include "platform/host/read_whole.h"

#include <fstream>
#include <sstream>

#include "platform/text/failure.h"

namespace host {

std::optional<std::string> read_whole(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file sets the fail bit on `bytes`, not `in`, so it yields an empty string.
  if (!in)
    throw text::Failure(text::Fault::file_unreadable, "설정 파일을 읽을 수 없습니다: " + file.string());
  return std::move(bytes).str();
}

}  // namespace host
