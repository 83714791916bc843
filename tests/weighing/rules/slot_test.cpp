// Mix-design slots added as copies of slot 1, never over a slot that has a file, erased, and
// the check's list of the missing ones.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/host/read_whole.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/support/temp_dir.h"
#include "weighing/rules/mdesign.h"
#include "weighing/rules/slot_upkeep.h"

namespace weighing {
namespace {
namespace fs = std::filesystem;

TEST(Slots, AddedAsCopiesOfSlotOneNeverOverAFileAndErased) {
  testing_support::TempDir dir;
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before Site::read looks at it.
  std::ofstream(dir / "site.ini") << "[drives]\nC=.\n";
  host::Site site = host::Site::read(dir.path());
  host::Drives drives(site);
  Places places(drives);
  EXPECT_THROW(add_slot(places, '5'), text::Failure) << "slot 1 is missing";
  fs::create_directories(places.design_folder());
  ASSERT_TRUE(store::Table::create_with_rows(*places.slot('1'), mdesign::fields(),
                                             [](std::vector<store::Row>& rows, const store::Row& blank) {
                                               rows.push_back(blank);
                                               rows.back()[mdesign::CODE] = 1234;
                                             }));
  // The message has one digit per line and then the sentence. Slot 1 is not listed because its
  // file was just created.
  std::string all_but_one = "2\n3\n4\n5\n6\n7\n8\n9\n번 배합자료 화일 없습니다.";
  EXPECT_EQ(missing_slots_message(places), all_but_one);

  EXPECT_TRUE(add_slot(places, '5'));
  EXPECT_EQ(host::read_whole(*places.slot('5')), host::read_whole(*places.slot('1')));
  // Slot 5 is made to differ from slot 1 first. Were the two still equal, a second copy over slot
  // 5 would leave the same bytes and go unnoticed.
  store::Table::open(*places.slot('5'))->update(1, [](store::Row& r) { r[mdesign::CODE] = 5555; });
  std::string changed = host::read_whole(*places.slot('5')).value();
  // A slot that has a file and a digit that is no slot are both refused with false; only a missing
  // slot 1 throws.
  for (char d : {'5', '1', '0'}) EXPECT_FALSE(add_slot(places, d)) << d;
  EXPECT_EQ(host::read_whole(*places.slot('5')), changed) << "a slot with a file is never overwritten";
  EXPECT_EQ(missing_slots_message(places), "2\n3\n4\n6\n7\n8\n9\n번 배합자료 화일 없습니다.");

  EXPECT_TRUE(erase_slot(places, '5'));
  EXPECT_FALSE(erase_slot(places, '5'));
  EXPECT_FALSE(erase_slot(places, 'x'));
  EXPECT_EQ(missing_slots_message(places), all_but_one);
  // With all slots filled the message is the bare sentence without a digit in front.
  for (char d = '2'; d <= '9'; ++d) add_slot(places, d);
  EXPECT_EQ(missing_slots_message(places), "번 배합자료 화일 없습니다.");
}

}  // namespace
}  // namespace weighing
