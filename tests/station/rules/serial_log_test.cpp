/*
 * Checks the text log of the serial link. The entry functions build the wording, and SerialLog
 * puts the clock's time in front and appends the line to a file under SEDBF named for the day the
 * log was started on. A file that cannot be written must not stop the station: write() throws
 * nothing and tells the operator once per run of failures.
 */
#include "station/rules/serial_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/station/rules/fakes.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& file) {
  // Binary mode keeps each \r\n and control byte as it stands on disk.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(SerialLog, LinesByteForByteAppendedToTheStartDaysFile) {
  testing_support::TempDir work;
  fs::create_directories(work / "SEDBF");
  // The 999 milliseconds are dropped, not rounded up: the stamp is 14:03:27.
  host::SetClock clock({text::Date(2026, 1, 5), ((14 * 60 + 3) * 60 + 27) * 1000 + 999});
  RecordingOperator op;
  station::SerialLog log(work.path(), text::Date(2026, 1, 5), clock, op);
  const fs::path file = work / "SEDBF" / "SE260105.TXT";
  EXPECT_FALSE(fs::exists(file));  // a day without entries has no file

  // The length is given because the bytes include a zero, at which a plain C string would end.
  const std::string raw(
      "\x02"
      "BN\r\n\x03\x00\xC7",
      8);  // written as it came
  log.write(station::receive_entry("B"));
  clock.set({text::Date(2026, 1, 6), 5000});  // past midnight: still the start day's file
  log.write(station::receive_entry(raw));
  log.write(station::event_entry(5));
  log.write(station::event_entry(1009));
  log.write(station::event_entry(0));
  log.write(station::event_entry(-12));

  EXPECT_EQ(contents(file),
            "//14:03:27event 2 receive : B -> //\r\n"
            "//00:00:05event 2 receive : " +
                raw +
                " -> //\r\n"
                "//00:00:05event 1(send) greater than 9 : 5 ->// //\r\n"
                "//00:00:05event ?? :       1009 -> ..//\r\n"
                "//00:00:05event ?? :          0 -> ..//\r\n"
                "//00:00:05event ?? :        -12 -> ..//\r\n");
  EXPECT_TRUE(op.lines.empty());
}

TEST(SerialLog, AnUnwritableLogIsToldOnceAndTheStationGoesOn) {
  testing_support::TempDir work;
  { std::ofstream(work / "SEDBF") << "not a folder"; }  // even root cannot write beneath a file
  host::SetClock clock({text::Date(2026, 1, 5), 0});
  RecordingOperator op;
  station::SerialLog log(work.path(), text::Date(2026, 1, 5), clock, op);

  for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(log.write(station::receive_entry("B")));
  EXPECT_EQ(op.lines, (std::vector<std::string>{"시리얼 기록 파일에 쓸 수 없습니다: SEDBF\\SE260105.TXT"}));

  // With the folder back, the same log object writes again. The three lost entries are not made up
  // for: the file holds the N alone.
  fs::remove(work / "SEDBF");
  fs::create_directory(work / "SEDBF");
  log.write(station::receive_entry("N"));
  EXPECT_EQ(contents(work / "SEDBF" / "SE260105.TXT"), "//00:00:00event 2 receive : N -> //\r\n");

  fs::remove_all(work / "SEDBF");  // failing again after a good line is told again
  { std::ofstream(work / "SEDBF") << "not a folder"; }
  log.write(station::receive_entry("B"));
  EXPECT_EQ(op.lines.size(), 2u);
}
