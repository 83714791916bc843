/*
 * Checks the table files from both sides: what the store writes is read back through its own rows
 * and, in several tests, through an outside reader. The first group of tests starts from an empty
 * table with the fields of order_fields(), one for each value type used here. The second group
 * builds its own files, to cover foreign layouts, damaged bytes and the creation of tables from a
 * model or from rows. Fields are addressed by name through the shared constants, so the same
 * constant works on tables with different layouts. Record numbers start at 1, while the lines of
 * the outside reader start with the field names at index 0.
 */
#include "platform/store/table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/text/failure.h"
#include "tests/support/old_tables.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

using namespace store;
using testing::HasSubstr;
using text::Date;
using text::Decimal;
using text::Fault;

namespace {

const Field<int> CODE{"CODE"};
const Field<std::string> SAHO{"SAHO"};
const Field<Decimal> YE{"YE"};
const Field<Date> DATE{"DATE"};
const Field<bool> DONE{"DONE"};
const Field<text::DateTime> AT{"AT"};
const Field<Memo> NOTE{"NOTE"};
// A Korean field name, so that names as well as contents have to pass through the file's encoding.
const Field<std::string> WHO{"출하자"};

// The widths set the limits tested below. CODE ends at 99; YE has 7 places including the point and
// two decimals, so it ends at 9999.99; 출하자 holds 10 bytes, which is five Korean syllables.
std::vector<FieldSpec> order_fields() {
  return {{"CODE", Type::number, 2, 0}, {"SAHO", Type::text, 30, 0},   {"YE", Type::number, 7, 2},
          {"DATE", Type::date, 8, 0},   {"DONE", Type::logical, 1, 0}, {"AT", Type::datetime, 8, 0},
          {"NOTE", Type::memo, 4, 0},   {"출하자", Type::text, 10, 0}};
}

class TableTest : public testing::Test {
 protected:
  // dir has to be declared before path, because path is initialised from it.
  testing_support::TempDir dir;
  std::filesystem::path path = dir / "ORDERS.DBF";
  void SetUp() override { ASSERT_TRUE(Table::create(path, order_fields())); }
};

TEST_F(TableTest, WritesWhatAnOutsideReaderReads) {
  auto t = Table::open(path);
  t->append([](Row& r) {
    r[CODE] = 7;
    r[SAHO] = "(주)대한건설 서울지점";
    r[YE] = Decimal::from_text("6.5");
    r[DATE] = Date(2026, 1, 5);
    r[DONE] = true;
    // The time is given in milliseconds since midnight: 14:05:09 is 50709 seconds, so 50709000.
    r[AT] = text::DateTime{Date(2026, 1, 5), ((14 * 60 + 5) * 60 + 9) * 1000};
    r[NOTE] = Memo{"첫째 줄\r\n둘째 줄"};
    r[WHO] = "홍길동";
  });
  t->append([](Row& r) { r[CODE] = 8; });
  // t is still open here, so the appended rows have to be in the file without waiting for the
  // table to be closed.
  auto lines = testing_support::dbf_dump(path.string());
  // One line of field names and two rows.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], R"(["CODE", "SAHO", "YE", "DATE", "DONE", "AT", "NOTE", "출하자"])");
  EXPECT_THAT(lines[1], HasSubstr(R"("SAHO": "(주)대한건설 서울지점")"));
  EXPECT_THAT(lines[1], HasSubstr(R"("YE": 6.5)"));
  EXPECT_THAT(lines[1], HasSubstr(R"("DATE": "2026-01-05")"));
  EXPECT_THAT(lines[1], HasSubstr(R"("AT": "2026-01-05T14:05:09")"));
  EXPECT_THAT(lines[1], HasSubstr(R"("NOTE": "첫째 줄\r\n둘째 줄")"));
  EXPECT_THAT(lines[1], HasSubstr(R"("출하자": "홍길동")"));
  EXPECT_THAT(lines[2], HasSubstr(R"("CODE": 8)"));

  Row back = t->read(1);
  EXPECT_EQ(back[SAHO], "(주)대한건설 서울지점");
  // 6.5 went in and 6.50 is expected, so decimals compare by value and not by the number of
  // places.
  EXPECT_EQ(back[YE], Decimal::from_text("6.50"));
  EXPECT_EQ(back.get(NOTE).text, "첫째 줄\r\n둘째 줄");
  EXPECT_EQ(back.get(AT).minute(), 5);
}

TEST_F(TableTest, UpdateChangesOnlyWhatItNamesAndSumsExactly) {
  auto t = Table::open(path);
  RecNo n = t->append([](Row& r) { r[SAHO] = "가나"; });
  // Each turn goes through the file again, and YE starts blank, which counts as zero. A binary
  // fraction cannot hold 0.1 exactly and could drift over 100 additions; Decimal has to give
  // exactly 10.
  for (int i = 0; i < 100; ++i) t->update(n, [](Row& r) { r[YE] += Decimal::from_text("0.1"); });
  Row r = t->read(n);
  EXPECT_EQ(r[YE], Decimal(10));
  EXPECT_EQ(r[SAHO], "가나");
}

TEST_F(TableTest, RefusesNumbersTooWideAndCutsTextOnSyllables) {
  auto t = Table::open(path);
  // A blank row belongs to no record yet. The limits are enforced at the assignment itself, before
  // anything is written to the table.
  Row r = t->blank();
  // With its two decimals 10000.00 needs 8 places. Numbers are refused where text is cut, because
  // a shortened number would be a different number.
  EXPECT_THROW(r[YE] = Decimal::from_text("10000"), text::Failure);  // 7 places hold 9999.99
  EXPECT_THROW(r[CODE] = 100, text::Failure);
  r[WHO] = "가나다라마바";  // 12 bytes into 10
  EXPECT_EQ(r[WHO], "가나다라마");
  // One byte for the letter and two for each syllable: four syllables make 9 bytes, and the fifth
  // would need bytes 10 and 11.
  r[WHO] = "a가나다라마";  // 11 bytes: the last syllable would be split
  EXPECT_EQ(r[WHO], "a가나다라");
  // The value has only 9 bytes, but the raw field keeps its full width.
  EXPECT_EQ(r.raw(r.schema().find("출하자")).size(), 10u);
}

TEST_F(TableTest, DeleteMarkPackAndZapNeedExclusiveUse) {
  {
    auto t = Table::open(path);
    for (int i = 1; i <= 3; ++i) t->append([&](Row& r) { r[CODE] = i; });
    t->set_deleted(2, true);
    EXPECT_TRUE(t->read(2).deleted());
    // Refused although no other opening exists: what counts is the mode of this opening, not
    // whether somebody else is there.
    EXPECT_THROW(t->pack(), text::Failure);
  }
  // Possible only because the block above has released its shared opening.
  auto t = Table::open(path, Mode::exclusive);
  EXPECT_THROW(Table::open(path), text::Failure);
  t->pack();
  ASSERT_EQ(t->count(), 2u);
  // Packing closes the gap, so the row that was record 3 is now record 2. Record numbers kept from
  // before a pack no longer hold.
  EXPECT_EQ(t->read(2)[CODE], 3);
  t->zap();
  EXPECT_EQ(t->count(), 0u);
  // Only the line of field names is left.
  EXPECT_EQ(testing_support::dbf_dump(path.string()).size(), 1u);
}

TEST(TableFiles, ReplaceRowsTakesRowsOfAnyLayoutByNameAndNeedsExclusiveUse) {
  testing_support::TempDir dir;
  std::vector<FieldSpec> fields = {
      {"CODE", Type::number, 2, 0}, {"SAHO", Type::text, 30, 0}, {"YE", Type::number, 7, 2}};
  ASSERT_TRUE(Table::create(dir / "COPY.DBF", fields));
  ASSERT_TRUE(Table::create(dir / "SAME.DBF", fields));
  ASSERT_TRUE(Table::create(
      dir / "OTHER.DBF",
      {{"YE", Type::number, 10, 3}, {"SAHO", Type::text, 40, 0}, {"CODE", Type::number, 3, 0}}));
  auto same = Table::open(dir / "SAME.DBF");
  same->append([](Row& r) {
    r[CODE] = 1;
    r[SAHO] = "한결건설";
    r[YE] = Decimal::from_text("6.5");
  });
  auto other = Table::open(dir / "OTHER.DBF");
  other->append([](Row& r) {
    r[CODE] = 2;
    r[SAHO] = "늘봄주택";
    r[YE] = Decimal::from_text("12.25");
  });
  // The first layout comes back after the other one, so fields have to be matched anew for each
  // row and not once for the whole list. OTHER has YE first and CODE last, and copying by position
  // would mix them up.
  std::vector<Row> rows = {same->read(1), other->read(1), same->read(1)};
  // This shared opening is a temporary that ends with the statement, so the exclusive one on the
  // next line is not blocked by it.
  EXPECT_THROW(Table::open(dir / "COPY.DBF")->replace_rows(rows), text::Failure);
  auto copy = Table::open(dir / "COPY.DBF", Mode::exclusive);
  // A row that has to disappear: were the new rows added to the old ones, the count below would be
  // 4.
  copy->append([](Row& r) { r[CODE] = 9; });
  copy->replace_rows(rows);
  ASSERT_EQ(copy->count(), 3u);
  EXPECT_EQ(copy->read(1)[SAHO], "한결건설");
  EXPECT_EQ(copy->read(2)[CODE], 2);
  EXPECT_EQ(copy->read(2)[YE], Decimal::from_text("12.25"));
  EXPECT_EQ(copy->read(3)[YE], Decimal::from_text("6.5"));
  EXPECT_EQ(testing_support::dbf_dump((dir / "COPY.DBF").string()).size(), 4u)
      << "an outside reader sees the three";
}

TEST(TableFiles, ForeignLayoutIsReadAndItsUnknownFieldSurvives) {
  testing_support::TempDir dir;
  auto path = dir / "ye.dbf";
  // Another plant's file: other order, other widths, an extra field, dBase III without memo.
  ASSERT_TRUE(Table::create(path, {{"EXTRA", Type::text, 5, 0},
                                   {"YE", Type::number, 10, 3},
                                   {"saho", Type::text, 40, 0},
                                   {"CODE", Type::number, 3, 0}}));
  {
    auto t = Table::open(path);
    t->append([](Row& r) {
      // The field is reached by its index because the program has no constant for it, as with a
      // field it does not know.
      r.set_value(0, std::string("KEEP"));
      r[CODE] = 1;
      r[YE] = Decimal::from_text("1.234");
    });
    // SAHO has to find the field named saho, so names match without regard to case. The update
    // names two fields and must write EXTRA back as it was.
    t->update(1, [](Row& r) {
      r[SAHO] = "현대";
      r[YE] += Decimal::from_text("1");
    });
  }
  auto t = Table::open(path);
  Row r = t->read(1);
  EXPECT_EQ(r.text(0), "KEEP");
  // Three decimals survive because the width and places come from the file, not from the two
  // decimals used in order_fields().
  EXPECT_EQ(r[YE], Decimal::from_text("2.234"));
  EXPECT_EQ(r[SAHO], "현대");
}

TEST(TableFiles, DamageIsNamedAndTheFileLeftAlone) {
  testing_support::TempDir dir;
  auto make = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return dir / name;
  };
  ASSERT_TRUE(Table::create(dir / "good.dbf", order_fields()));
  std::ifstream in(dir / "good.dbf", std::ios::binary);
  std::string good((std::istreambuf_iterator<char>(in)), {});
  std::string truncated_count = good;
  // Byte 4 is the lowest byte of the record count in a DBF head, so the file now claims five rows
  // behind a head that is otherwise intact.
  truncated_count[4] = 5;  // says 5 records, holds none
  // Each case pairs the damaged bytes with a piece of the message that must appear, so the user
  // learns what is wrong and not only that something is.
  struct Case {
    std::string name, bytes, damage;
  } cases[] = {{"empty.dbf", "", "빈 파일"},
               {"short.dbf", good.substr(0, 20), "짧음"},
               {"garbage.dbf", std::string(600, 'x'), "형식"},
               {"cut.dbf", truncated_count, "레코드 수"}};
  for (const auto& c : cases) {
    auto p = make(c.name, c.bytes);
    try {
      Table::open(p);
      ADD_FAILURE() << c.name;
    } catch (const text::Failure& f) {
      EXPECT_EQ(f.fault(), Fault::file_damaged) << c.name;
      EXPECT_THAT(f.what(), HasSubstr(c.name));
      EXPECT_THAT(f.what(), HasSubstr(c.damage)) << f.what();
    }
    // Compares the file byte for byte after the refusal: opening a damaged table must not repair,
    // extend or truncate it.
    std::ifstream back(p, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(back)), {}), c.bytes);
  }
  EXPECT_THROW(Table::open(dir / "missing.dbf"), text::Failure);
}

