/*
 * Counts a ticket that is not deleted and whose CHEK status counts as shipped.
 */
#include "common/rules/ticket_counts.h"

#include "common/model/chek.h"
#include "common/model/songjang.h"

namespace common {

bool counts(const store::Row& ticket) {
  return !ticket.deleted() && model::counts_toward_shipped(ticket.get(songjang::CHEK));
}

}  // namespace common
