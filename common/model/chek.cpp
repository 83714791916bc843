/*
 * Turns ticket status codes into words and decides which statuses enter the totals.
 */
#include "common/model/chek.h"

#include <array>

namespace model {

std::string_view chek_word(int chek) {
  // Indexed by the code, so the order must follow Chek: 3 gives "수정", while 7 or -1 gives an empty
  // word.
  static constexpr std::array<std::string_view, 7> words{"", "삭제", "재발", "수정", "호기", "회차", "탕수"};
  if (chek < 0 || chek >= static_cast<int>(words.size())) return {};
  return words[static_cast<std::size_t>(chek)];
}

std::string shown_word(int chek, std::string stored) {
  if (chek == static_cast<int>(Chek::deleted) || stored.empty()) return std::string(chek_word(chek));
  return stored;
}

bool counts_toward_shipped(int chek) {
  return chek != static_cast<int>(Chek::deleted) && chek != static_cast<int>(Chek::returned);
}

bool counts_as_trip(int chek) { return chek != static_cast<int>(Chek::deleted); }

}  // namespace model
