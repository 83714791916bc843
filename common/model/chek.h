// Ticket status: the code CHEK of a ticket row and its word CHEK_CONT.
#pragma once

#include <string>
#include <string_view>

namespace model {

enum class Chek : int {
  valid = 0,           ///< newly issued, or restored
  deleted = 1,         ///< "삭제": the order's shipped m³ and loads were taken back
  reissued = 2,        ///< "재발"
  corrected = 3,       ///< "수정"
  plant_changed = 4,   ///< "호기": BNO moved to the other plant
  returned = 5,        ///< "회차": the load went on to another order
  trip_corrected = 6,  ///< "탕수": marked only
};

/// The word stored with a status; empty for a valid ticket and for codes we do not know.
std::string_view chek_word(int chek);

/// The word a list shows: "삭제" for a deleted ticket, whatever history its stored word keeps (a
/// returned ticket that was deleted keeps "회차" in the day's file), and the status's own word
/// where a writer left it blank.
std::string shown_word(int chek, std::string stored);

/// Shipped m³ totals leave out deleted and returned loads.
bool counts_toward_shipped(int chek);
/// Truck-trip counts of the main screens leave out deleted tickets only.
bool counts_as_trip(int chek);

}  // namespace model
