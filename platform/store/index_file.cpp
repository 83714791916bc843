#include "platform/store/index_file.h"

#include <algorithm>
#include <bit>
#include <cctype>

#include "platform/store/save.h"
#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace store {
namespace fs = std::filesystem;
using text::Failure;
using text::Fault;

namespace {

// Both formats are trees of 512-byte nodes; every pointer is a byte offset in the file. A node
// starts with its attributes, its number of keys and its left and right neighbours (12 bytes).
constexpr std::size_t page = 512;
constexpr std::size_t node_head = 12;
constexpr std::uint32_t no_node = 0xFFFFFFFF;
constexpr int max_key_length = 240;  // compact nodes hold no longer keys

constexpr char root_node = 1, leaf_node = 2;  // node attributes
constexpr std::uint8_t opt_unique = 1, opt_for = 8, opt_compact = 32, opt_compound = 64, opt_structural = 128;

constexpr int tag_name_length = 10;

void put16(std::string& b, std::size_t at, std::size_t v) {
  b[at] = static_cast<char>(v);
  b[at + 1] = static_cast<char>(v >> 8);
}
void put32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> 8 * i);
}
// Record numbers and child pointers inside the nodes are stored high byte first.
void put32_high_first(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

[[noreturn]] void refuse(const fs::path& file, const std::string& why) {
  throw Failure(Fault::bad_value, "색인 파일을 만들 수 없습니다: " + file.string() + " (" + why + ")");
}

void check_keys(const fs::path& file, const IndexTag& tag) {
  if (tag.key_length < 1 || tag.key_length > max_key_length)
    refuse(file, "키 길이 " + std::to_string(tag.key_length));
  if (tag.expression.empty() || tag.expression.find('\0') != std::string::npos ||
      tag.filter.find('\0') != std::string::npos)
    refuse(file, "키 식 '" + tag.expression + "'");
  for (const IndexEntry& e : tag.entries) {
    if (e.key.size() != static_cast<std::size_t>(tag.key_length))
      refuse(file, "레코드 " + std::to_string(e.recno) + "의 키가 " + std::to_string(tag.key_length) +
                       "바이트가 아닙니다");
    if (e.recno == 0) refuse(file, "레코드 번호 0");
  }
}

/// The entries by key bytes, then record number; a unique tag keeps the first record of a key.
/// Entries that come in order already are used as they are, without a copy.
class Ordered {
 public:
  explicit Ordered(const IndexTag& tag) : entries_(&tag.entries) {
    auto before = [](const IndexEntry& a, const IndexEntry& b) {  // one comparison of the keys
      int c = a.key.compare(b.key);
      return c != 0 ? c < 0 : a.recno < b.recno;
    };
    if (std::is_sorted(tag.entries.begin(), tag.entries.end(), before) && !tag.unique) return;
    own_ = tag.entries;
    std::sort(own_.begin(), own_.end(), before);
    if (tag.unique)
      own_.erase(std::unique(own_.begin(), own_.end(),
                             [](const IndexEntry& a, const IndexEntry& b) { return a.key == b.key; }),
                 own_.end());
    entries_ = &own_;
  }
  operator const std::vector<IndexEntry>&() const { return *entries_; }  // NOLINT: read as the entries

 private:
  const std::vector<IndexEntry>* entries_;
  std::vector<IndexEntry> own_;
};

std::uint8_t options(const IndexTag& tag) {
  return static_cast<std::uint8_t>((tag.unique ? opt_unique : 0) | (tag.filter.empty() ? 0 : opt_for));
}

struct Node {
  std::string bytes;  ///< one page
  IndexEntry last;    ///< its greatest entry, which the node above points to
};

Node new_node(char attributes) {
  Node n{std::string(page, '\0'), {}};
  n.bytes[0] = attributes;
  return n;
}

/// Interior nodes over `below`, laid out from offset `below_at`: each entry is a child's last key,
/// in compact nodes also its record number, and the child's offset.
std::vector<Node> interior_level(const std::vector<Node>& below, std::uint32_t below_at, int key_length,
                                 bool with_recno) {
  std::size_t kl = key_length, entry = kl + (with_recno ? 8 : 4), per_node = (page - node_head) / entry;
  std::vector<Node> level;
  for (std::size_t first = 0; first < below.size(); first += per_node) {
    Node n = new_node(0);
    std::size_t count = std::min(per_node, below.size() - first);
    for (std::size_t j = 0; j < count; ++j) {
      const IndexEntry& last = below[first + j].last;
      std::size_t at = node_head + j * entry;
      n.bytes.replace(at, kl, last.key);
      if (with_recno) put32_high_first(n.bytes, at + kl, last.recno);
      put32_high_first(n.bytes, at + entry - 4, below_at + static_cast<std::uint32_t>((first + j) * page));
    }
    put16(n.bytes, 2, count);
    n.last = below[first + count - 1].last;
    level.push_back(std::move(n));
  }
  return level;
}

/// Appends the tree whose leaves are `level` to `out`, which begins at file offset `base`: the
/// leaves first, then each level above them, the root last. Returns the root's offset.
std::uint32_t lay_out(std::string& out, std::uint32_t base, std::vector<Node> level, int key_length,
                      bool with_recno) {
  // The levels above the leaves take about a tenth more for keys of a usual length: reserved, a
  // large index file is never copied while it grows.
  out.reserve(out.size() + (level.size() + level.size() / 8 + 2) * page);
  for (;;) {
    auto at = static_cast<std::uint32_t>(base + out.size());
    bool root = level.size() == 1;
    for (std::size_t i = 0; i < level.size(); ++i) {
      std::string& b = level[i].bytes;
      if (root) b[0] = static_cast<char>(b[0] | root_node);
      put32(b, 4, i == 0 ? no_node : at + static_cast<std::uint32_t>((i - 1) * page));
      put32(b, 8, i + 1 == level.size() ? no_node : at + static_cast<std::uint32_t>((i + 1) * page));
      out += b;
    }
    if (root) return at;
    level = interior_level(level, at, key_length, with_recno);
  }
}

// ---- IDX: classic leaves, each entry the whole key and the record number.

/// Appends the leaves of `entries` to `out`, which begins at file offset `base`, as they are made:
/// a large index is never held twice. Returns the leaves' last entries, for the levels above.
std::vector<Node> plain_leaves(std::string& out, std::uint32_t base, const std::vector<IndexEntry>& entries,
                               int key_length) {
  std::size_t kl = key_length, entry = kl + 4, per_node = (page - node_head) / entry;
  std::size_t leaves = std::max<std::size_t>(1, (entries.size() + per_node - 1) / per_node);
  out.reserve(out.size() + (leaves + leaves / 8 + 2) * page);  // the levels above take about a tenth more
  auto at = static_cast<std::uint32_t>(base + out.size());
  std::vector<Node> lasts(leaves);
  for (std::size_t i = 0, first = 0; i < leaves; ++i) {  // an empty index still has its root, an empty leaf
    Node n = new_node(static_cast<char>(leaf_node | (leaves == 1 ? root_node : 0)));
    std::size_t count = std::min(per_node, entries.size() - first);
    for (std::size_t j = 0; j < count; ++j) {
      n.bytes.replace(node_head + j * entry, kl, entries[first + j].key);
      put32_high_first(n.bytes, node_head + j * entry + kl, entries[first + j].recno);
    }
    put16(n.bytes, 2, count);
    put32(n.bytes, 4, i == 0 ? no_node : at + static_cast<std::uint32_t>((i - 1) * page));
    put32(n.bytes, 8, i + 1 == leaves ? no_node : at + static_cast<std::uint32_t>((i + 1) * page));
    out += n.bytes;
    if (count > 0) lasts[i].last = entries[first + count - 1];
    first += count;
  }
  return lasts;
}

/// Moves the finished file in; pointers are 32-bit offsets, so a larger file cannot be an index.
void finish(const fs::path& file, const std::string& bytes) {
  if (bytes.size() >= no_node) refuse(file, "파일이 너무 큽니다");
  replace_file(file, bytes, false);
}

std::string idx_header(const IndexTag& tag, std::uint32_t root, std::size_t file_size) {
  std::string h(page, '\0');
  put32(h, 0, root);
  put32(h, 4, no_node);  // no free nodes
  put32(h, 8, static_cast<std::uint32_t>(file_size));
  put16(h, 12, tag.key_length);
  h[14] = static_cast<char>(options(tag));
  h.replace(16, tag.expression.size(), tag.expression);
  h.replace(236, tag.filter.size(), tag.filter);
  return h;
}

// ---- CDX: compact leaves. Each entry is a bit-packed record number, duplicate count (leading
// bytes shared with the key before) and trailing count (padding left off); only the rest of the
// key is stored, from the end of the node towards its head.

constexpr std::size_t leaf_head = 24;

struct Packing {
  int recno_bits, count_bits, bytes;
};

/// Counts take the bits of the key length; record numbers at least 16 bits, as readers commonly
/// meet them, and whatever is left of the entry's last byte.
Packing packing(int key_length, std::uint32_t max_recno) {
  int count_bits = std::bit_width(static_cast<unsigned>(key_length));
  int bytes = (std::max(16, static_cast<int>(std::bit_width(max_recno))) + 2 * count_bits + 7) / 8;
  return {std::min(32, 8 * bytes - 2 * count_bits), count_bits, bytes};
}

class LeafPacker {
 public:
  LeafPacker(int key_length, char pad, Packing bits) : kl_(key_length), pad_(pad), bits_(bits) { open(); }

  void add(const IndexEntry& e) {
    std::size_t trail = trailing(e.key), dup = count_ > 0 ? shared(e.key, trail) : 0;
    if (room() < bits_.bytes + kl_ - trail - dup) {
      open();
      dup = 0;
    }
    Node& n = nodes_.back();
    std::size_t stored = kl_ - trail - dup;
    top_ -= stored;
    n.bytes.replace(top_, stored, e.key, dup, stored);
    std::uint64_t item = e.recno | std::uint64_t{dup} << bits_.recno_bits |
                         std::uint64_t{trail} << (bits_.recno_bits + bits_.count_bits);
    for (int b = 0; b < bits_.bytes; ++b)
      n.bytes[leaf_head + count_ * bits_.bytes + b] = static_cast<char>(item >> 8 * b);
    ++count_;
    n.last = e;
    last_trail_ = trail;
    put16(n.bytes, 2, count_);
    put16(n.bytes, 12, room());
  }

  std::vector<Node> take() { return std::move(nodes_); }

 private:
  void open() {
    Node n = new_node(leaf_node);
    put16(n.bytes, 12, page - leaf_head);
    put32(n.bytes, 14, static_cast<std::uint32_t>((std::uint64_t{1} << bits_.recno_bits) - 1));
    n.bytes[18] = n.bytes[19] = static_cast<char>((1 << bits_.count_bits) - 1);
    n.bytes[20] = static_cast<char>(bits_.recno_bits);
    n.bytes[21] = n.bytes[22] = static_cast<char>(bits_.count_bits);
    n.bytes[23] = static_cast<char>(bits_.bytes);
    nodes_.push_back(std::move(n));
    count_ = 0;
    top_ = page;
  }
  std::size_t room() const { return top_ - leaf_head - count_ * bits_.bytes; }
  std::size_t trailing(const std::string& key) const {
    std::size_t kept = key.find_last_not_of(pad_);
    return kept == std::string::npos ? kl_ : kl_ - kept - 1;
  }
  // Leading bytes shared with the key before, within the stored parts of both: a reader may fill
  // the left-off padding with another byte before it copies the duplicate bytes.
  std::size_t shared(const std::string& key, std::size_t trail) const {
    const std::string& before = nodes_.back().last.key;
    std::size_t limit = kl_ - std::max(trail, last_trail_), n = 0;
    while (n < limit && key[n] == before[n]) ++n;
    return n;
  }

  std::size_t kl_;
  char pad_;
  Packing bits_;
  std::vector<Node> nodes_;
  std::size_t count_ = 0, top_ = page, last_trail_ = 0;
};

/// Character keys leave off their trailing blanks, numeric keys their trailing zero bytes.
std::vector<Node> compact_leaves(const std::vector<IndexEntry>& entries, int key_length, bool numeric) {
  std::uint32_t max_recno = 0;
  for (const IndexEntry& e : entries) max_recno = std::max(max_recno, e.recno);
  LeafPacker packer(key_length, numeric ? '\0' : ' ', packing(key_length, max_recno));
  for (const IndexEntry& e : entries) packer.add(e);
  return packer.take();
}

std::string cdx_header(std::uint32_t root, int key_length, std::uint8_t options, bool descending,
                       const std::string& expression, const std::string& filter) {
  std::string h(2 * page, '\0');
  put32(h, 0, root);
  put32(h, 4, no_node);  // no free nodes
  put16(h, 12, key_length);
  h[14] = static_cast<char>(options | opt_compact | opt_compound);
  h[15] = 1;  // signature
  put16(h, 502, descending ? 1 : 0);
  put16(h, 504, expression.size() + filter.size() + 2);
  put16(h, 506, filter.size() + 1);
  put16(h, 510, expression.size() + 1);
  h.replace(page, expression.size(), expression);
  h.replace(page + expression.size() + 1, filter.size(), filter);
  return h;
}

/// Appends a tag, its header and then its tree, to `file`; returns the header's offset.
std::uint32_t append_tag(std::string& file, const IndexTag& tag) {
  auto at = static_cast<std::uint32_t>(file.size());
  file.append(2 * page, '\0');
  std::uint32_t root =
      lay_out(file, 0, compact_leaves(Ordered(tag), tag.key_length, tag.numeric), tag.key_length, true);
  file.replace(at, 2 * page,
               cdx_header(root, tag.key_length, options(tag), tag.descending, tag.expression, tag.filter));
  return at;
}

/// Tag names as the directory holds them: upper case, each once.
std::vector<std::string> tag_names(const fs::path& file, const std::vector<IndexTag>& tags) {
  std::vector<std::string> names;
  for (const IndexTag& tag : tags) {
    std::string name = tag.name;
    bool ok =
        !name.empty() && name.size() <= tag_name_length && !std::isdigit(static_cast<unsigned char>(name[0]));
    for (char& c : name) {
      ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (!ok || std::find(names.begin(), names.end(), name) != names.end())
      refuse(file, "태그 이름 '" + tag.name + "'");
    names.push_back(name);
  }
  return names;
}

}  // namespace

std::string character_key(std::string_view cp949, int length) {
  return text::fit_bytes(cp949, static_cast<std::size_t>(std::max(length, 0)));
}

std::string numeric_key(const text::Decimal& value) {
  double d = value.to_double();
  auto bits = std::bit_cast<std::uint64_t>(d == 0 ? 0.0 : d);  // -0 keys as 0
  bits = (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
  std::string key(8, '\0');
  for (int i = 0; i < 8; ++i) key[i] = static_cast<char>(bits >> (56 - 8 * i));
  return key;
}

std::string date_key(const text::Date& value) { return numeric_key(text::Decimal(value.julian())); }

void write_idx(const fs::path& file, const IndexTag& tag) {
  check_keys(file, tag);
  if (tag.expression.size() >= 220 || tag.filter.size() >= 220) refuse(file, "키 식이 너무 깁니다");
  std::string bytes(page, '\0');
  std::vector<Node> leaves = plain_leaves(bytes, 0, Ordered(tag), tag.key_length);
  std::uint32_t root =
      leaves.size() == 1
          ? page
          : lay_out(bytes, 0, interior_level(leaves, page, tag.key_length, false), tag.key_length, false);
  bytes.replace(0, page, idx_header(tag, root, bytes.size()));
  finish(file, bytes);
}

void write_cdx(const fs::path& file, const std::vector<IndexTag>& tags) {
  for (const IndexTag& tag : tags) {
    check_keys(file, tag);
    if (tag.expression.size() + tag.filter.size() + 2 > page) refuse(file, "키 식이 너무 깁니다");
  }
  std::vector<std::string> names = tag_names(file, tags);
  // The tag directory, an index of the tag names, follows the file's header. Its size depends on
  // the offsets of the tags behind it, so they are laid out for a guess of its size until it fits.
  for (std::size_t guess = 1;;) {
    std::string bytes((2 + guess) * page, '\0');
    std::vector<IndexEntry> directory;
    for (std::size_t i = 0; i < tags.size(); ++i)
      directory.push_back({character_key(names[i], tag_name_length), append_tag(bytes, tags[i])});
    std::sort(directory.begin(), directory.end(),
              [](const IndexEntry& a, const IndexEntry& b) { return a.key < b.key; });
    std::string nodes;
    std::uint32_t root =
        lay_out(nodes, 2 * page, compact_leaves(directory, tag_name_length, false), tag_name_length, true);
    if (nodes.size() <= guess * page) {
      bytes.replace(0, 2 * page, cdx_header(root, tag_name_length, opt_structural, false, {}, {}));
      bytes.replace(2 * page, nodes.size(), nodes);
      finish(file, bytes);
      return;
    }
    guess = nodes.size() / page;
  }
}

}  // namespace store
