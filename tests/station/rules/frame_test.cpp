/*
 * Checks the bytes sent to a plant's panel, from a single slot's text up to the whole frame. A
 * slot becomes eleven digits, and `build_frame` sets these between a start and an end byte in the
 * plant's own layout. Volumes that do not fit three digits of hundredths are kept out, both when a
 * frame is built and when a volume is typed. The last test starts from a queue table, as
 * `first_slots` reads it.
 */
#include "station/rules/panel_frame.h"

#include <gtest/gtest.h>

#include "common/model/ch_ip.h"
#include "tests/support/temp_dir.h"

using station::build_frame;
using station::plant_traits;
using station::Slot;
using text::Decimal;

namespace {

Decimal m3(const char* text) { return Decimal::from_text(text); }

// The text of an empty slot, and of a field in the frame that no slot fills.
const std::string zeros(11, '0');

}  // namespace

// Four digits of mix, three of volume in hundredths, four of truck: 1-234, 6.00 and 0123 give 1234
// 600 0123. Short truck numbers are filled with zeros on the left. A volume outside the range
// blanks the whole slot, because its digits alone would pass for another amount. The upper limit
// applies after rounding, so 9.995 is out; the lower one before it, so -0.004 is out as well.
TEST(PanelFrame, SlotTextsFieldByField) {
  struct Case {
    Slot slot;
    const char* want;
  };
  for (const auto& [slot, want] : {
           Case{{5, "1-234", m3("6.00"), "0123"}, "12346000123"},
           Case{{7, "2-015", m3("5.50"), "87"}, "20155500087"},
           Case{{7, "2- 15", m3("0.25"), "87"}, "20150250087"},     // blanks in the mix number go
           Case{{7, "3-001", m3("7.00"), "12345"}, "30017002345"},  // the rightmost characters stay
           Case{{7, "3-001", m3("9.99"), "1"}, "30019990001"},
           Case{{7, "3-001", m3("0.004"), "1"}, "30010000001"},
           Case{{4, "", m3("0"), ""}, "00000000000"},  // a number alone
           Case{{4, " -123", m3("1"), ""}, "01231000000"},
           Case{{0, "1-234", m3("6.00"), "0123"}, "00000000000"},    // empty slot
           Case{{8, "9-001", m3("0.50"), "0123"}, "90010500123"},    // mortar companion
           Case{{8, "1-234", m3("10.00"), "0123"}, "00000000000"},   // would be 000
           Case{{8, "1-234", m3("9.995"), "0123"}, "00000000000"},   // rounds to 10.00
           Case{{8, "1-234", m3("-0.01"), "0123"}, "00000000000"},   // would be 001
           Case{{8, "1-234", m3("-0.004"), "0123"}, "00000000000"},  // below 0 even if it rounds to 0
       })
    EXPECT_EQ(station::slot_text(slot), want)
        << slot.bcode << " " << slot.lube.to_string() << " " << slot.cno;
}

TEST(PanelFrame, FramesOfBothPlantsByteForByte) {
  const Slot a{5, "1-234", m3("6.00"), "0123"}, b{7, "2-015", m3("5.50"), "87"}, none{};
  struct Case {
    int plant;
    std::vector<Slot> slots;
    std::string want;
  };
  // A frame has four slot fields for three slots, and the one left at zeros differs: the third on
  // plant 1, the second on plant 2. Missing slots are sent as zeros. The literals are split after
  // each \x escape because an escape takes in all hex digits that follow it, so the slot's digits
  // would be swallowed.
  for (const auto& [plant, slots, want] : {
           Case{1,
                {a, none, b},
                "\x02"
                "12346000123" +
                    zeros + zeros +
                    "20155500087"
                    "\x03"},
           Case{1, {}, "\x02" + zeros + zeros + zeros + zeros + "\x03"},
           Case{2,
                {b, a, a},
                "\x02"
                "80\x14"
                "20155500087" +
                    zeros +
                    "12346000123"
                    "12346000123"
                    "\x03"},
           Case{2,
                {none, none, none},
                "\x02"
                "80\x14" +
                    zeros + zeros + zeros + zeros + "\x03"},
       }) {
    station::Frame frame = build_frame(plant_traits(plant), slots);
    EXPECT_EQ(frame.bytes, want) << plant;
    // Four texts of eleven plus the start and end bytes make 46; plant 2 has three more bytes
    // after the start.
    EXPECT_EQ(frame.bytes.size(), plant == 1 ? 46u : 49u);
    EXPECT_TRUE(frame.unfit.empty());
  }
}

TEST(PanelFrame, AVolumeThePanelCannotTakeHoldsTheFrameBackAndIsRefusedWhereItIsTyped) {
  const Slot ok{5, "1-234", m3("6.00"), "0123"}, big{6, "1-234", m3("12.00"), "0124"};
  station::Frame frame = build_frame(plant_traits(2), std::vector<Slot>{ok, big, big});
  // Positions in the slot list, counted from 1. The message turns them into screen numbers, so 2
  // and 3 become 5 and 6.
  EXPECT_EQ(frame.unfit, (std::vector<int>{2, 3}));
  // Plant 2's slots are 4 to 6 on screen.
  EXPECT_EQ(
      station::unsent_message(plant_traits(2), frame),
      "2 호기 판넬에 보내지 않았습니다: 5번 6번 칸의 m3가 0.00 에서 9.99 밖입니다. 고친 뒤 다시 보내세요.");

  for (const char* bad : {"10.00", "-0.01", "99.99"})
    EXPECT_EQ(station::volume_refusal(plant_traits(1), m3(bad)),
              "1 호기 판넬에는 m3 0.00 에서 9.99 까지만 보낼 수 있습니다.")
        << bad;
  // Both ends of the range are allowed.
  for (const char* good : {"0", "0.01", "9.99"})
    EXPECT_FALSE(station::volume_refusal(plant_traits(2), m3(good)));
}

TEST(PanelFrame, TheFirstThreeRecordsOfAQueueTableReachThePanel) {
  testing_support::TempDir dir;
  auto path = dir / "CH_IP1.DBF";
  ASSERT_TRUE(store::Table::create(path, ch_ip::fields()));
  auto queue = store::Table::open(path);
  // Appends one record; the order of the calls below decides which slot each becomes.
  auto slot = [&](int code, const char* bcode, const char* lube, const char* cno) {
    queue->append([&](store::Row& row) {
      row[ch_ip::CODE] = code;
      row[ch_ip::BCODE] = std::string(bcode);
      row[ch_ip::LUBE] = m3(lube);
      row[ch_ip::CNO] = std::string(cno);
    });
  };
  slot(3, "1-234", "6.00", "0123");
  // CODE 0 alone makes a slot empty. If the leftover mix and volume were used, the panel would be
  // told of a load that is gone.
  slot(0, "1-999", "6.00", "0999");  // emptied in place: its old values stay in the record
  slot(4, "2-015", "5.50", "87");
  slot(9, "1-111", "1.00", "1111");  // slot 4 waits
  slot(0, "", "0", "");

  station::Frame frame = build_frame(plant_traits(1), station::first_slots(*queue));
  EXPECT_EQ(frame.bytes,
            "\x02"
            "12346000123" +
                zeros + zeros +
                "20155500087"
                "\x03");
}
