/*
 * Writes result tables as .xls files into a temporary folder and compares them with what an
 * outside reader lists. That listing has the sheet name, the row and column counts, the column
 * widths and the titles on its first four lines, then one line for each row with its cells
 * separated by tabs. The tests cover the type and format of cells, a file of many sectors, and
 * input that must be refused.
 */
#include "platform/report/xls/write_xls.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/text/failure.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

using namespace store;
using text::Date;
using text::DateTime;
using text::Decimal;

namespace {

// Typed handles to the columns of small_result(); name and value type have to agree with the
// column there.
const Field<std::string> SCODE{"SCODE"};
const Field<std::string> SAHO{"SAHO"};
const Field<Decimal> LUBE{"LUBE"};
const Field<int> CONO{"CONO"};
const Field<Date> DATE{"DATE"};
const Field<bool> OK{"OK"};
const Field<DateTime> AT{"AT"};
const Field<Memo> NOTE{"NOTE"};
const Field<Decimal> SHIPPED{"출하량"};

// The order of the columns matters: the expected rows, the title line and the width checks by
// index (1 SAHO, 4 DATE, 6 AT) all follow it.
Result small_result() {
  return Result({{"SCODE", Type::text, 4, 0},
                 {"SAHO", Type::text, 30, 0},
                 {"LUBE", Type::number, 7, 2},
                 {"CONO", Type::number, 4, 0},
                 {"DATE", Type::date, 8, 0},
                 {"OK", Type::logical, 1, 0},
                 {"AT", Type::datetime, 8, 0},
                 {"NOTE", Type::memo, 4, 0},
                 {"출하량", Type::number, 10, 3}});
}

// Decimals are held as text and parsed when the row is filled, so no rounding of a double gets
// into the input.
struct Record {
  std::string scode, saho, lube;
  int cono;
  Date date;
  bool ok;
  DateTime at;
  std::string note, shipped;
  std::string expected;  ///< the row as the outside reader shows it
};

// A cell reads type:value|format, without a format for text and booleans. The number format
// follows the field's decimals: two for LUBE give 0.00. Empty texts, dates and memos become blank
// cells, while 0 and false stay real values. The time 50'709'000 is in milliseconds: 14 h, 5 min
// and 9 s make 50,709 s.
const std::vector<Record> records = {
    {"0001",
     "(주)대한건설 서울지점",
     "6.5",
     7,
     Date(2026, 1, 5),
     true,
     {Date(2026, 1, 5), 50'709'000},
     "첫째 줄",
     "1234.567",
     "text:0001\ttext:(주)대한건설 서울지점\tnumber:6.5|0.00\tnumber:7.0|0\tdate:2026-01-05|yyyy.mm.dd\t"
     "boolean:True\tdate:2026-01-05 14:05:09|yyyy.mm.dd hh:mm:ss\ttext:첫째 줄\tnumber:1234.567|0.000"},
    {"0002",
     "",
     "-0.25",
     9999,
     Date(),
     false,
     {},
     "",
     "0.001",
     "text:0002\tblank:|General\tnumber:-0.25|0.00\tnumber:9999.0|0\tblank:|yyyy.mm.dd\tboolean:False\t"
     "blank:|yyyy.mm.dd hh:mm:ss\tblank:|General\tnumber:0.001|0.000"},
    // The first day after the leap day that 1900 never had, and a real leap day.
    {"A",
     "한라",
     "9999.99",
     0,
     Date(1900, 3, 1),
     false,
     {Date(2000, 2, 29), 0},
     "",
     "-99999.999",
     "text:A\ttext:한라\tnumber:9999.99|0.00\tnumber:0.0|0\tdate:1900-03-01|yyyy.mm.dd\tboolean:False\t"
     "date:2000-02-29|yyyy.mm.dd hh:mm:ss\tblank:|General\tnumber:-99999.999|0.000"},
    // Spreadsheet programs have no days before 1900: such a date is kept as its text.
    {"B",
     "뷁",
     "0.01",
     1,
     Date(1899, 12, 31),
     true,
     {},
     "",
     "0",
     "text:B\ttext:뷁\tnumber:0.01|0.00\tnumber:1.0|0\ttext:1899.12.31\tboolean:True\t"
     "blank:|yyyy.mm.dd hh:mm:ss\tblank:|General\tnumber:0.0|0.000"},
};

TEST(WriteXls, SpreadsheetReaderSeesTextNumbersAndDatesAsTheirTypes) {
  testing_support::TempDir dir;
  auto path = dir / "거래상세.xls";
  // The path is already taken, so the write has to replace a file that is no workbook.
  std::ofstream(path) << "an older file";
  Result result = small_result();
  for (const auto& rec : records) {
    Row& r = result.add();
    r[SCODE] = rec.scode;
    r[SAHO] = rec.saho;
    r[LUBE] = Decimal::from_text(rec.lube);
    r[CONO] = rec.cono;
    r[DATE] = rec.date;
    r[OK] = rec.ok;
    r[AT] = rec.at;
    r[NOTE] = Memo{rec.note};
    r[SHIPPED] = Decimal::from_text(rec.shipped);
  }
  xls::write_xls(path, result, "거래상세");

  auto lines = testing_support::xls_dump({path.string()});
  ASSERT_EQ(lines.size(), 4 + records.size());
  EXPECT_EQ(lines[0], "거래상세");
  // Four records and the title row make 5 rows, over 9 columns.
  EXPECT_EQ(lines[1], "5 9");
  EXPECT_EQ(
      lines[3],
      "text:SCODE\ttext:SAHO\ttext:LUBE\ttext:CONO\ttext:DATE\ttext:OK\ttext:AT\ttext:NOTE\ttext:출하량");
  for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(lines[4 + i], records[i].expected) << i;

  // Each column is wide enough for its field's widest value: SAHO's 30 bytes, a date, a date-time.
  std::vector<int> widths;
  std::istringstream in(lines[2]);
  for (std::string w; std::getline(in, w, '\t');) widths.push_back(std::stoi(w));
  ASSERT_EQ(widths.size(), 9u);
  // Widths are in 1/256 of a character, so 30 characters need 7680. A date takes 10 characters and
  // a date with its time 19.
  EXPECT_GE(widths[1], 30 * 256);
  EXPECT_GE(widths[4], 10 * 256);
  EXPECT_GE(widths[6], 19 * 256);
}

/// How the reader prints the double nearest to `d`: its shortest digits, at least one decimal.
std::string float_repr(const Decimal& d) {
  std::string s = d.to_string();
  // Zeros are dropped only after a decimal point, or 100 would shrink to 1. So 6.50 gives "6.5",
  // and -50.00 becomes "-50" and then "-50.0".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s.find('.') == std::string::npos ? s + ".0" : s;
}

TEST(WriteXls, LargeSheetSpansManySectorsAndSharedStringRecords) {
  testing_support::TempDir dir;
  auto path = dir / "large.xls";
  Result result({{"SAHO", Type::text, 30, 0}, {"LUBE", Type::number, 8, 2}, {"DATE", Type::date, 8, 0}});
  constexpr int n = 20'000;
  std::vector<std::string> expected;
  for (int i = 0; i < n; ++i) {
    Row& r = result.add();
    // The number makes every text different, so the shared strings hold 20,000 entries for this
    // column.
    std::string saho = fmt::format("현장 {}번 (주)대한레미콘", i);
    // Gives amounts from -50.00 up to at most 949.99, with both signs and with trailing zeros for
    // float_repr() to drop.
    Decimal lube = Decimal::from_units(i * 37 % 100'000 - 5000, 2);
    Date date = Date(2025, 1, 1).plus_days(i % 400);
    r[SAHO] = saho;
    r[LUBE] = lube;
    r[DATE] = date;
    expected.push_back(fmt::format("text:{}\tnumber:{}|0.00\tdate:{:04}-{:02}-{:02}|yyyy.mm.dd", saho,
                                   float_repr(lube), date.year(), date.month(), date.day()));
  }
  xls::write_xls(path, result, "Sheet1");

  // Each FAT sector maps 64 KiB of the file, so this takes well over ten of them.
  EXPECT_GT(std::filesystem::file_size(path), 1'000'000u);
  auto lines = testing_support::xls_dump({path.string()});
  ASSERT_EQ(lines.size(), 4u + n);
  // The title row counts too: 20,000 + 1.
  EXPECT_EQ(lines[1], "20001 3");
  // ASSERT stops at the first wrong row instead of reporting thousands.
  for (int i = 0; i < n; ++i) ASSERT_EQ(lines[4 + i], expected[i]) << i;
}

TEST(WriteXls, RefusesWhatASheetCannotHoldAndWritesNothing) {
  testing_support::TempDir dir;
  auto path = dir / "x.xls";
  Result one = small_result();
  // The table itself can be written, which leaves the sheet name as the only reason to refuse.
  one.add();
  // No name, three with characters a sheet name can't have, and one of 32 characters where 31 is
  // the limit.
  for (const char* name : {"", "a:b", "[합계]", "a/b", "12345678901234567890123456789012"}) {
    try {
      xls::write_xls(path, one, name);
      ADD_FAILURE() << name;
    } catch (const text::Failure& f) {
      EXPECT_EQ(f.fault(), text::Fault::bad_value) << name;
    }
  }
  Result many({{"CODE", Type::number, 5, 0}});
  // A sheet has 65,536 rows, and the titles take one of them, so this table is one row too long.
  for (int i = 0; i < 65'536; ++i) many.add();
  try {
    xls::write_xls(path, many, "Sheet1");
    ADD_FAILURE();
  } catch (const text::Failure& f) {
    EXPECT_EQ(f.fault(), text::Fault::value_too_wide);
  }
  // All attempts above use this one path, so a single check at the end covers them together.
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
