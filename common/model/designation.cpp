#include "common/model/designation.h"

#include "platform/text/cp949.h"

namespace model {
namespace {

/// `utf8` as a field of `width` bytes holds it: cut on a syllable, padded with blanks.
std::string as_stored(std::string_view utf8, std::size_t width) {
  return text::from_cp949(text::fit_bytes(text::to_cp949(utf8), width));
}

}  // namespace

Designation designation(const MixParts& mix, Derivation how) {
  Designation d;
  d.type = as_stored(mix.size, 2) + "-" + as_stored(mix.strength, 3) + "-" + as_stored(mix.slump, 2);
  if (how == Derivation::picked) {
    std::string joined = as_stored(mix.remk, mix.remk_width) + std::string(text::trim_right(mix.honh));
    d.type += as_stored(joined, 3);
    d.honhwa = std::string(text::trim_right(joined));
  }
  return d;
}

std::string admixture_of(std::string_view honhwa, int remk_width) {
  std::string bytes = text::to_cp949(honhwa);
  std::size_t at = 0;  // a classification cut short of its width ends on a whole syllable
  while (at < bytes.size() && at < static_cast<std::size_t>(remk_width))
    at += text::is_lead_byte(static_cast<unsigned char>(bytes[at])) ? 2 : 1;
  if (at >= bytes.size()) return {};
  return std::string(text::trim(text::from_cp949(bytes.substr(at))));
}

std::string mortar_ratio(std::string_view designation) {
  std::size_t colon = designation.find(':');
  if (colon == std::string_view::npos) return "9";
  return std::string(designation.substr(colon + 1, 1));
}

}  // namespace model
