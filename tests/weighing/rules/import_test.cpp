// The day's import: which tickets become staged invoices and how, and the cleaning of the
// panels' print log.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "common/model/songjang.h"
#include "platform/store/table.h"
#include "tests/support/temp_dir.h"
#include "tests/weighing/rules/operator.h"
#include "weighing/rules/invoice_tables.h"
#include "weighing/rules/panel_log.h"
#include "weighing/rules/ticket_import.h"

namespace weighing {
namespace {
namespace fs = std::filesystem;
using text::Decimal;

struct Ticket {
  const char* bno;
  int chek, prt;
  const char* time;
  const char* code;
  const char* truck;
  int m3;
};

class TicketImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "share");
    at.share_tickets = dir / "share/so260104.dbf";
    at.local_tickets = dir / "local/sodbf/so260104.dbf";
    store::Table::create(dir / "SUPPAN.DBF", suppan::fields());
    const Ticket tickets[] = {
        {"1", 0, 0, " 930", "1-234", "12", 6}, {"1", 1, 0, "1000", "1-234", "13", 6},  // deleted
        {"1", 5, 0, "1010", "1-234", "14", 6},                                         // returned
        {"3", 0, 0, "1020", "1-234", "15", 6},                                         // with mortar
        {"1", 0, 1, "1030", "1-234", "16", 6},                                         // other firm
        {"2", 4, 0, "1040", "1-001", "17", 5},                                         // moved to plant 2
        {"1", 3, 0, "1050", "2-045", "", 4},                                           // corrected
    };
    store::Table::create_with_rows(at.share_tickets, songjang::fields(),
                                   [&](auto& rows, const store::Row& blank) {
                                     using namespace songjang;
                                     for (const auto& t : tickets) {
                                       store::Row& r = rows.emplace_back(blank);
                                       r[BNO] = std::string(t.bno);
                                       r[CHEK] = t.chek;
                                       r[PRT] = t.prt;
                                       r[TIME] = std::string(t.time);
                                       r[BCODE] = std::string(t.code);
                                       r[BHAP] = std::string("25-240-15");
                                       r[CNO] = std::string(t.truck);
                                       r[LUBE] = Decimal(t.m3);
                                     }
                                   });
  }

  TicketImport import(int plant, text::Date today = text::Date(2026, 1, 5),
                      const Firms& firms = {"본사 ", {}}) {
    auto suppan = store::Table::open(dir / "SUPPAN.DBF", store::Mode::exclusive);
    return import_tickets(at, *suppan, variant_of(plant), day, today, firms, op);
  }
  std::vector<std::string> staged() {
    std::vector<std::string> out;
    for (const auto& r : store::Table::open(dir / "SUPPAN.DBF")->rows())
      out.push_back(std::to_string(r[suppan::NO]) + "|" + r.get(suppan::TIME) + "|" + r.get(suppan::BCODE) +
                    "|" + std::string(r.raw(r.schema().find("CNO"))) + "|" +
                    r.get(suppan::LUBE).to_string(2) + "|" + r.get(suppan::DATE).text());
    return out;
  }

  testing_support::TempDir dir;
  ImportPlaces at;
  text::Date day{2026, 1, 4};
  testing::ScriptedOperator op;
};

TEST_F(TicketImportTest, StagesTheValidTicketsOfThePlant) {
  TicketImport one = import(1);
  EXPECT_TRUE(one.read);
  EXPECT_EQ(one.status, "본사 자료 확인.");
  EXPECT_EQ(one.label, "1호기 읽은총량");
  EXPECT_EQ(one.total, Decimal(10));
  EXPECT_THAT(staged(), ::testing::ElementsAre("1|0930|11234|  12|6.00|2026.01.04",
                                               "2|1050|22045|   0|4.00|2026.01.04"));
  EXPECT_TRUE(fs::exists(at.local_tickets)) << "read from the local copy";
  import(1);
  EXPECT_EQ(staged().size(), 2u) << "a second reading replaces the first";

  import(2);
  EXPECT_THAT(staged(), ::testing::ElementsAre("1|1040|1-001|  17|5.00|2026.01.04"));

  TicketImport two = import(1, text::Date(2026, 1, 5), {"본사 ", "지사 "});
  EXPECT_EQ(two.status, "본사 자료 확인.  지사 자료 확인.");
  EXPECT_THAT(staged(),
              ::testing::ElementsAre("1|0930|11234|  12|6.00|2026.01.04", "2|1050|22045|   0|4.00|2026.01.04",
                                     "3|1030|11234|  16|6.00|2026.01.04"))
      << "with two firms, the second firm's tickets after the first's";
  EXPECT_EQ(two.total, Decimal(16));
}

