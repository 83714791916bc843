/*
 * Reduces a ticket record to the facts the reports total by, and tests a row's customer code for
 * the public sector. The reader keeps column positions between calls, so one reader should serve a
 * whole run of tickets.
 */
#include "common/rules/ticket_count.h"

#include "common/model/chek.h"
#include "common/model/customer.h"
#include "common/model/plant.h"
#include "common/model/songjang.h"
#include "platform/text/cp949.h"

namespace common {

TicketFacts TicketReader::operator()(const store::Record& t) {
  // Columns are looked up again only when the schema's address changes, so a schema must outlive
  // the reader's use of it.
  if (schema_ != &t.schema()) {
    schema_ = &t.schema();
    auto at = [this](std::string_view f) { return schema_->column(f, schema_->origin()); };
    chek_ = at(songjang::CHEK.name), lube_ = at(songjang::LUBE.name), date_ = at(songjang::DATE.name);
    scode_ = at(songjang::SCODE.name), bno_ = at(songjang::BNO.name);
  }
  std::string_view code = text::trim(t.raw(scode_));
  // Rounding to no decimals makes units() the whole status number.
  int status = static_cast<int>(t.number(chek_).rounded(0).units());
  return {.chek = status,
          .lube = t.number(lube_),
          .day = t.date(date_),
          .counts = !t.deleted() && model::counts_toward_shipped(status),
          .public_sector = model::is_public_sector(code),
          .three_block = model::is_three_block(code),
          .plant = model::plant_of(text::trim(t.raw(bno_)))};
}

bool public_sector(const store::Row& row) {
  return model::is_public_sector(
      text::trim(row.raw(row.schema().column(songjang::SCODE.name, row.schema().origin()))));
}

}  // namespace common
