// The mix designation TYPE (BHAP in schedule rows and tickets), 12 characters: maximum aggregate
// size (2), "-", strength (3), "-", slump (2), then three characters of classification and
// admixture. A mortar mix 1:n has "1:n" in the strength place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/model/baehap.h"

namespace model {

/// A mix's fields as the BAEHAP record stores them.
struct MixParts {
  std::string size;                     ///< BGMAX
  std::string strength;                 ///< BHCGD
  std::string slump;                    ///< BSLMP
  std::string remk;                     ///< REMK, the classification
  std::string honh;                     ///< HONH, the admixture
  int remk_width = baehap::remk_width;  ///< REMK's width in the plant's own table
};

/// The three ways a designation is written, each with its own rule.
enum class Derivation {
  picked,     ///< a mix chosen in the mix picker: the three places and three characters behind
  cell_left,  ///< the size, strength or slump cell of the mix picker left: the three places only
  by_code,    ///< a mix taken by its typed code in the station's schedule grid: the places only
};

struct Designation {
  std::string type;                   ///< TYPE, and BHAP of a schedule row
  std::optional<std::string> honhwa;  ///< HONHWA, when the derivation writes it
};

/// Each place is padded with blanks to its width, so an empty size or slump gives two blanks;
/// behind them "picked" puts the first three bytes of the classification padded to its stored
/// width followed by the admixture, cut on a whole syllable.
Designation designation(const MixParts& mix, Derivation how);

/// The admixture named by a HONHWA (UTF-8), whole: what follows the classification, which fills
/// REMK's width as the plant's mix table has it.
std::string admixture_of(std::string_view honhwa, int remk_width);

/// The mortar ratio digit: the character after the first ":", "9" (general) when there is none.
std::string mortar_ratio(std::string_view designation);

}  // namespace model
