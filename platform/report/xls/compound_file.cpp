#include "platform/report/xls/compound_file.h"

#include <algorithm>
#include <vector>

#include "platform/report/xls/le.h"

namespace xls {
namespace {

constexpr std::size_t sector = 512;
constexpr std::size_t ids_per_sector = sector / 4;
constexpr std::size_t header_difat = 109;  // FAT sector numbers the header itself holds
constexpr std::size_t mini_cutoff = 4096;

constexpr std::uint32_t free_sect = 0xFFFFFFFF, end_of_chain = 0xFFFFFFFE, fat_sect = 0xFFFFFFFD,
                        difat_sect = 0xFFFFFFFC, no_stream = 0xFFFFFFFF;

std::size_t sectors_for(std::size_t bytes, std::size_t per) { return (bytes + per - 1) / per; }

/// Sectors in file order: the stream, one directory sector, the FAT, the DIFAT.
struct Layout {
  std::size_t stream = 0, fat = 0, difat = 0;

  explicit Layout(std::size_t stream_bytes) : stream(sectors_for(stream_bytes, sector)) {
    // The FAT maps its own sectors and the DIFAT's, so grow both until they cover everything.
    for (;;) {
      std::size_t f = sectors_for(total(), ids_per_sector);
      std::size_t d = f > header_difat ? sectors_for(f - header_difat, ids_per_sector - 1) : 0;
      if (f == fat && d == difat) break;
      fat = f;
      difat = d;
    }
  }
  std::size_t directory() const { return stream; }
  std::size_t first_fat() const { return stream + 1; }
  std::size_t first_difat() const { return first_fat() + fat; }
  std::size_t total() const { return stream + 1 + fat + difat; }
};

std::string header(const Layout& l) {
  std::string h = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  h.append(16, '\0');  // class id
  put16(h, 0x003E);    // minor version
  put16(h, 0x0003);    // major version: 512-byte sectors
  put16(h, 0xFFFE);    // little-endian
  put16(h, 9);         // sector size 2^9
  put16(h, 6);         // mini sector size 2^6
  h.append(6, '\0');
  put32(h, 0);  // directory sectors are not counted in version 3
  put32(h, static_cast<std::uint32_t>(l.fat));
  put32(h, static_cast<std::uint32_t>(l.directory()));
  put32(h, 0);  // no transactions
  put32(h, mini_cutoff);
  put32(h, end_of_chain);  // no mini FAT
  put32(h, 0);
  put32(h, l.difat ? static_cast<std::uint32_t>(l.first_difat()) : end_of_chain);
  put32(h, static_cast<std::uint32_t>(l.difat));
  for (std::size_t i = 0; i < header_difat; ++i)
    put32(h, i < l.fat ? static_cast<std::uint32_t>(l.first_fat() + i) : free_sect);
  return h;
}

void put_entry(std::string& out, std::u16string_view name, std::uint8_t type, std::uint32_t child,
               std::uint32_t start, std::uint32_t size) {
  std::size_t begin = out.size();
  for (char16_t c : name) put16(out, c);
  out.resize(begin + 64, '\0');
  put16(out, static_cast<std::uint16_t>(name.empty() ? 0 : 2 * (name.size() + 1)));
  put8(out, type);
  put8(out, 1);  // black: a tree of one node
  put32(out, no_stream);
  put32(out, no_stream);
  put32(out, child);
  out.append(16 + 4 + 8 + 8, '\0');  // class id, state bits, creation and change times
  put32(out, start);
  put32(out, size);
  put32(out, 0);  // high half of the size
}

std::string directory(std::u16string_view name, std::size_t size) {
  std::string d;
  put_entry(d, u"Root Entry", 5, 1, end_of_chain, 0);
  put_entry(d, name, 2, no_stream, 0, static_cast<std::uint32_t>(size));
  put_entry(d, u"", 0, no_stream, 0, 0);
  put_entry(d, u"", 0, no_stream, 0, 0);
  return d;
}

std::string fat(const Layout& l) {
  std::vector<std::uint32_t> ids(l.fat * ids_per_sector, free_sect);
  for (std::size_t i = 0; i < l.stream; ++i)
    ids[i] = i + 1 == l.stream ? end_of_chain : static_cast<std::uint32_t>(i + 1);
  ids[l.directory()] = end_of_chain;
  for (std::size_t i = 0; i < l.fat; ++i) ids[l.first_fat() + i] = fat_sect;
  for (std::size_t i = 0; i < l.difat; ++i) ids[l.first_difat() + i] = difat_sect;
  std::string out;
  for (auto id : ids) put32(out, id);
  return out;
}

/// The FAT sector numbers past the header's 109, 127 a sector, each sector ending with the
/// number of the next.
std::string difat(const Layout& l) {
  std::string out;
  std::size_t next_fat = header_difat;
  for (std::size_t s = 0; s < l.difat; ++s) {
    for (std::size_t i = 0; i + 1 < ids_per_sector; ++i, ++next_fat)
      put32(out, next_fat < l.fat ? static_cast<std::uint32_t>(l.first_fat() + next_fat) : free_sect);
    put32(out, s + 1 == l.difat ? end_of_chain : static_cast<std::uint32_t>(l.first_difat() + s + 1));
  }
  return out;
}

}  // namespace

std::string compound_file(std::string_view name, std::string_view data) {
  std::size_t size = std::max(data.size(), mini_cutoff);
  Layout l(size);
  std::u16string wide(name.begin(), name.end());
  std::string out = header(l);
  out.reserve(sector * (1 + l.total()));
  out += data;
  out.resize(sector * (1 + l.stream), '\0');
  out += directory(wide, size);
  out += fat(l);
  out += difat(l);
  return out;
}

}  // namespace xls