TEST(TableFiles, AMemoNumberOutsideTheMemoBlocksIsDamage) {
  testing_support::TempDir dir;
  auto old = dir / "OLD.DBF", fox = dir / "FOX.DBF";
  testing_support::write_old_memo_table(old, {"A"}, {"first note"});
  // Shows that the file reads well before it is changed, so a later failure comes from the number
  // that was put in.
  ASSERT_EQ(Table::open(old)->read(1).get(NOTE).text, "first note");
  ASSERT_TRUE(Table::create(fox, {{"NOTE", Type::memo, 4, 0}}));
  Table::open(fox)->append([](Row& r) { r[NOTE] = Memo{"첫 메모"}; });
  auto bytes_of = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  auto first_record = [](const std::string& table) {
    // Bytes 8 and 9 of a DBF head give its length, low byte first. The 1 steps over the delete
    // mark, so offset 0 is the first byte of the first field.
    return static_cast<unsigned char>(table[8]) + 256u * static_cast<unsigned char>(table[9]) + 1;
  };
  // The old table keeps the block number as ten characters of text, the other one as four binary
  // bytes. That one needs the explicit length 4, or the string would end at its first zero byte.
  struct Case {
    std::filesystem::path table;
    std::size_t at;  ///< within the record
    std::string number, damage;
  } cases[] = {{old, 12, "4294967297", "메모 번호"},  // 2^32 + 1 would wrap round to block 1
               {old, 12, "        -1", "메모 번호"},
               {fox, 0, std::string("\3\0\0\0", 4), "머리부분 안"}};  // a block of the memo file's head
  for (const auto& c : cases) {
    std::string bytes = bytes_of(c.table);
    // The replacement is as long as what it covers, so nothing behind it moves. The second case
    // for OLD.DBF also overwrites the number left there by the first.
    bytes.replace(first_record(bytes) + c.at, c.number.size(), c.number);
    std::ofstream(c.table, std::ios::binary | std::ios::trunc) << bytes;
    try {
      // Any of the three calls may throw; the test does not fix at which step the damage is
      // noticed.
      Table::open(c.table)->read(1).get(NOTE);
      ADD_FAILURE() << c.number;
    } catch (const text::Failure& f) {
      EXPECT_EQ(f.fault(), Fault::file_damaged);
      // Stops at the dot because the message may name either the table or the memo file beside it.
      EXPECT_THAT(f.what(), HasSubstr(c.table.stem().string() + "."));
      EXPECT_THAT(f.what(), HasSubstr(c.damage));
    }
  }
}

