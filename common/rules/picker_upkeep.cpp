#include "common/rules/picker_upkeep.h"

#include <fmt/format.h>

#include "common/model/baehap.h"
#include "platform/store/save.h"
#include "platform/text/cp949.h"

namespace common {
namespace {

std::string code_of(const store::Row& r, std::string_view field) {
  return r.get(store::Field<std::string>(field));
}

std::string mix_question(const std::string& code, int n, const store::Row& first) {
  return fmt::format(
      "{}({:>2}개) 중복된 코드번호임!!!\n\n삭제 해야합니다.\n코드:{}\n규격:{}\n혼화제:{}\n삭제 하시겠습니까?",
      code, n, first.get(baehap::BCODE), first.get(baehap::TYPE), first.get(baehap::HONHWA));
}

}  // namespace

int count_with_code(const store::Cursor& master, std::string_view field, std::string_view code) {
  int n = 0;
  for (const auto& r : master.rows()) n += code_of(r, field) == code;
  return n;
}

bool refuse_duplicate(store::Cursor& master, std::string_view field, store::RecNo edited,
                      host::Operator& op) {
  std::string code = code_of(master.table().read(edited), field);
  // Records left without a code share none: they are cleaned up when a station picker closes.
  if (text::trim(code).empty() || count_with_code(master, field, code) < 2) return false;
  op.tell("이미존재", "", host::Icon::none);
  master.table().update(edited,
                        [&](store::Row& r) { r.set(store::Field<std::string>(field), std::string()); });
  return true;
}

void resolve_mix_duplicates(store::Workspace& ws, store::Cursor& mixes, const std::string& code,
                            host::Operator& op) {
  for (;;) {
    // Counted without the delete mark, so that a deletion ends the question also where deleted
    // records are shown.
    std::vector<store::Row> sharing;
    for (const auto& r : mixes.rows())
      if (!r.deleted() && r.get(baehap::BCODE) == code) sharing.push_back(r);
    if (sharing.size() < 2) break;
    const store::Row& first = sharing.front();
    if (op.ask(mix_question(code, static_cast<int>(sharing.size()), first), "중복코드 삭제",
               host::Icon::question))
      mixes.table().set_deleted(first.recno(), true);
  }
  ws.hide_deleted = true;
}

int delete_blank_codes(store::Table& master, std::string_view field) {
  int n = 0;
  for (const auto& r : master.rows()) {
    if (r.deleted() || !code_of(r, field).empty()) continue;
    master.set_deleted(r.recno(), true);
    ++n;
  }
  return n;
}

void picker_opened(model::Role role, const std::filesystem::path& flag) {
  // Four characters and no line end: nothing reads the file, its being there is the message.
  if (role == model::Role::station && !flag.empty()) store::replace_file(flag, "Ye_R", false);
}

void picker_closed(model::Role role, const std::filesystem::path& flag, store::Table& master,
                   std::string_view code_field) {
  if (role != model::Role::station || flag.empty()) return;
  delete_blank_codes(master, code_field);
  std::error_code ignored;  // already gone is as good as erased
  std::filesystem::remove(flag, ignored);
}

}  // namespace common
