// The plant digit BNO of queue slots and tickets: "1" plant 1, "2" plant 2, "3" and "4" the same
// plants with mortar added. The plant is always taken from the parity, so a blank or any even
// digit counts for plant 2.
#pragma once

#include <string>
#include <string_view>

namespace model {

/// 1 or 2.
int plant_of(std::string_view bno);
/// The digit of the other plant: an odd digit goes one up, an even one down (1↔2, 3↔4, 5↔6,
/// 7↔8); 0, 9 and anything else stay unchanged.
std::string other_plant(std::string_view bno);

}  // namespace model
