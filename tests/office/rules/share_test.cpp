/*
 * Runs office::reach_share on a freshly made plant folder with the operator's answers written down
 * in advance, and checks the result, the drive mapping, the changed config and the boxes shown.
 * The fixture makes the plant, reads the office's config and passes both on through reach(). Tests
 * alter the folder or the scripted answers before that call, since the boxes are answered while it
 * runs.
 */
#include "office/rules/share.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/model/config.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

/// Answers the boxes as scripted and keeps what they said.
struct ScriptedOperator : host::Operator {
  // Used up from the front, one per choose(). The script must hold an answer for each question
  // asked, as front() on an empty vector is undefined.
  std::vector<host::Choice> choices;
  bool answer = false;
  std::vector<std::string> shown;
  bool ask(const std::string& t, const std::string&, host::Icon) override {
    return shown.push_back(t), answer;
  }
  void tell(const std::string& t, const std::string&, host::Icon) override { shown.push_back(t); }
  host::Choice choose(const std::string& t, const std::string&) override {
    shown.push_back(t);
    host::Choice c = choices.front();
    choices.erase(choices.begin());
    return c;
  }
  void message_line(const std::string&) override {}
  void pause(double) override {}
};

class Share : public testing::Test {
 protected:
  testing_support::TempDir dir;
  fs::path office;
  model::Config config;
  ScriptedOperator op;
  void SetUp() override {
    ASSERT_EQ(testing_support::run({KESTAL_BIN "/mkplant", dir.path().string()}).status, 0);
    office = dir / "office/kestal/DISPO";
    config = model::read_config(office, model::Role::office).config;
  }
  office::Share reach(host::Drives& drives) {
    return office::reach_share({office, config, drives, op, [](const std::string&) {}});
  }
};

TEST_F(Share, MapsTheShareAndFindsTheStation) {
  host::Drives drives(host::Site::read(office));
  EXPECT_EQ(reach(drives), office::Share::reached);
  EXPECT_TRUE(op.shown.empty());
  EXPECT_TRUE(fs::exists(drives.host("G:\\kestal\\DISPO\\MADBF\\GER.DBF")));
  office::leave_share({office, config, drives, op, {}});
  // A second Drives, read from the site afresh, must not have G mapped either.
  EXPECT_FALSE(host::Drives(host::Site::read(office)).mapped('G'));
}

TEST_F(Share, WithoutTheShareRetryIgnoreAndAbort) {
  fs::remove(dir / "station/kestal/ws1.bat");
  fs::remove(office / "ws2.bat");
  {
    host::Drives drives(host::Site::read(office));
    // Retry makes the question come again and ignore ends it, which gives two questions and, with
    // the details, three texts.
    op.choices = {host::Choice::retry, host::Choice::ignore};
    EXPECT_EQ(reach(drives), office::Share::fallback);
    EXPECT_EQ(op.shown.size(), 3u);  // two questions, then the details
    EXPECT_EQ(op.shown.back(), "『WS2.bat』 확인 화일 없음\n『G:\\kestal\\ws1.bat』 화일 없음\n");
    EXPECT_EQ(config.sha_d, "C:");
    EXPECT_EQ(config.def_dir, "Kestal\\");
    EXPECT_FALSE(drives.mapped('G')) << "without ws2.bat no mapping is made";
  }
  // The fallback has rewritten sha_d and def_dir in this config, so it is read again before the
  // abort case.
  config = model::read_config(office, model::Role::office).config;
  host::Drives drives(host::Site::read(office));
  op.choices = {host::Choice::abort};
  EXPECT_EQ(reach(drives), office::Share::quit);
}

TEST_F(Share, TestModeAsksOnceAndMapsNothing) {
  // The file stays empty: its being there is what switches test mode on.
  std::ofstream test_mode(office / "config.etc");
  host::Drives drives(host::Site::read(office));
  op.answer = false;  // "아니요": the data already here
  EXPECT_EQ(reach(drives), office::Share::fallback);
  EXPECT_EQ(op.shown.size(), 1u);
  EXPECT_FALSE(drives.mapped('G'));
}

}  // namespace
