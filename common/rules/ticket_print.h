// Printing a delivery ticket from its print buffer. With printing on, the ticket goes to paper:
// as the text page on the printer port when the printer mode is "DOS", otherwise through the
// layout print\SONG<sheet><firm> (firm: the order's PRT, 0 own, 1 other), to the site's PDF
// folder or the default printer. With printing off nothing is printed; a working folder holding
// config.etc then shows the layout's preview instead, in either printer mode.
#pragma once

#include <functional>

#include "common/rules/session.h"
#include "common/rules/text_ticket.h"
#include "platform/report/document.h"
#include "platform/report/layout.h"
#include "platform/store/row.h"

namespace common {

/// Which buffer the ticket comes from, naming its layouts: SONG1x, SONG2x or SONG3x.
enum class Sheet { plant1 = 1, plant2 = 2, own = 3 };

struct TicketPrinting {
  const Session& session;  ///< its site, printer mode, print switch and working folder
  /// Shows a composed ticket on the screen; empty where no screen is.
  std::function<void(const report::Document&)> preview{};
  TextTicketTexts texts{};  ///< what the text page adds
};

void print_ticket(const TicketPrinting& how, Sheet sheet, const store::Row& buffer,
                  const store::Row& settings);

/// A ticket layout run over `buffer`, with the ticket settings and the site's texts it prints.
report::Document compose_ticket(const Session& session, const report::Layout& layout,
                                const store::Row& buffer, const store::Row& settings);
/// The ticket form's own print: in "DOS" mode the text page whatever the print switch says;
/// otherwise the layout to paper with printing on, or its preview with printing off.
void print_ticket_now(const TicketPrinting& how, Sheet sheet, const store::Row& buffer,
                      const store::Row& settings);

/// Sets the last ticket of each plant's print buffer through each of its layouts without
/// printing it, so that the first ticket of the day prints as fast as the others. What cannot
/// be set is left to be told when a ticket is printed.
void rehearse_tickets(const Session& session);

/// How tickets print in `session`, with the day's shipped m³ and the place for the text page.
TicketPrinting ticket_printing(const Session& session, text::Decimal day_total,
                               std::function<void(const report::Document&)> preview = {});

}  // namespace common
