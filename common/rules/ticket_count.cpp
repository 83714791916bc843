#include "common/rules/ticket_count.h"

#include "common/model/chek.h"
#include "common/model/customer.h"
#include "common/model/songjang.h"
#include "platform/text/cp949.h"

namespace common {
namespace {

std::string_view code_of(const store::Row& row) {
  return text::trim(row.raw(row.schema().column(songjang::SCODE.name, row.schema().origin())));
}

}  // namespace

bool counts(const store::Row& ticket) {
  return !ticket.deleted() && model::counts_toward_shipped(ticket.get(songjang::CHEK));
}

bool public_sector(const store::Row& row) { return model::is_public_sector(code_of(row)); }
bool three_block(const store::Row& row) { return model::is_three_block(code_of(row)); }

text::Date ticket_day(const store::Row& ticket) { return ticket.get(songjang::DATE); }

}  // namespace common