TEST_F(TicketImportTest, RefusesTodayAndTellsOfAMissingDay) {
  import(1);
  EXPECT_FALSE(import(1, day).read);
  EXPECT_THAT(op.told.back(), ::testing::HasSubstr("금일 작업은 안됨니다. !!!"));
  EXPECT_EQ(staged().size(), 2u) << "the staging stays";

  fs::remove(at.share_tickets);
  TicketImport missing = import(1);
  EXPECT_FALSE(missing.read);
  EXPECT_EQ(missing.status, "본사 자료 없슴.");
  EXPECT_THAT(op.told.back(), ::testing::HasSubstr("출하 해당일자(2026.01.04) 데이타가 없습니다!!"));
}

/// Fills field `name` of record `rec` of a DBF file with stars, as a writer stores an overflow.
void overflow(const fs::path& file, store::RecNo rec, std::string_view name) {
  auto table = store::Table::open(file);
  const store::Schema& s = *table->schema();
  store::FieldDef field = s.fields()[s.column(name, file.string())];
  table.reset();
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
  unsigned char head[12];
  f.read(reinterpret_cast<char*>(head), sizeof head);
  int header = head[8] | head[9] << 8, record = head[10] | head[11] << 8;
  f.seekp(header + static_cast<std::streamoff>(rec - 1) * record + field.offset);
  f << std::string(static_cast<std::size_t>(field.length), '*');
}

TEST_F(TicketImportTest, ADamagedTicketStagesNoTicketAtAllAndSaysSo) {
  import(1);
  ASSERT_EQ(staged().size(), 2u);
  for (const char* field : {"LUBE", "CHEK"}) {
    overflow(at.share_tickets, 7, field);  // the day's last ticket: the ones before it are good
    TicketImport damaged = import(1);
    EXPECT_FALSE(damaged.read) << field;
    EXPECT_TRUE(damaged.damaged) << field;
    EXPECT_EQ(damaged.status, "본사 자료 손상.") << field;
    EXPECT_EQ(damaged.total, Decimal(0)) << field;
    EXPECT_TRUE(staged().empty()) << field << ": not the tickets before the damaged one, nor the last day's";
    EXPECT_THAT(op.told.back(), ::testing::HasSubstr("한 건도 읽어오지 않았습니다")) << field;
    EXPECT_THAT(op.told.back(), ::testing::HasSubstr("so260104")) << field << ": the file is named";
  }
}

TEST(PanelLog, CleansLinesAsTheVariantWants) {
  const Variant& p1 = variant_of(1);
  const Variant& p2 = variant_of(2);
  struct {
    const char* what;
    const Variant& v;
    bool whole;
    std::string in, out;
  } cases[] = {
      {"prefix of a // line", p1, false, "12345678//abc\nplain\n", "//abc\r\nplain\r\n"},
      {"ws0.bat keeps lines whole", p1, true, "12345678//abc\n", "12345678//abc\r\n"},
      {"short // line", p1, false, "ab//\n", "\r\n"},
      {"plant 1 rewrites the printer commands", p1, false,
       "\x1bW\x01\x1by\x01"
       "BIG\x1bW\x1by"
       "small\n",
       "\x1bW1\x1by1"
       "BIG\x1bW0\x1by0"
       "small\r\n"},
      {"plant 2 leaves them", p2, false,
       "\x1bW\x01\x1by\x01"
       "BIG\n",
       "\x1bW\x01\x1by\x01"
       "BIG\r\n"},
      {"CR dropped, last line kept", p1, false, "a\r\nlast", "a\r\nlast\r\n"},
      {"empty log", p1, false, "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(clean_panel_log(c.in, c.v, c.whole).bytes, c.out) << c.what;

  CleanedLog cut = clean_panel_log(std::string(300, 'x') + "\n" + std::string(256, 'y'), p1, false);
  EXPECT_EQ(cut.overlong, 2) << "once a line";
  EXPECT_EQ(cut.bytes, std::string(255, 'x') + "\r\n" + std::string(255, 'y') + "\r\n");

  std::size_t seen = 0;
  CleanedLog stopped =
      clean_panel_log("a\nb\nc\n", p1, false, [&](std::size_t pos) { return (seen = pos) < 4; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.bytes, "a\r\nb\r\n") << "what was read before Esc stays";
}

}  // namespace
}  // namespace weighing
