/*
 * Creates, deletes and reports on the numbered slot files at the paths Places gives; a digit
 * without a path makes nothing, erases nothing and is listed as missing.
 */
#include "weighing/rules/slot_upkeep.h"

#include "platform/host/read_whole.h"
#include "platform/store/save.h"
#include "platform/text/failure.h"

namespace weighing {
namespace fs = std::filesystem;

bool add_slot(const Places& places, char digit) {
  auto target = places.slot(digit), model = places.slot('1');
  // An existing target returns here, so a missing slot 1 throws only when a copy was really due.
  if (digit == '1' || !target || !model || fs::exists(*target)) return false;
  if (!fs::exists(*model))
    throw text::Failure(text::Fault::file_missing, "1번 배합화일(MDESIGN1)이 없습니다: " + model->string());
  store::replace_file(*target, host::read_whole(*model).value_or(""));
  return true;
}

bool erase_slot(const Places& places, char digit) {
  auto path = places.slot(digit);
  return path && fs::remove(*path);
}

std::string missing_slots_message(const Places& places) {
  std::string out;
  // With only slots 2 and 5 absent, the result is 2, 5 and the closing text, each on its own line.
  for (char d = '1'; d <= '9'; ++d)
    if (auto slot = places.slot(d); !slot || !fs::exists(*slot)) out += std::string(1, d) + "\n";
  return out + "번 배합자료 화일 없습니다.";
}

}  // namespace weighing
