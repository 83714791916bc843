// Two programs on one table, a writer killed mid-way and a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <random>

#include "platform/store/save.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/support/temp_dir.h"

using namespace store;
using text::Decimal;

namespace {

// A Field carries a name and a value type but no position, so these constants serve any row that
// has a field of that name.
const Field<int> CODE{"CODE"};
const Field<Decimal> CH{"CH"};
const Field<int> NUGE{"NUGE"};
const Field<Decimal> YE{"YE"};
const Field<int> WHO{"WHO"};

// The ASSERT returns from this helper only, so the calling test goes on even if the table could
// not be created.
void make_table(const std::filesystem::path& p) {
  ASSERT_TRUE(Table::create(p, {{"CODE", Type::number, 6, 0},
                                {"YE", Type::number, 9, 2},
                                {"CH", Type::number, 9, 2},
                                {"NUGE", Type::number, 6, 0},
                                {"WHO", Type::number, 1, 0}}));
  // Record 1 is the order that the tests update. Its other fields stay blank and have to count as
  // zero, because the sums below start from them.
  Table::open(p)->append([](Row& r) { r[CODE] = 1; });
}

/// Runs `work` in a child process; returns its pid.
template <class F>
pid_t spawn(F work) {
  // The child must leave through _exit: if it returned, it would run the rest of the test as a
  // second process. Assertions made inside work would count only in the child's copy of the test
  // state, so the exit code is what reaches the parent.
  pid_t pid = ::fork();
  if (pid == 0) {
    int rc = 0;
    try {
      work();
    } catch (const std::exception& e) {
      fprintf(stderr, "child failed: %s\n", e.what());
      rc = 1;
    }
    ::_exit(rc);
  }
  return pid;
}

int wait_for(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal gives -1, which cannot be mistaken for the 0 or 1 that spawn exits
  // with.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Sharing, TwoProgramsOnOneRecordAndOneTableLoseNothing) {
  testing_support::TempDir dir;
  auto path = dir / "YE.DBF";
  make_table(path);
  constexpr int rounds = 2000;
  // The station charges the order while the office edits its schedule; both append.
  pid_t station = spawn([&] {
    // Each child opens the table for itself after the fork, so the two writers share the file but
    // no Table object.
    auto t = Table::open(path);
    for (int i = 0; i < rounds; ++i) {
      t->update(1, [](Row& r) {
        r[CH] += Decimal::from_text("0.5");
        r[NUGE] += 1;
      });
      t->append([&](Row& r) {
        r[CODE] = i;
        r[WHO] = 1;
      });
    }
  });
  pid_t office = spawn([&] {
    auto t = Table::open(path);
    for (int i = 0; i < rounds; ++i) {
      t->update(1, [](Row& r) { r[YE] += Decimal(1); });
      t->append([&](Row& r) {
        r[CODE] = i;
        r[WHO] = 2;
      });
    }
  });
  ASSERT_EQ(wait_for(station), 0);
  ASSERT_EQ(wait_for(office), 0);

  auto t = Table::open(path);
  Row order = t->read(1);
  // 2000 charges of 0.5 make 1000, which is rounds / 2. A single lost update would leave one of
  // these three sums short.
  EXPECT_EQ(order[CH], Decimal(rounds / 2));
  EXPECT_EQ(order[NUGE], rounds);
  EXPECT_EQ(order[YE], Decimal(rounds));
  auto rows = t->rows();
  ASSERT_EQ(rows.size(), 1u + 2 * rounds);
  // Holds the CODE expected next from each writer, indexed by WHO; slot 0 stays unused. The loop
  // starts at 1 because rows[0] is the order itself.
  std::vector<int> next(3, 0);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    int who = rows[i][WHO];
    ASSERT_TRUE(who == 1 || who == 2);
    EXPECT_EQ(rows[i][CODE], next[who]++) << "each writer's rows arrive whole and in order";
  }
}

TEST(Sharing, AWriterKilledAtAnyMomentLeavesEveryCompletedWrite) {
  testing_support::TempDir dir;
  std::mt19937 random(20260105);
  for (int trial = 0; trial < 12; ++trial) {
    auto path = dir / ("T" + std::to_string(trial) + ".DBF");
    make_table(path);
    // The writer reports each finished round through this pipe. What it has written stays readable
    // after it is killed.
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    pid_t writer = spawn([&] {
      ::close(progress[0]);
      auto t = Table::open(path);
      for (int i = 1;; ++i) {
        t->append([&](Row& r) { r[CODE] = i; });
        t->update(1, [&](Row& r) { r[NUGE] = i; });
        // The number goes out only after both the append and the update have returned, so a number
        // that was read stands for a completed round.
        if (::write(progress[1], &i, sizeof i) != sizeof i) return;
      }
    });
    ::close(progress[1]);
    ::usleep(std::uniform_int_distribution<int>(1000, 40000)(random));
    ::kill(writer, SIGKILL);
    // Ends with the last round reported, or 0 if the writer died before its first. The loop stops
    // at end of file, which comes only because the parent closed its own write end above.
    int done = 0;
    for (int i; ::read(progress[0], &i, sizeof i) == sizeof i;) done = i;
    ::close(progress[0]);
    wait_for(writer);

    auto t = Table::open(path);
    auto rows = t->rows();
    // At least, not exactly: the kill may fall after a write was finished but before its round was
    // reported.
    ASSERT_GE(rows.size(), 1u + done);
    EXPECT_GE(rows[0].get(NUGE), done);
    for (int i = 1; i <= done; ++i) ASSERT_EQ(rows[i][CODE], i);
    t->append([](Row& r) { r[CODE] = -1; });  // and it takes further writes
    EXPECT_EQ(t->rows().back()[CODE], -1);
  }
}

