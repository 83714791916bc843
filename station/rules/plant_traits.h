// What differs between plant 1 and plant 2 on the panel link. Everything else about the two
// plants (frames, replies, sending) is one piece of code reading this table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace station {

struct PlantTraits {
  int plant;                       ///< 1 or 2
  std::string_view frame_head;     ///< bytes between STX and slot 1 of a frame
  int screen_offset;               ///< the queue grids number plant 2's slots 1 to 3 as 4 to 6
  std::size_t scan_whole_below;    ///< a message shorter than this is scanned whole
  std::size_t scan_limit;          ///< otherwise only this many characters are scanned
  bool status_on_label;            ///< plant 1's progress has its own label; plant 2's the message line
  bool summarise_message;          ///< plant 1 shows a message as head, tail and length
  std::string_view status_prefix;  ///< in front of the batch count
  std::string_view ready_text;     ///< after "N"
  std::string_view strange_text;   ///< a message of blanks only
  std::string_view sent_text;      ///< a frame was handed to the port
  std::string_view volume_name;    ///< names the plant in the volume refusal
};

/// The traits of plant 1 or 2.
const PlantTraits& plant_traits(int plant);

/// A batch count as the one character the panels' texts give it: "*" once it takes two.
std::string batch_digit(int batches);
/// "  1호기 3배치 계량중!", "2호기 3배치 계량중!".
std::string weighing_text(const PlantTraits& t, int batches);
/// "  1호기 3 배치 생산완료!", "2호기 3 배치 생산완료!".
std::string finished_text(const PlantTraits& t, int batches);

}  // namespace station
