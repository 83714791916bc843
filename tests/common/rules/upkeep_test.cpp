// Duplicate codes, records left without a code and the flag files of station pickers.
#include <gtest/gtest.h>

#include <fstream>

#include "common/model/baehap.h"
#include "common/model/ger.h"
#include "common/rules/picker_upkeep.h"
#include "tests/support/temp_dir.h"

using namespace common;

namespace {

/// Answers questions from a script and remembers what it was told and asked.
struct ScriptedOperator : host::Operator {
  // Used up from the front, one for each question. When the script runs out, at(0) throws, so a
  // question too many fails the test instead of being answered silently.
  std::vector<bool> answers;
  std::vector<std::string> shown;
  // The question is noted before the answer is taken, so it is in the record even when no answer
  // is left.
  bool ask(const std::string& text, const std::string& title, host::Icon) override {
    shown.push_back(title + ": " + text);
    bool a = answers.at(0);
    answers.erase(answers.begin());
    return a;
  }
  // Notes the text without its title, unlike ask, so a refusal is compared as the bare message.
  void tell(const std::string& text, const std::string&, host::Icon) override { shown.push_back(text); }
  host::Choice choose(const std::string&, const std::string&) override { return host::Choice::ignore; }
  void message_line(const std::string&) override {}
  void pause(double) override {}
};

// Gives each test its own directory, workspace and scripted operator. Members are destroyed in
// reverse order, so the workspace goes before the directory that holds its tables.
class Upkeep : public testing::Test {
 protected:
  testing_support::TempDir dir;
  store::Workspace ws;
  ScriptedOperator op;

  // Creates the customer table anew and opens it in area 7. Codes are appended in the order given,
  // so the first one is record 1; the tests refer to records by these numbers.
  store::Cursor& customers(const std::vector<std::string>& codes) {
    auto path = dir / "GER.DBF";
    store::Table::create(path, ger::fields());
    auto& c = ws.open(7, path, "IM_GER");
    for (const auto& code : codes) c.table().append([&](store::Row& r) { r[ger::GCODE] = code; });
    return c;
  }
  // Does the same for mixes in area 6, with a type beside the code, so that two records sharing a
  // code can still be told apart.
  store::Cursor& mixes(const std::vector<std::pair<std::string, std::string>>& code_and_type) {
    auto path = dir / "BAEHAP.DBF";
    store::Table::create(path, baehap::fields());
    auto& c = ws.open(6, path, "IM_BAEHAP");
    for (const auto& [code, type] : code_and_type)
      c.table().append([&](store::Row& r) {
        r[baehap::BCODE] = code;
        r[baehap::TYPE] = type;
      });
    return c;
  }
};

TEST_F(Upkeep, ACustomerCodeThatAnotherHasIsRefusedAndEmptied) {
  auto& c = customers({"123456", "100000", "123456", "", ""});
  EXPECT_FALSE(refuse_duplicate(c, "GCODE", 2, op));
  EXPECT_TRUE(op.shown.empty());
  EXPECT_FALSE(refuse_duplicate(c, "GCODE", 4, op)) << "two records left without a code share none";
  EXPECT_TRUE(op.shown.empty());
  // Record 3 has the code of record 1. The operator is told, the code of the record being checked
  // is emptied, and record 1 keeps its own.
  EXPECT_TRUE(refuse_duplicate(c, "GCODE", 3, op));
  EXPECT_EQ(op.shown, std::vector<std::string>{"이미존재"});
  EXPECT_EQ(c.table().read(3).get(ger::GCODE), "");
  EXPECT_EQ(c.table().read(1).get(ger::GCODE), "123456");
  c.table().set_deleted(1, true);  // a deleted record's code may be handed out again
  c.table().update(3, [](store::Row& r) { r[ger::GCODE] = std::string("123456"); });
  EXPECT_FALSE(refuse_duplicate(c, "GCODE", 3, op));
}

TEST_F(Upkeep, TheMixQuestionComesBackUntilOneIsDeleted) {
  auto& c =
      mixes({{"1-002", "25-240-15"}, {"1-001", "25-210-12"}, {"1-001", "25-300-18"}, {"", ""}, {"", ""}});
  // In order of type, record 2 (25-210-12) comes before record 3 (25-300-18), so record 2 is the
  // one the question describes and the one deleted.
  c.set_order(store::key::text("TYPE"));
  // Set to false first, so that the check at the end shows the call itself has turned it on.
  ws.hide_deleted = false;
  // A no leaves both records in place, so the same question returns; the yes then deletes one and
  // ends the loop.
  op.answers = {false, true};
  resolve_mix_duplicates(ws, c, "1-001", op);
  ASSERT_EQ(op.shown.size(), 2u);
  EXPECT_EQ(op.shown[0], op.shown[1]);
  EXPECT_EQ(
      op.shown[0],
      "중복코드 삭제: 1-001( 2개) 중복된 코드번호임!!!\n\n삭제 해야합니다.\n코드:1-001\n규격:25-210-12\n"
      "혼화제:\n삭제 하시겠습니까?");
  EXPECT_TRUE(c.table().read(2).deleted()) << "the first of them in the current order";
  EXPECT_FALSE(c.table().read(3).deleted());
  EXPECT_TRUE(ws.hide_deleted);

  op.shown.clear();
  op.answers = {true};
  // Records 4 and 5 both have an empty code. Here they count as duplicates of each other, whereas
  // refuse_duplicate lets customers without a code pass.
  resolve_mix_duplicates(ws, c, "", op);  // two inserted records left without a code
  ASSERT_EQ(op.shown.size(), 1u);
  EXPECT_TRUE(op.shown[0].starts_with("중복코드 삭제: ( 2개)"));
}

// Cleaning up needs both the station role and a flag path; the other two cases lack one of them
// each. A cleaned table loses the records whose code is empty or only blanks, and keeps the ones
// with a code.
TEST_F(Upkeep, OnlyAStationPickerWithAFlagFileLeavesItAndCleansUp) {
  struct Case {
    model::Role role;
    bool flagged;
    bool cleaned;
  } cases[] = {{model::Role::station, true, true},
               {model::Role::station, false, false},
               {model::Role::office, true, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(&k - cases));
    auto& c = customers({"100000", "", "  ", "100001"});
    auto flag = k.flagged ? dir / "GER.$$$" : std::filesystem::path();
    picker_opened(k.role, flag);
    EXPECT_EQ(std::filesystem::exists(dir / "GER.$$$"), k.cleaned);
    // The block closes the reading stream before picker_closed has to remove the same file.
    if (k.cleaned) {
      std::ifstream in(flag, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Ye_R");
    }
    picker_closed(k.role, flag, c.table(), "GCODE");
    // Holds in all three cases: the file was either removed on closing or never written.
    EXPECT_FALSE(std::filesystem::exists(dir / "GER.$$$"));
    EXPECT_EQ(c.table().read(2).deleted(), k.cleaned);
    EXPECT_EQ(c.table().read(3).deleted(), k.cleaned);
    EXPECT_FALSE(c.table().read(1).deleted());
    std::filesystem::remove(dir / "GER.$$$");
    // The area and the table file must be free again before the next round, because customers()
    // creates the same file and opens it in area 7.
    ws.close(7);
    std::filesystem::remove(dir / "GER.DBF");
  }
}

}  // namespace
