// Damaged input for every reader of outside bytes: tables with memos, the configuration record,
// report layouts and the panels' replies. Each is fed seeded mutations of a sound sample; a
// reader may refuse with a Failure, and must neither crash nor throw anything else. The
// sanitizers' run of the tests catches reads out of bounds.
#include <gtest/gtest.h>

#include "common/model/config.h"
#include "platform/report/layout_reader.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "station/rules/panel_replies.h"
#include "station/rules/plant_traits.h"
#include "tests/fuzz/damage.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using fuzz::mutate;
using fuzz::read_file;
using fuzz::refused_cleanly;
using fuzz::survives;
using fuzz::write_file;

namespace {

// Rounds per sample: the configuration and reply tests run this many for each role or plant, so
// 800 in all.
constexpr int rounds = 400;

TEST(DamagedInput, ATableWithMemosOpensOrIsRefused) {
  testing_support::TempDir dir;
  // Only the .DBF path is given to create; the memos are then read from the .FPT of the same name
  // beside it.
  fs::path dbf = dir / "BOOK.DBF", fpt = dir / "BOOK.FPT";
  ASSERT_TRUE(store::Table::create(dbf, {{"NAME", store::Type::text, 20, 0},
                                         {"NO", store::Type::number, 6, 2},
                                         {"DAY", store::Type::date, 8, 0},
                                         {"OK", store::Type::logical, 1, 0},
                                         {"MEMO", store::Type::memo, 10, 0}}));
  {
    // The inner block ends the table object's life before the two files are read back as raw
    // bytes.
    auto t = store::Table::open(dbf);
    for (int i = 0; i < 5; ++i)
      t->append([&](store::Row& r) {
        // Fields 2 and 3, DAY and OK, are left unset, so the sample also covers fields nobody
        // filled.
        r.set_value(0, std::string("거래처") + std::to_string(i));
        r.set_value(1, text::Decimal::from_text(std::to_string(i) + ".25"));
        r.set_value(4, store::Memo{std::string("첫 줄\n둘째 줄 ") + std::to_string(i)});
      });
  }
  // Every round damages these sound bytes afresh, so damage never piles up from one round to the
  // next.
  const std::string table = read_file(dbf), memos = read_file(fpt);
  // A fixed seed gives the same mutations on every run, so a failing round number can be repeated.
  std::mt19937 rng(20261229);
  for (int round = 0; round < rounds; ++round) {
    // Rounds 2, 5, 8 and so on damage the memos alone, 133 of the 400; the other 267 damage the
    // table and leave the memos sound.
    bool memo_only = round % 3 == 2;
    write_file(dbf, memo_only ? table : mutate(table, rng));
    write_file(fpt, memo_only ? mutate(memos, rng) : memos);
    refused_cleanly(
        {dbf, fpt},
        [&] {
          auto t = store::Table::open(dbf);
          // The field count comes from the row's own schema and not from the five created above,
          // since a damaged header may declare others. Each value is read in its own call, so the
          // refusal of one field is judged by itself.
          for (const auto& r : t->rows())
            for (int c = 0; c < static_cast<int>(r.schema().fields().size()); ++c)
              refused_cleanly(
                  {dbf, fpt}, [&] { r.value(c); }, round);
        },
        round);
  }
}

TEST(DamagedInput, TheConfigurationRecordReadsWhateverItHolds) {
  testing_support::TempDir dir;
  // One sample serves both roles; only the name of the file it is written to differs.
  const std::string sound = "1COM1  COM2  9600  0 1SAMPLE    C:G:kestal\\DISPO\\          ";
  std::mt19937 rng(7);
  for (auto role : {model::Role::station, model::Role::office}) {
    // The generator runs on from one role to the next, so the office meets other mutations than
    // the station.
    for (int round = 0; round < rounds; ++round) {
      write_file(dir / std::string(model::record_file_name(role)), mutate(sound, rng));
      survives([&] { model::read_config(dir.path(), role); }, round);
    }
  }
}

TEST(DamagedInput, ALayoutIsReadOrRefusedWithItsLine) {
  testing_support::TempDir dir;
  fs::path print = fs::path(KESTAL_SOURCE_DIR) / "print";
  // Layouts are copied to the temporary folder first, so the damage never reaches the source tree.
  for (const auto& entry : fs::directory_iterator(print))
    fs::copy(entry.path(), dir / entry.path().filename());
  const std::string sound = read_file(dir / "SONG10.layout");
  std::mt19937 rng(11);
  for (int round = 0; round < rounds; ++round) {
    write_file(dir / "SONG10.layout", mutate(sound, rng));
    refused_cleanly(
        {dir / "SONG10.layout"}, [&] { report::read_layout(dir / "SONG10.layout"); }, round);
  }
}

TEST(DamagedInput, PanelRepliesOfAnyBytesAreReadWithoutHarm) {
  std::mt19937 rng(3);
  // Both bounds are included, so an empty reply can come up. Bytes are drawn as int because the
  // standard distribution is not defined for char types.
  std::uniform_int_distribution<int> byte(0, 255), length(0, 80);
  for (int plant : {1, 2}) {
    const auto& traits = station::plant_traits(plant);
    for (int round = 0; round < rounds; ++round) {
      std::string message(static_cast<std::size_t>(length(rng)), '\0');
      for (char& c : message) c = static_cast<char>(byte(rng));
      survives(
          [&] {
            station::replies(message, traits);
            station::message_summary(message, traits);
          },
          round);
    }
  }
}

}  // namespace
