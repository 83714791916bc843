// Damaged plant files beyond the shipping tables: the site settings, the settings table, the
// phone book's tables, tables with memo files of the older kind and the panels' print log. A
// reader reads them or refuses with a Failure that names the file; it never changes the file.
#include <gtest/gtest.h>

#include "common/model/config.h"
#include "common/model/etc.h"
#include "phonebook/rules/book.h"
#include "platform/host/site.h"
#include "platform/store/memo.h"
#include "platform/store/table.h"
#include "tests/fuzz/damage.h"
#include "tests/support/old_tables.h"
#include "tests/support/temp_dir.h"
#include "tools/mkplant/phonebook.h"
#include "weighing/rules/panel_log.h"
#include "weighing/rules/variant.h"

namespace fs = std::filesystem;
using fuzz::mutate;
using fuzz::read_file;
using fuzz::refused_cleanly;
using fuzz::write_file;

namespace {

// Damaged copies tried per case; the phone book takes a quarter of this for each table.
constexpr int rounds = 300;

/// Every value of every row of `t`, each refused on its own.
void read_values(const store::Table& t, const std::vector<fs::path>& files, int round) {
  // A Failure from a single value is caught and checked here, so the remaining values are still
  // tried and the enclosing check does not see it. One thrown by rows() itself does go to the
  // enclosing check.
  for (const auto& r : t.rows())
    for (int c = 0; c < static_cast<int>(r.schema().fields().size()); ++c)
      refused_cleanly(
          files, [&] { r.value(c); }, round);
}

TEST(DamagedPlantFiles, SiteSettingsReadOrNameTheirLine) {
  testing_support::TempDir dir;
  const std::string sound =
      "; 이 PC\n[drives]\nC = drive_c\nG=network/출하/C\n[network]\nroot=network\n[ports]\nCOM1=/dev/ttyS0\n"
      "LPT1=paper/lpt1\n[printer]\npdf=paper\n[texts]\n회사=한라레미콘\n";
  // The fixed seed gives the same damage on every run, so a round number in a failure message can
  // be found again.
  std::mt19937 rng(1231);
  for (int round = 0; round < rounds; ++round) {
    // Damage starts from the sound text each time and does not pile up over the rounds.
    write_file(dir / "site.ini", mutate(sound, rng));
    refused_cleanly(
        {dir / "site.ini"}, [&] { host::Site::read(dir.path()); }, round);
  }
}

TEST(DamagedPlantFiles, TheSettingsTableIsReadOrItsFailureNamesIt) {
  testing_support::TempDir dir;
  fs::path etc = dir / "MADBF" / "etc.dbf";
  fs::create_directories(etc.parent_path());
  ASSERT_TRUE(store::Table::create_with_rows(etc, etc::fields(),
                                             [](std::vector<store::Row>& rows, const store::Row& blank) {
                                               store::Row r = blank;
                                               r[etc::NAME_TEL] = std::string("한라레미콘 031-123-4567");
                                               r[etc::COM_NAME] = std::string("출하");
                                               r[etc::PRT_INI] = std::string("DOS");
                                               rows.push_back(r);
                                             }));
  // The sound bytes come from a table the store has just written itself.
  const std::string sound = read_file(etc);
  std::mt19937 rng(1232);
  // The generator runs on from one role to the next, so the office role meets other damage than
  // the station role.
  for (auto role : {model::Role::station, model::Role::office}) {
    for (int round = 0; round < rounds; ++round) {
      write_file(etc, mutate(sound, rng));
      refused_cleanly(
          {etc},
          [&] {
            // read_config hands a settings failure back as a value. It is thrown here so that
            // refused_cleanly can check that it names the table.
            auto read = model::read_config(dir.path(), role);
            if (read.settings_failure) throw *read.settings_failure;
          },
          round);
    }
  }
}

TEST(DamagedPlantFiles, ThePhoneBookOpensOrNamesTheDamagedTable) {
  testing_support::TempDir dir;
  mkplant::install_phonebook(dir.path(), true);
  std::mt19937 rng(1233);
  for (const auto& file : phonebook::table_files()) {
    std::vector<fs::path> files{dir / file.path};
    // Only the table is damaged, but a memo file beside it joins the list: a refusal may name
    // either one, and neither may change.
    if (fs::path memo = store::MemoFile::beside_table(files[0], store::MemoFile::Kind::blocks_with_headers);
        fs::exists(memo))
      files.push_back(memo);
    const std::string sound = read_file(files[0]);
    // 300 / 4 gives 75 rounds for each table.
    for (int round = 0; round < rounds / 4; ++round) {
      write_file(files[0], mutate(sound, rng));
      refused_cleanly(
          files,
          [&] {
            phonebook::Book book(host::Site::read(dir.path()));
            read_values(book.at(file.area).table(), files, round);
          },
          round);
    }
    // The book is opened on the whole directory, so this table must be sound again before the next
    // one is damaged; otherwise a refusal could name a file outside `files`.
    write_file(files[0], sound);
  }
}

TEST(DamagedPlantFiles, PlainMemoFilesAreReadOrRefused) {
  testing_support::TempDir dir;
  fs::path dbf = dir / "NOTE.DBF", dbt = dir / "NOTE.DBT";
  // One memo is empty and one is 700 bytes long. The long one is read back in full before any
  // damage, which shows that the sound pair is readable.
  testing_support::write_old_memo_table(dbf, {"first", "second", "third", "fourth"},
                                        {"note", "", std::string(700, 'x'), "last note"});
  ASSERT_EQ(store::Table::open(dbf)->read(3).get(store::Field<store::Memo>{"NOTE"}).text,
            std::string(700, 'x'));
  const std::string table = read_file(dbf), memos = read_file(dbt);
  std::mt19937 rng(1234);
  for (int round = 0; round < rounds; ++round) {
    // Even rounds damage the table and odd rounds the memo file. Both files are written every
    // round, so the partner is always sound.
    bool memo_only = round % 2 == 1;
    write_file(dbf, memo_only ? table : mutate(table, rng));
    write_file(dbt, memo_only ? mutate(memos, rng) : memos);
    refused_cleanly(
        {dbf, dbt},
        [&] {
          read_values(*store::Table::open(dbf), {dbf, dbt}, round);
        },
        round);
  }
}

TEST(DamagedPlantFiles, APanelLogOfAnyBytesCleansToWholeShortLines) {
  std::mt19937 rng(1235);
  std::uniform_int_distribution<int> byte(0, 255), length(0, 2000), pick(0, 9);
  const std::string alphabet = "\r\n/\x1bWy\x01 0";
  for (int plant : {1, 2}) {
    const auto& variant = weighing::variant_of(plant);
    for (int round = 0; round < rounds; ++round) {
      // A length of 0 is possible, so the empty log is covered too.
      std::string bytes(static_cast<std::size_t>(length(rng)), '\0');
      for (char& c : bytes)
        c = pick(rng) < 4 ? alphabet[static_cast<std::size_t>(byte(rng)) % alphabet.size()]
                          : static_cast<char>(byte(rng));
      for (bool whole : {false, true}) {
        auto cleaned = weighing::clean_panel_log(bytes, variant, whole);
        std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
        std::size_t last = bytes.rfind('\n');
        std::string_view tail = std::string_view(bytes).substr(last == std::string::npos ? 0 : last + 1);
        // Text after the last line feed counts as one more line unless it is empty or only
        // carriage returns: "a\nb" makes 2 lines, "a\n\r" makes 1.
        lines += tail.find_first_not_of('\r') != std::string_view::npos;
        // a rewritten printer command grows by two bytes for every four
        std::size_t longest = weighing::log_line_limit * (variant.log_commands_rewritten ? 2 : 1);
        std::string_view rest = cleaned.bytes;
        std::size_t seen = 0;
        // Each pass measures one line without its CR LF and then drops both from the front.
        // Whatever is left at the end has no line end of its own.
        for (std::size_t end; (end = rest.find("\r\n")) != std::string_view::npos;
             rest.remove_prefix(end + 2), ++seen)
          EXPECT_LE(end, longest) << "round " << round;
        EXPECT_TRUE(rest.empty()) << "round " << round << ": every line ends in CR LF";
        EXPECT_EQ(seen, lines) << "round " << round;
      }
    }
  }
}

}  // namespace
