// Copies of the day's schedule, tickets and queues for other plants, in imsi\CHUL\. Other
// plants fetch them from there; each is replaced whole, so a copy is never seen half written.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/store/row.h"

namespace station {

/// The rows of one table with its structure, which an empty copy still needs.
struct Rows {
  std::shared_ptr<const store::Schema> schema;
  std::vector<store::Row> rows;
};

struct ExportInput {
  Rows schedule;  ///< the rows the schedule shows, in physical order
  Rows tickets;   ///< every ticket of the day
  Rows queue1, queue2;
};

/// Writes the copies of the two queues alone: they follow every change of a queue.
void write_queue_copies(const std::filesystem::path& folder, const Rows& queue1, const Rows& queue2);

/// Writes the four copies into `folder`, named by the day stamp. `blank_row` alternates from one
/// call to the next: with it the schedule copy gets one blank row appended, without it the copy
/// loses its rows numbered 0. Returns the alternation for the next call.
bool write_export_copies(const std::filesystem::path& folder, const std::string& stamp, const ExportInput& in,
                         bool blank_row);

}  // namespace station
