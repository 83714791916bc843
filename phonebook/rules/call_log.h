// The call log: one record per number dialled, the latest call's date and time on it.
#pragma once

#include "phonebook/rules/dial_request.h"
#include "platform/store/order.h"
#include "platform/store/workspace.h"
#include "platform/text/date.h"

namespace phonebook {

/// Orders of the log's grid, by the tags of their names.
namespace log_order {
store::KeyFn name();
store::KeyFn company();
store::KeyFn other_tel();
/// Date and time, sortable as bytes.
store::KeyFn nalja();
}  // namespace log_order

/// Writes the call of `request` into the record of its number, or a new one when no record holds
/// exactly that number. Leaves the log ordered by number, on that record.
void log_call(store::Cursor& log, const DialRequest& request, const text::DateTime& at);

/// A call back from a log record: a pager call when it has a call-back number, else a mobile
/// call for numbers beginning "01" and a telephone call for the others. The record's name, company
/// and voice-mail flag go with it.
DialRequest call_back(const store::Row& record);

}  // namespace phonebook