TEST(Sharing, RearrangingWhileAnotherAppendsAndUpdatesLosesAndDoublesNothing) {
  testing_support::TempDir dir;
  auto path = dir / "YE.DBF";
  make_table(path);  // order 1
  {
    auto t = Table::open(path);
    for (int code = 2; code <= 20; ++code) t->append([&](Row& r) { r[CODE] = code; });
  }
  constexpr int rounds = 300;
  pid_t mover = spawn([&] {
    auto t = Table::open(path);
    // One turn makes 1 2 3 into 2 3 1. The row count stays the same, so a row that goes missing
    // can only be one the other process appended meanwhile.
    for (int i = 0; i < rounds; ++i)  // the first order to the end, again and again
      t->rearrange([](std::vector<Row>& rows) { std::rotate(rows.begin(), rows.begin() + 1, rows.end()); });
  });
  pid_t office = spawn([&] {
    auto t = Table::open(path);
    for (int i = 0; i < rounds; ++i) {
      t->append([&](Row& r) { r[CODE] = 100 + i; });
      // The number names a place from 1 to 20, not an order, and the mover changes which order
      // stands there. Only the sum of NUGE over all rows can therefore be foretold.
      t->update(1 + i % 20, [](Row& r) { r[NUGE] += 1; });
    }
  });
  ASSERT_EQ(wait_for(mover), 0);
  ASSERT_EQ(wait_for(office), 0);
  std::map<int, int> seen;
  int nuge = 0;
  for (const auto& r : Table::open(path)->rows()) {
    ++seen[r.get(CODE)];
    nuge += r.get(NUGE);
  }
  // The 20 first orders and the appended codes 100 to 399 do not overlap, so 320 different codes
  // must be found, each once.
  EXPECT_EQ(seen.size(), 20u + rounds);
  for (const auto& [code, times] : seen) EXPECT_EQ(times, 1) << "order " << code;
  EXPECT_EQ(nuge, rounds) << "no update lost to a move";
}

/// A disk that fills after a budget of bytes.
class FillingDisk : public Io {
 public:
  explicit FillingDisk(std::size_t budget) : budget_(budget) {}
  ssize_t pwrite(int fd, const void* buf, std::size_t n, off_t at) const override {
    // A write is taken whole or refused whole, and a refused one leaves the budget as it was.
    // errno is set as the system would set it, since the caller learns the reason from there.
    if (n > budget_) {
      errno = ENOSPC;
      return -1;
    }
    budget_ -= n;
    return Io::pwrite(fd, buf, n, at);
  }

 private:
  // Mutable because pwrite is const in Io and still has to count down.
  mutable std::size_t budget_;
};

TEST(Sharing, AFullDiskFailsTheWriteAndDamagesNothing) {
  testing_support::TempDir dir;
  auto path = dir / "FULL.DBF";
  make_table(path);
  FillingDisk disk(100);
  auto t = Table::open(path, Mode::shared, disk);
  int written = 0;
  try {
    // written grows only after append has returned, so it counts the completed rows. Codes start
    // at 2 because the order has 1: after two appends the table holds 1, 2 and 3, and the last
    // code is written + 1.
    for (;; ++written) t->append([&](Row& r) { r[CODE] = written + 2; });
  } catch (const text::Failure& f) {
    EXPECT_EQ(f.fault(), text::Fault::disk_full);
  }
  // Opened again without the filling disk, so the check sees what reached the file and not what t
  // remembers.
  auto again = Table::open(path);
  EXPECT_EQ(again->count(), 1u + written);
  EXPECT_EQ(again->rows().back()[CODE], written + 1);
}

TEST(Sharing, AFileReplacedWholeIsTheNewOneToWhoOpensItTheOldOneToWhoHeldItAndLeavesNothingBeside) {
  testing_support::TempDir dir;
  auto file = dir / "REPORT.DBF";
  for (bool durable : {true, false}) {
    replace_file(file, "old");
    std::FILE* held = std::fopen(file.c_str(), "rb");
    ASSERT_NE(held, nullptr);
    replace_file(file, "new", durable);
    // Four zeroed bytes, of which fread fills three, so the text is terminated for the comparison.
    char was[4] = {};
    EXPECT_EQ(std::fread(was, 1, 3, held), 3u);
    std::fclose(held);
    EXPECT_STREQ(was, "old");
    std::FILE* now = std::fopen(file.c_str(), "rb");
    ASSERT_NE(now, nullptr);
    char is[4] = {};
    EXPECT_EQ(std::fread(is, 1, 3, now), 3u);
    std::fclose(now);
    EXPECT_STREQ(is, "new");
    // Counts the directory entries, so this test must not put a second file of its own into dir.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
        1)
        << "a file was left beside";
  }
}

TEST(Sharing, AHeldRecordIsReportedInUse) {
  testing_support::TempDir dir;
  auto path = dir / "HELD.DBF";
  make_table(path);
  // A second opening in the same process stands in for another program, so the lock has to count
  // between openings and not just between processes.
  File holder(path, true);
  ASSERT_TRUE(holder.try_lock(lock_at::record(1), 1, true));
  auto t = Table::open(path);
  try {
    t->update(1, [](Row& r) { r[NUGE] = 5; });
    ADD_FAILURE();
  } catch (const text::Failure& f) {
    EXPECT_EQ(f.fault(), text::Fault::record_in_use);
  }
  // The refused update must leave t usable: the same object succeeds once the lock is gone.
  holder.unlock(lock_at::record(1), 1);
  t->update(1, [](Row& r) { r[NUGE] = 5; });
  EXPECT_EQ(t->read(1)[NUGE], 5);
}

}  // namespace
