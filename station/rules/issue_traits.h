// What differs between plant 1 and plant 2 in their queues and ticket issue. The queue, the issue
// and the printing are one piece of code for both, reading this table.
#pragma once

#include <string_view>

#include "common/model/work_area.h"
#include "common/rules/ticket_print.h"

namespace station {

struct IssueTraits {
  int plant;                         ///< 1 or 2
  model::Area queue;                 ///< CH_IP1, CH_IP2
  model::Area buffer;                ///< SONG_PRT, SONG2_PRT
  common::Sheet sheet;               ///< layouts SONG1x, SONG2x
  std::string_view plain_digit;      ///< the plant digit of a slot cleared or not confirmed
  std::string_view already_issued;   ///< the issue refuses a load that has its ticket
  std::string_view failed;           ///< no order carries the slot's number
  std::string_view no_volume;        ///< nothing to print: no ticket was made
  std::string_view already_printed;  ///< a road by hand refuses a load that has its ticket
  std::string_view printed;          ///< a road by hand issued the ticket
  std::string_view printed_offline;  ///< the same, confirmed with the plant off-line
};

const IssueTraits& issue_traits(int plant);

}  // namespace station