TEST(TableFiles, CreateFromModelNeverReplacesAnExistingFile) {
  testing_support::TempDir dir;
  ASSERT_TRUE(Table::create(dir / "TEMPLATE.DBF", order_fields()));
  // Code 99 must not turn up in the new table: the model gives its fields, while the rows come
  // from the callback.
  Table::open(dir / "TEMPLATE.DBF")->append([](Row& r) { r[CODE] = 99; });
  auto one_row = [](std::vector<Row>& rows, const Row& blank) {
    rows.push_back(blank);
    rows.back()[CODE] = 1;
  };
  ASSERT_TRUE(Table::create_from(dir / "TEMPLATE.DBF", dir / "DAY.DBF", one_row));
  // Marks the table as worked on, so a second creation that replaced it would be noticed by the
  // loss of this text.
  Table::open(dir / "DAY.DBF")->update(1, [](Row& r) { r[SAHO] = "in use"; });
  EXPECT_FALSE(Table::create_from(dir / "TEMPLATE.DBF", dir / "DAY.DBF", one_row));
  auto day = Table::open(dir / "DAY.DBF");
  ASSERT_EQ(day->count(), 1u);
  EXPECT_EQ(day->read(1)[SAHO], "in use");
  EXPECT_EQ(day->read(1)[CODE], 1);
}

TEST(TableFiles, CreateWithRowsPlacesAWholeTableOnlyOnce) {
  testing_support::TempDir dir;
  auto fill = [](const std::string& who) {
    // who is captured by value because the returned function outlives the parameter of fill.
    return [who](std::vector<Row>& rows, const Row& blank) {
      for (int i = 1; i <= 2; ++i) {
        rows.push_back(blank);
        rows.back()[CODE] = i;
        rows.back()[WHO] = who;
      }
    };
  };
  ASSERT_TRUE(Table::create_with_rows(dir / "GER.DBF", order_fields(), fill("김철수")));
  // An existing table gives false and not an exception, so a caller that comes second can go on to
  // open what is there.
  EXPECT_FALSE(Table::create_with_rows(dir / "GER.DBF", order_fields(), fill("박영희")));
  auto lines = testing_support::dbf_dump((dir / "GER.DBF").string());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[2], HasSubstr(R"("CODE": 2)"));
  // The first name shows that the refused second call changed nothing.
  EXPECT_THAT(lines[2], HasSubstr(R"("출하자": "김철수")"));
}

}  // namespace
