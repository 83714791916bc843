/*
 * Writes dialled calls into the log and turns a log record back into a dial request. log_call()
 * orders the log by number, seeks, then updates the match or appends; call_back() reads the same
 * fields the other way. The log_order functions supply the sort keys.
 */
#include "phonebook/rules/call_log.h"

#include "phonebook/rules/dial_strings.h"
#include "phonebook/rules/tables.h"
#include "platform/store/index_file.h"
#include "platform/text/cp949.h"

namespace phonebook {

namespace log_order {
store::KeyFn name() { return store::key::text("NAME"); }
store::KeyFn company() { return store::key::text("COMPANY"); }
store::KeyFn other_tel() { return store::key::text("OTHERTEL"); }
store::KeyFn nalja() {
  return [](const store::Row& r) {
    text::DateTime t = r.get(qmxrec::NALJA);
    // Milliseconds counted from julian day 0, so date and time sort as one number: the last one of
    // a day is 86,399,999 past its start, one below the next midnight.
    return store::key::of_number(text::Decimal(t.date.julian() * 86'400'000 + t.millis));
  };
}
}  // namespace log_order

void log_call(store::Cursor& log, const DialRequest& request, const text::DateTime& at) {
  std::string number = without_controls(request.number);  // as it was dialled
  log.set_order(log_order::other_tel());
  bool found = false;
  if (!number.empty() && log.seek(text::to_cp949(number))) {
    // The seek can stop on a longer number with the same beginning, so 0212 must not be taken for
    // 02123456. The first number that does not start with it ends the search.
    for (; !log.eof(); log.next()) {
      std::string held = log.row().get(qmxrec::OTHERTEL);
      if (held == number) {
        found = true;
        break;
      }
      if (!held.starts_with(number)) break;
    }
  }
  auto fill = [&](store::Row& r) {
    r[qmxrec::NAME] = request.party.name;
    r[qmxrec::COMPANY] = request.party.company;
    r[qmxrec::OTHERTEL] = number;
    r[qmxrec::MYTEL] = without_controls(request.callback);
    r[qmxrec::VMS] = request.party.vms;
    r[qmxrec::NALJA] = at;
  };
  if (found) {
    log.update(fill);
  } else {
    log.append(fill);
  }
}

DialRequest call_back(const store::Row& record) {
  DialRequest r;
  r.number = trimmed(record.get(qmxrec::OTHERTEL));
  r.callback = trimmed(record.get(qmxrec::MYTEL));
  r.party = {record.get(qmxrec::NAME), record.get(qmxrec::COMPANY), record.get(qmxrec::VMS)};
  if (!r.callback.empty()) {
    r.type = CallType::pager;
    r.vms = r.party.vms;
  } else {
    r.type = r.number.starts_with("01") ? CallType::mobile : CallType::telephone;
  }
  return r;
}

}  // namespace phonebook
