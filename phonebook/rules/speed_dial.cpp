/*
 * Reads and writes the names and titles of the speed-dial groups and words the tooltip for a
 * button. The group functions reach their record through on_record, while button_tip looks the
 * caption up in the contacts.
 */
#include "phonebook/rules/speed_dial.h"

#include "phonebook/rules/dial_strings.h"
#include "phonebook/rules/tables.h"
#include "platform/text/failure.h"

namespace phonebook {

namespace {

/// Only the record current once the tables opened is read and written.
store::Cursor& on_record(store::Cursor& group) {
  // A cursor past the end is brought back to the first record; if it is still at the end the table
  // is empty, and that is a failure.
  if (group.eof()) group.top();
  if (group.eof()) throw text::Failure(text::Fault::file_damaged, group.alias() + ": 그룹 레코드가 없습니다");
  return group;
}

}  // namespace

std::string button_tip(Contacts& contacts, std::string_view caption) {
  std::string name = trimmed(caption);
  if (name.empty()) return "미사용중입니다.";
  auto found = contacts.find_name(name);
  if (!found) return "등록이 되지 않은 이름입니다.";
  std::string company = trimmed(found->get(zqpphone::COMPANY));
  // number_from_tip cuts at this text's first colon and first comma, so changing the wording can
  // break it. For a TEL of "111,222" it finds " 111".
  return "전화번호 : " + trimmed(found->get(zqpphone::TEL)) +
         " , 회사 : " + (company.empty() ? "미등록" : company);
}

std::string button_name(store::Cursor& group, int k) {
  return on_record(group).row().get(store::Field<std::string>(grphone::button_field(k)));
}

std::string group_title(store::Cursor& group) { return on_record(group).row().get(grphone::GR_CODE); }

void set_button_name(store::Cursor& group, int k, std::string_view name) {
  std::string field = grphone::button_field(k);
  on_record(group).update([&](store::Row& r) { r[store::Field<std::string>(field)] = trimmed(name); });
}

void set_group_title(store::Cursor& group, std::string_view title) {
  on_record(group).update([&](store::Row& r) { r[grphone::GR_CODE] = trimmed(title); });
}

}  // namespace phonebook
