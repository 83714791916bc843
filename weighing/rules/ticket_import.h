// The day's tickets of one plant, staged in SUPPAN: the station's ticket file of a past day is
// copied from the share and its valid tickets of the plant become the staged invoices, the mix
// code in the variant's scheme.
#pragma once

#include <optional>
#include <string>

#include "platform/host/operator.h"
#include "platform/store/table.h"
#include "platform/text/date.h"
#include "weighing/rules/import_places.h"
#include "weighing/rules/variant.h"

namespace weighing {

struct TicketImport {
  bool read = false;     ///< false: refused or no ticket file, SUPPAN as it was
  bool damaged = false;  ///< the ticket file could not be read whole: SUPPAN emptied, nothing staged
  std::string status;    ///< the status line, "<label>자료 확인." or "<label>자료 없슴."
  std::string label;     ///< "1호기 읽은총량" once read
  int staged = 0;
  text::Decimal total;  ///< m³ staged
};

/// The labels of the firms whose tickets are staged (ETC's fdrv_name and sdrv_name, each trimmed
/// and with one blank); the second only where the plant works for two firms.
struct Firms {
  std::string first;
  std::optional<std::string> second;
};

/// Option 1 of the import. `suppan` is open for exclusive use. Today is refused: its tickets are
/// still coming. The station keeps both firms' tickets in its one day file, the second firm's
/// marked by PRT 1; they are staged after the first firm's. A ticket file that cannot be read
/// whole stages nothing, not the tickets before the damage: the operator is told the damage
/// and that no ticket was staged, and SUPPAN is left empty.
TicketImport import_tickets(const ImportPlaces& at, store::Table& suppan, const Variant& v, text::Date day,
                            text::Date today, const Firms& firms, host::Operator& op);

/// The staged form of a ticket's time and mix code.
std::string staged_time(std::string_view ticket_time);
std::string staged_code(std::string_view ticket_code, const Variant& v);
std::string staged_truck(std::string_view truck);

/// Refuses today with the message of the working-date check; true when `day` may be read.
bool past_day(text::Date day, text::Date today, host::Operator& op);

}  // namespace weighing
