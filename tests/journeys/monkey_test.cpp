// Random keys and clicks on the real programs, as a careless hand would give them: whatever
// opens, the program neither crashes nor damages its day. Esc is left out, since Esc and "예"
// end a program on purpose; clicks stay on the lists, above the buttons.
#include <gtest/gtest.h>

#include <random>

#include "common/model/day_files.h"
#include "platform/host/clock.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/journeys/journey.h"

namespace fs = std::filesystem;
using journey::Journey;

namespace {

const std::vector<std::string> keys = {
    "Tab",    "shift+Tab", "Return", "Up",  "Down", "Left",  "Right",     "Insert", "Delete", "F2",   "F3",
    "F4",     "F5",        "F6",     "F11", "F12",  "space", "BackSpace", "Home",   "End",    "Next", "Prior",
    "ctrl+p", "1",         "2",      "3",   "7",    "0",     "period",    "minus",  "a",      "b"};

/// Gives the program `count` random keys and clicks: it still runs after them, or it quit cleanly.
void shake(Journey& j, const std::string& title, int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<std::size_t> key(0, keys.size() - 1);
  std::uniform_int_distribution<int> x(20, 1000), y(40, 480), kind(0, 9);
  for (int i = 0; i < count; ++i) {
    int k = kind(rng);
    if (k == 0) {
      j.click(title, x(rng), y(rng));
    } else if (k == 1) {
      j.click(title, x(rng), y(rng), 2);
    } else if (k == 2) {
      j.click(title, x(rng), y(rng), 1, 3);
    } else {
      j.keys({keys[key(rng)]});
    }
    if (i % 10 == 9) {
      int ended = j.wait_exit(0.01);
      if (ended == -1) continue;
      ASSERT_EQ(ended, 0) << "after " << i + 1 << " keys and clicks";
      return;  // the keys happened to quit it
    }
  }
}

/// Every day file of today opens and reads whole.
void day_files_open(const fs::path& folder) {
  text::Date today = host::SystemClock().now().date;
  for (auto kind : {model::DayFile::schedule, model::DayFile::tickets, model::DayFile::water_trips}) {
    fs::path file = model::day_file_path(folder, kind, today);
    if (!fs::exists(file)) continue;
    try {
      store::Table::open(file)->rows();
    } catch (const text::Failure& f) {
      ADD_FAILURE() << f.what();
    }
  }
}

TEST(Monkey, TheStationTakesAnyKeysAndClicks) {
  Journey j;
  j.start("dispo", j.station());
  ASSERT_TRUE(j.wait_window("레미콘 출하관리 시스템", 15));
  shake(j, "레미콘 출하관리 시스템", 150, 1229);
  day_files_open(j.station());
}

}  // namespace
