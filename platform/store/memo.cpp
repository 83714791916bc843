/*
 * Keeps values of any length in a file cut into equal blocks, where a value is known by the number
 * of its first block. The block size settled in open turns such a number into a byte offset, both
 * in read and in write. The first four header bytes hold the next free block, which write takes
 * for its value and then moves past it. The two kinds differ in the byte order of that number and
 * in how a value ends: by a stored length or by an end mark.
 */
#include "platform/store/memo.h"

#include <fmt/format.h>

#include "platform/text/failure.h"

namespace store {
namespace fs = std::filesystem;
using text::Failure;
using text::Fault;

namespace {

constexpr std::uint32_t header_length = 512;

std::uint32_t be32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

std::string be32_bytes(std::uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
  return s;
}

std::uint32_t le32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

std::string le32_bytes(std::uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

[[noreturn]] void damaged(const fs::path& p, std::string_view what) {
  throw Failure(Fault::file_damaged, fmt::format("메모 파일이 손상되었습니다: {} ({})", p.string(), what));
}

}  // namespace

// Names are compared in lower case, so ITEM.FPT is found for item.dbf. With no match the path is
// built from the table's stem, its extension in capitals when the table's own begins with one:
// ITEM.DBF gives ITEM.FPT.
fs::path MemoFile::beside_table(const fs::path& table, Kind kind) {
  std::string want = kind == Kind::blocks_with_headers ? ".fpt" : ".dbt";
  fs::path dir = table.parent_path().empty() ? fs::path(".") : table.parent_path();
  std::string stem = table.stem().string();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    std::string name = e.path().filename().string(), lower = name;
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::string stem_lower = stem;
    for (auto& ch : stem_lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lower == stem_lower + want) return e.path();
  }
  bool upper = !table.extension().string().empty() &&
               std::isupper(static_cast<unsigned char>(table.extension().string()[1]));
  std::string ext = want;
  if (upper)
    for (auto& ch : ext) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return table.parent_path() / (stem + ext);
}

std::string MemoFile::empty_file(std::uint16_t block_size) {
  std::string h(header_length, '\0');
  // Rounded up so that the first value starts behind the header: 64-byte blocks give (512 + 63) /
  // 64 = 8, which is offset 512.
  std::uint32_t first_free = (header_length + block_size - 1) / block_size;
  h.replace(0, 4, be32_bytes(first_free));
  h[6] = static_cast<char>(block_size >> 8);
  h[7] = static_cast<char>(block_size & 0xFF);
  return h;
}

MemoFile::MemoFile(File file, Kind kind, std::uint32_t block_size)
    : file_(std::move(file)), kind_(kind), block_size_(block_size) {}

std::shared_ptr<MemoFile> MemoFile::open(const fs::path& path, Kind kind, bool writable, const Io& io) {
  File f(path, writable, io);
  std::string h = f.read(0, header_length);
  if (h.size() < header_length) damaged(path, "머리부분이 짧음");
  std::uint32_t bs = 512;
  if (kind == Kind::blocks_with_headers) {
    bs = (static_cast<unsigned char>(h[6]) << 8) | static_cast<unsigned char>(h[7]);
    // The size is a divisor in write, and with 0 each block number would mean offset 0.
    if (bs == 0) damaged(path, "블록 크기 0");
  }
  return std::shared_ptr<MemoFile>(new MemoFile(std::move(f), kind, bs));
}

std::string MemoFile::read(std::uint32_t block) const {
  std::uint64_t at = std::uint64_t{block} * block_size_;
  std::uint64_t size = file_.size();
  if (at >= size) damaged(file_.path(), fmt::format("{}번 블록이 파일 밖", block));
  // With 64-byte blocks this refuses numbers 0 to 7, whose offsets fall within the 512 header
  // bytes.
  if (at < header_length) damaged(file_.path(), fmt::format("{}번 블록이 머리부분 안", block));
  if (kind_ == Kind::plain_blocks) {
    // No length is stored for this kind, so at most 1 MiB is read and then cut at the double end
    // mark, else at a single one, else not at all.
    std::string data = file_.read(at, static_cast<std::size_t>(std::min<std::uint64_t>(size - at, 1 << 20)));
    auto end = data.find("\x1A\x1A");
    if (end == std::string::npos) end = data.find('\x1A');
    return end == std::string::npos ? data : data.substr(0, end);
  }
  std::string head = file_.read(at, 8);
  if (head.size() < 8) damaged(file_.path(), "블록 머리부분");
  std::uint32_t len = be32(head, 4);
  // The sum is taken in 64 bits because `at` is, so a huge stored length cannot wrap round and
  // pass the check.
  if (at + 8 + len > size) damaged(file_.path(), fmt::format("{}번 블록 길이", block));
  return file_.read(at + 8, len);
}

std::uint32_t MemoFile::write(std::string_view bytes, bool is_text) const {
  // Taken before the free block number is read and held until the new one is stored; otherwise two
  // writers could pick the same block.
  LockGuard guard(file_, lock_at::header, 1, true);
  std::string h = file_.read(0, 4);
  std::uint32_t next = kind_ == Kind::plain_blocks ? le32(h, 0) : be32(h, 0);
  std::uint64_t at = std::uint64_t{next} * block_size_;
  std::string block;
  if (kind_ == Kind::plain_blocks) {
    block = std::string(bytes) + "\x1A\x1A";
  } else {
    block = be32_bytes(is_text ? 1 : 0) + be32_bytes(static_cast<std::uint32_t>(bytes.size())) +
            std::string(bytes);
  }
  // Padded to whole blocks: 100 bytes with their 8-byte head make 108, which fills two 64-byte
  // blocks, and the free number rises by 2.
  block.resize((block.size() + block_size_ - 1) / block_size_ * block_size_, '\0');
  // The value goes in before the header moves on, so a write that stops in between leaves the
  // number unchanged and the next one reuses the block.
  file_.write(at, block);
  std::uint32_t after = next + static_cast<std::uint32_t>(block.size() / block_size_);
  file_.write(0, kind_ == Kind::plain_blocks ? le32_bytes(after) : be32_bytes(after));
  return next;
}

}  // namespace store
