#include "platform/report/xls/compound_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/store/save.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

namespace {

// From empty (padded to the 4096-byte cutoff) through one FAT sector, many, and so many that the
// FAT's sector list runs past the header into one and then two DIFAT sectors.
TEST(CompoundFile, OutsideReaderFindsTheStreamWhole) {
  testing_support::TempDir dir;
  std::mt19937 gen(7);
  for (std::size_t size : {0u, 1000u, 4096u, 4097u, 200'000u, 8'000'000u, 16'000'000u}) {
    SCOPED_TRACE(size);
    std::string data(size, '\0');
    for (auto& b : data) b = static_cast<char>(gen());
    auto file = dir / "book.xls", expected = dir / "stream";
    store::replace_file(file, xls::compound_file("Workbook", data));
    store::replace_file(expected, data);
    auto lines = testing_support::xls_dump({"--stream", file.string(), "Workbook", expected.string()});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::to_string(std::max<std::size_t>(size, 4096)));
    EXPECT_EQ(lines[1], "same");
  }
}

}  // namespace
