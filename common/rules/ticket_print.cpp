/*
 * Chooses how a ticket leaves the program: text page, composed layout or preview. print_ticket()
 * and print_ticket_now() make that choice from the session's printer mode and print switch, and
 * both reach the layouts through compose_ticket(). The admixture's position in HONHWA depends on
 * the plant's mix table, so both the text page and the layout ask plant_remk_width() for it.
 */
#include "common/rules/ticket_print.h"

#include <fmt/format.h>

#include "common/model/baehap.h"
#include "common/model/designation.h"
#include "common/model/songjang.h"
#include "common/model/work_area.h"
#include "platform/report/compose.h"
#include "platform/report/layout_reader.h"
#include "platform/report/output.h"
#include "platform/report/pdf_writer.h"

namespace common {
namespace {

/// REMK's width in the plant's mix table, where a ticket's HONHWA has its admixture behind.
int plant_remk_width(const Session& s) {
  // The open mix table gives the real width; with none open the default serves.
  int mixes = static_cast<int>(model::Area::mixes);
  return s.ws.is_open(mixes) ? baehap::remk_width_of(*s.ws.at(mixes).table().schema()) : baehap::remk_width;
}

TextTicketTexts texts_of(const TicketPrinting& how) {
  // Works on a copy, so the caller's texts keep the width they came with.
  TextTicketTexts texts = how.texts;
  texts.remk_width = plant_remk_width(how.session);
  return texts;
}

/// The layout print\SONG<sheet><firm>.
std::filesystem::path ticket_layout(const Session& s, int sheet, int firm) {
  // Sheet 2 with firm 1 gives print\SONG21.layout.
  return s.local(fmt::format("print\\SONG{}{}.layout", sheet, firm));
}

report::Document compose_ticket(const Session& s, Sheet sheet, const store::Row& buffer,
                                const store::Row& settings) {
  // The firm digit comes from the ticket's own PRT, so two tickets of one plant can use different
  // layouts.
  auto layout = ticket_layout(s, static_cast<int>(sheet), buffer.get(songjang::PRT));
  return common::compose_ticket(s, report::read_layout(layout), buffer, settings);
}

}  // namespace

report::Document compose_ticket(const Session& s, const report::Layout& layout, const store::Row& buffer,
                                const store::Row& settings) {
  // The span points at the caller's record without copying it, so the record must live until
  // compose() returns.
  report::Data data{.rows = std::span(&buffer, 1)};
  data.tables.emplace("HOCHING", settings);
  for (const char* text : {"tform7", "plant_place"}) {
    auto it = s.site.texts.find(text);
    // A text the site lacks is set to an empty string, so the layout finds the variable defined
    // either way.
    data.variables[text] = it == s.site.texts.end() ? std::string() : it->second;
  }
  data.variables["admixture"] = model::admixture_of(buffer.get(songjang::HONHWA), plant_remk_width(s));
  return report::compose(layout, data);
}

void print_ticket(const TicketPrinting& how, Sheet sheet, const store::Row& buffer,
                  const store::Row& settings) {
  const Session& s = how.session;
  if (s.issue.print) {
    if (s.config.text_tickets()) {
      print_text_page(s.site, text_ticket(buffer, settings, texts_of(how)));
    } else {
      report::print(compose_ticket(s, sheet, buffer, settings), {.pdf_folder = s.site.pdf});
    }
    return;
  }
  // Reached only with printing off. The preview needs both a callback and config.etc in the
  // working folder.
  if (how.preview && std::filesystem::exists(s.local("config.etc")))
    how.preview(compose_ticket(s, sheet, buffer, settings));
}

void print_ticket_now(const TicketPrinting& how, Sheet sheet, const store::Row& buffer,
                      const store::Row& settings) {
  const Session& s = how.session;
  // Text mode is tested before the print switch, the reverse of print_ticket(), so this path
  // prints even with printing off. The preview below doesn't ask for config.etc either.
  if (s.config.text_tickets()) return print_text_page(s.site, text_ticket(buffer, settings, texts_of(how)));
  if (s.issue.print) {
    report::print(compose_ticket(s, sheet, buffer, settings), {.pdf_folder = s.site.pdf});
  } else if (how.preview) {
    how.preview(compose_ticket(s, sheet, buffer, settings));
  }
}

void rehearse_tickets(const Session& s) {
  // The text page uses no layout, so there is nothing to rehearse.
  if (s.config.text_tickets()) return;
  for (auto [sheet, buffer] :
       {std::pair{Sheet::plant1, model::Area::print_plant1}, {Sheet::plant2, model::Area::print_plant2}})
    for (int firm : {0, 1}) {
      auto path = ticket_layout(s, static_cast<int>(sheet), firm);
      // The try sits inside both loops, so a layout that fails doesn't keep the remaining ones
      // from being rehearsed.
      try {
        auto& ticket = s.ws.at(static_cast<int>(buffer)).table();
        auto& settings = s.ws.at(static_cast<int>(model::Area::ticket_settings)).table();
        // Record 1 of both tables is read below, so an empty table or an absent layout skips this
        // turn.
        if (!std::filesystem::exists(path) || ticket.count() == 0 || settings.count() == 0) continue;
        report::rehearse_pdf(
            common::compose_ticket(s, report::read_layout(path), ticket.read(1), settings.read(1)));
      } catch (const std::exception&) {  // told when a ticket is printed through it
      }
    }
}

TicketPrinting ticket_printing(const Session& session, text::Decimal day_total,
                               std::function<void(const report::Document&)> preview) {
  // The result refers to the session and doesn't copy it, so the session must outlive it.
  TicketPrinting how{.session = session, .preview = std::move(preview)};
  if (auto it = session.site.texts.find("plant_place"); it != session.site.texts.end())
    how.texts.place = it->second;
  how.texts.day_total = day_total;
  return how;
}

}  // namespace common
