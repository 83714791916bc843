#include "platform/report/xls/shared_strings.h"

#include <algorithm>

#include "platform/report/xls/le.h"
#include "platform/report/xls/utf16.h"

namespace xls {
namespace {

/// Strings per EXTSST bucket: at least 8, and few enough buckets for one record.
std::size_t bucket_size(std::size_t strings) { return std::max<std::size_t>(8, (strings + 127) / 128); }

}  // namespace

std::uint32_t SharedStrings::use(const std::u16string& s) {
  ++uses_;
  auto [it, added] = numbers_.try_emplace(s, static_cast<std::uint32_t>(strings_.size()));
  if (added) strings_.push_back(s);
  return it->second;
}

/// Lays one string into the record bodies and returns where it begins. Its count and flags stay
/// in one record with at least its first unit; where the units run over, the CONTINUE record
/// starts by repeating the flags byte.
SharedStrings::Place SharedStrings::lay(std::vector<std::string>& bodies, std::u16string_view s) {
  bool compressed = compressible(s);
  std::size_t unit = compressed ? 1 : 2;
  if (bodies.back().size() + 3 + (s.empty() ? 0 : unit) > max_body) bodies.emplace_back();
  Place start{bodies.size() - 1, bodies.back().size()};
  put16(bodies.back(), static_cast<std::uint16_t>(s.size()));
  put8(bodies.back(), compressed ? 0 : 1);
  while (!s.empty()) {
    std::size_t room = (max_body - bodies.back().size()) / unit;
    if (room == 0) {
      bodies.emplace_back();
      put8(bodies.back(), compressed ? 0 : 1);
      continue;
    }
    std::size_t n = std::min(room, s.size());
    put_units(bodies.back(), s.substr(0, n), compressed);
    s.remove_prefix(n);
  }
  return start;
}

void SharedStrings::write(BiffStream& out) const {
  std::vector<std::string> bodies(1);
  put32(bodies[0], uses_);
  put32(bodies[0], static_cast<std::uint32_t>(strings_.size()));
  std::size_t per_bucket = bucket_size(strings_.size());
  std::vector<Place> bucket_starts;
  for (std::size_t i = 0; i < strings_.size(); ++i) {
    Place p = lay(bodies, strings_[i]);
    if (i % per_bucket == 0) bucket_starts.push_back(p);
  }

  std::vector<std::size_t> record_at;
  for (std::size_t r = 0; r < bodies.size(); ++r) {
    record_at.push_back(out.size());
    out.add(r == 0 ? Rec::sst : Rec::continue_, bodies[r]);
  }

  // The index lets a reader jump to every bucket's first string without reading the rest.
  std::string ext;
  put16(ext, static_cast<std::uint16_t>(per_bucket));
  for (const Place& p : bucket_starts) {
    put32(ext, static_cast<std::uint32_t>(record_at[p.record] + 4 + p.offset));
    put16(ext, static_cast<std::uint16_t>(4 + p.offset));
    put16(ext, 0);
  }
  out.add(Rec::extsst, ext);
}

}  // namespace xls
