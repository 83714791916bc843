// The tool's index files as another program reads them: the mix designs in designation order
// (size, strength in three places, slump in two) and the staged invoices by time, designation
// and code.
#include "weighing/rules/index_files.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/run.h"
#include "tests/support/temp_dir.h"
#include "weighing/rules/invoice_tables.h"
#include "weighing/rules/mdesign.h"

namespace weighing {
namespace {
namespace fs = std::filesystem;

/// The record numbers in the file's order, as the outside reader walks it.
std::vector<std::uint32_t> walked(const fs::path& file) {
  auto out = testing_support::run({"/usr/bin/index_dump", "--type=char", file.string(), "-"});
  EXPECT_EQ(out.status, 0);
  std::vector<std::uint32_t> recnos;
  std::istringstream in(out.out);
  for (std::string line; std::getline(in, line);)
    recnos.push_back(std::stoul(line.substr(line.rfind(' ') + 1)));
  return recnos;
}

TEST(IndexFiles, OtherProgramsReadTheDesignAndStagingOrders) {
  testing_support::TempDir dir;
  struct Design {
    const char* size;
    int strength, slump;
  };
  ASSERT_TRUE(store::Table::create_with_rows(
      dir / "MDESIGN1.DBF", mdesign::fields(), [](auto& rows, const auto& blank) {
        for (Design d :
             {Design{"25", 240, 15}, Design{"25", 180, 8}, Design{"19", 300, 12}, Design{"25", 240, 8}}) {
          store::Row& r = rows.emplace_back(blank);
          r[mdesign::GMAX] = d.size;
          r[mdesign::HCGD] = d.strength;
          r[mdesign::SLMP] = d.slump;
        }
      }));
  write_index_file(dir / "Ba_IDX.IDX", *store::Table::open(dir / "MDESIGN1.DBF"), designation_key());
  EXPECT_EQ(walked(dir / "Ba_IDX.IDX"), (std::vector<std::uint32_t>{3, 2, 4, 1}))
      << "19-300-12, 25-180- 8, ...";

  ASSERT_TRUE(
      store::Table::create_with_rows(dir / "SUPPAN.DBF", suppan::fields(), [](auto& rows, const auto& blank) {
        for (auto [time, code] : {std::pair{"0900", "11002"}, {"0800", "11003"}, {"0800", "11001"}}) {
          store::Row& r = rows.emplace_back(blank);
          r[suppan::TIME] = time;
          r[suppan::BCODE] = code;
          r[suppan::BHAP] = "25-240-15";
        }
      }));
  auto staged = store::Table::open(dir / "SUPPAN.DBF");
  write_index_file(dir / "sa_IDX.IDX", *staged, text_key(*staged->schema(), {"TIME", "BHAP", "BCODE"}));
  EXPECT_EQ(walked(dir / "sa_IDX.IDX"), (std::vector<std::uint32_t>{3, 2, 1}));
}

}  // namespace
}  // namespace weighing
