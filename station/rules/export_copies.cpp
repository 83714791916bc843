/*
 * Writes the day's tables as separate .dbf copies, each built in memory from the rows that pass a
 * filter and then saved under its name. The schedule and ticket names carry the stamp; the queue
 * names are fixed, so they are overwritten from day to day.
 */
#include "station/rules/export_copies.h"

#include <functional>
#include "common/model/ch_ip.h"
#include "common/model/yejung.h"

#include "platform/store/result.h"

namespace station {
namespace {

void save(const std::filesystem::path& file, const Rows& in,
          const std::function<bool(const store::Row&)>& keep, bool blank_row) {
  // Built on the schema, so a table without rows still gives a file with its fields.
  store::Result copy(in.schema);
  for (const auto& r : in.rows)
    if (!keep || keep(r)) copy.add(r);
  if (blank_row) copy.add();
  copy.save(file, false);  // made again from the day files after every ticket
}

}  // namespace

bool write_export_copies(const std::filesystem::path& folder, const std::string& stamp, const ExportInput& in,
                         bool blank_row) {
  // Left empty when a blank row is due, and save then keeps every row, those numbered 0 included.
  std::function<bool(const store::Row&)> numbered;
  if (!blank_row) numbered = [](const store::Row& r) { return r.get(yejung::CODE) != 0; };
  save(folder / ("ye" + stamp + ".dbf"), in.schedule, numbered, blank_row);
  save(folder / ("so" + stamp + ".dbf"), in.tickets, nullptr, false);
  write_queue_copies(folder, in.queue1, in.queue2);
  // The caller has to pass this value to its next call, or the alternation stops.
  return !blank_row;
}

void write_queue_copies(const std::filesystem::path& folder, const Rows& queue1, const Rows& queue2) {
  auto occupied = [](const store::Row& r) { return r.get(ch_ip::CODE) != 0; };
  save(folder / "ch_ip1.dbf", queue1, occupied, false);
  save(folder / "ch_ip2.dbf", queue2, occupied, false);
}

}  // namespace station
