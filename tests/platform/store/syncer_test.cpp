// Files put on the disk in the background: what goes wrong is told once, where the program waits
// or asks, and the other files of the same sync are still put on the disk.
#include "platform/store/syncer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

TEST(Syncer, AFailureIsToldOnceWhereTheProgramWaitsOrAsks) {
  testing_support::TempDir dir;
  std::ofstream(dir / "SO260105.DBF") << "tickets";
  auto gone = dir / "YE260105.DBF";
  store::Syncer syncer;
  syncer.sync({gone, dir / "SO260105.DBF"});
  try {
    syncer.wait();
    ADD_FAILURE() << "a file that is not there was synced";
  } catch (const text::Failure& f) {
    EXPECT_THAT(f.what(), testing::HasSubstr("YE260105.DBF"));
  }
  EXPECT_NO_THROW(syncer.wait());  // told once
  syncer.sync({gone});
  syncer.sync({dir / "SO260105.DBF"});
  for (int i = 0; i < 1000; ++i) {  // check() does not wait: the failure shows once the thread met it
    try {
      syncer.check();
    } catch (const text::Failure&) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_LT(i, 999) << "the failed sync was never told";
  }
  EXPECT_NO_THROW(syncer.wait());
}

}  // namespace
