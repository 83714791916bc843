/*
 * Rebuilds a small table into a changed field layout and checks what is lost, what is kept and who
 * may do it. The fixture writes a fresh table of two rows for each test, and change() gives the
 * one new layout they share, so the expected losses follow from those rows and that list together.
 * Results are read back through a new opening, and in one test through an outside reader as well.
 * The longest test forks children that die or fail part of the way and compares the files on disk
 * with copies taken beforehand.
 */
#include "platform/store/restructure.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

using namespace store;
using text::Decimal;

namespace {

class Restructure : public testing::Test {
 protected:
  // Members are initialised in the order they are declared, so dir has to stay above path, which
  // is built from it.
  testing_support::TempDir dir;
  std::filesystem::path path = dir / "CARS.DBF";
  void SetUp() override {
    ASSERT_TRUE(Table::create(path, {{"CNO", Type::text, 4},
                                     {"NAME", Type::text, 10},
                                     {"KM", Type::text, 6},
                                     {"NOTE", Type::memo, 4},
                                     {"OLD", Type::text, 3}}));
    // t is released when SetUp returns, and the tests depend on that: restructure(path, ...)
    // refuses a table that another opening still holds.
    auto t = Table::open(path);
    // The first row passes the change without loss: 박철수 is 6 bytes and fills the narrower NAME
    // exactly, and 12.5 is a number. The second row loses in both NAME and KM.
    struct {
      const char *cno, *name, *km, *note, *old;
    } rows[] = {{"1204", "박철수", "12.5", "첫 줄\r\n둘째 줄", ""}, {"0712", "남궁민수", "abc", "", "x"}};
    for (const auto& r : rows)
      t->append([&](Row& row) {
        row[Field<std::string>{"CNO"}] = r.cno;
        row[Field<std::string>{"NAME"}] = r.name;
        row[Field<std::string>{"KM"}] = r.km;
        row[Field<Memo>{"NOTE"}] = Memo{r.note};
        row[Field<std::string>{"OLD"}] = r.old;
      });
    // Record numbers start at 1, so this marks the 남궁민수 row, the one with the losses. Marked rows
    // must therefore be counted and carried over like the others.
    t->set_deleted(2, true);
  }
  std::vector<NewField> change() {
    return {{{"CARNO", Type::text, 4}, "CNO"},            // renamed
            {{"NAME", Type::text, 6}, "NAME"},            // narrower: 남궁민수 no longer fits
            {{"KM", Type::number, 6, 1}, "KM"},           // retyped: "abc" is no number
            {{"NOTE", Type::memo, 4}, "NOTE"},            // kept
            {{"SEATS", Type::number, 2}, std::nullopt}};  // new; OLD is dropped
  }
};

TEST_F(Restructure, CountsTheLossesFirstAndChangesNothing) {
  Losses l = restructure_losses(path, change());
  // The count is per field: the 8 bytes of 남궁민수 do not fit into 6, and abc gives no number, so
  // that one row adds 1 to each.
  EXPECT_EQ(l.cut, (std::map<std::string, int>{{"NAME", 1}, {"KM", 1}}));
  EXPECT_EQ(l.dropped, std::vector<std::string>{"OLD"});
  EXPECT_TRUE(Table::open(path)->schema()->find("CNO") >= 0);
}

TEST_F(Restructure, KeepsEveryRowItsMarkAndItsMemo) {
  restructure(path, change());
  auto t = Table::open(path);
  ASSERT_EQ(t->count(), 2u);
  Row a = t->read(1), b = t->read(2);
  EXPECT_EQ(a.get(Field<std::string>{"CARNO"}), "1204");
  EXPECT_EQ(a.get(Field<Decimal>{"KM"}), Decimal::from_text("12.5"));
  EXPECT_EQ(a.get(Field<Memo>{"NOTE"}).text, "첫 줄\r\n둘째 줄");
  EXPECT_EQ(b.get(Field<std::string>{"NAME"}), "남궁민");
  EXPECT_TRUE(b.deleted());
  EXPECT_FALSE(a.has("OLD"));
  EXPECT_EQ(testing_support::dbf_dump(path.string()).size(), 2u);  // the outside reader skips the deleted row
}

TEST_F(Restructure, ATableHeldElsewhereIsRefusedAndLeftWhole) {
  // A shared opening, the default mode, is already enough to block the rebuild.
  auto held = Table::open(path);
  try {
    restructure(path, change());
    ADD_FAILURE();
  } catch (const text::Failure& f) {
    EXPECT_EQ(f.fault(), text::Fault::file_in_use);
  }
  held.reset();
  EXPECT_EQ(Table::open(path)->read(1).get(Field<std::string>{"CNO"}), "1204");
}

std::string bytes_of(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A file-size limit stops the rebuild at a chosen byte: while the memo file is copied, while the
// new memos are written, while the table is written. Killed there (SIGXFSZ), or failing with the
// write refused, the change leaves the old table as it was, byte for byte, reading every memo it
// had (a memo file already moved in holds the old blocks where they were).
TEST_F(Restructure, AChangeKilledOrFailingAtAnyStageLeavesTheOldTableWhole) {
  namespace fs = std::filesystem;
  {
    auto t = Table::open(path);
    // The extra rows make the table file larger than the rebuilt memo file. The limit applies to
    // each file by itself, so only then can one limit let the memo file through and still stop the
    // table.
    for (int i = 0; i < 60; ++i) t->append([](Row& r) { r[Field<std::string>{"NAME"}] = "김철수"; });
  }
  fs::path memo = dir / "CARS.FPT";
  std::string old_table = bytes_of(path), old_memo = bytes_of(memo);
  // The sizes of a rebuild that runs to its end, on a copy.
  fs::create_directory(dir / "copy");
  fs::copy_file(path, dir / "copy/CARS.DBF");
  fs::copy_file(memo, dir / "copy/CARS.FPT");
  restructure(dir / "copy/CARS.DBF", change());
  auto memo_size = fs::file_size(dir / "copy/CARS.FPT"), table_size = fs::file_size(dir / "copy/CARS.DBF");
  ASSERT_LT(old_memo.size() + 1, memo_size);
  ASSERT_LT(memo_size + 1, table_size);
  // Measured against the untouched files, the three limits fall in the memo copy, in the new memos
  // and in the table. Nothing is reset between rounds, so each child starts from what the one
  // before it left.
  for (rlim_t limit : {old_memo.size() / 2, old_memo.size() + 1, memo_size + 1}) {
    for (bool killed : {true, false}) {
      SCOPED_TRACE(testing::Message() << "limit " << limit << (killed ? ", killed" : ", failing"));
      pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error instead,
        // which restructure has to turn into a Failure, seen here as exit code 3.
        if (!killed) std::signal(SIGXFSZ, SIG_IGN);
        rlimit r{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &r);
        try {
          restructure(path, change());
        } catch (const text::Failure&) {
          ::_exit(3);
        }
        ::_exit(0);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      if (killed) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
      } else {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
      }
      EXPECT_EQ(bytes_of(path), old_table);
      // The 512 bytes of the memo file's head are left out, and so is anything past the old
      // length, since new memos may already stand behind the old blocks.
      EXPECT_EQ(bytes_of(memo).substr(512, old_memo.size() - 512), old_memo.substr(512));
      EXPECT_EQ(Table::open(path)->read(1).get(Field<Memo>{"NOTE"}).text, "첫 줄\r\n둘째 줄");
    }
  }
}

TEST_F(Restructure, AHeldTableIsRebuiltThroughItsOwnExclusiveOpening) {
  auto shared = Table::open(path);
  EXPECT_THROW(restructure(*shared, change()), text::Failure) << "a shared opening cannot change the file";
  shared.reset();
  auto held = Table::open(path, Mode::exclusive);
  EXPECT_EQ(restructure_losses(*held, change()).dropped, std::vector<std::string>{"OLD"});
  restructure(*held, change());
  // Exclusive use shuts out other openings, so it has to end before the table is opened again.
  held.reset();
  EXPECT_EQ(Table::open(path)->read(1).get(Field<std::string>{"CARNO"}), "1204");
}

}  // namespace
