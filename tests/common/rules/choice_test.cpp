// What a picker's choice writes in each mode and role, as a table; and the writes reaching the
// schedule row, the ticket buffer and the ticket being corrected.
#include <gtest/gtest.h>

#include "common/model/baehap.h"
#include "common/model/carno.h"
#include "common/model/ger.h"
#include "common/model/goljae.h"
#include "common/model/hyun.h"
#include "common/model/siment.h"
#include "common/model/song_prt.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "common/rules/picker_choice.h"
#include "common/rules/session.h"
#include "platform/text/failure.h"
#include "tests/support/temp_dir.h"

using namespace common;
using model::Role;
using Mode = PickRequest::Mode;

namespace {

// Fills the fields by position, in the order of the field list, and leaves the rest blank. There
// may not be more values than fields, and a field inserted near the front of a list shifts the
// values given here.
store::Row record(const std::vector<store::FieldSpec>& specs, std::vector<std::string> values) {
  store::Row r(store::Schema::from_specs(specs));
  for (std::size_t i = 0; i < values.size(); ++i) r.set_value(static_cast<int>(i), values[i]);
  return r;
}

// One sample record for each master, indexed by the enumerator's number, so the rows must stand in
// the order of Master. They are static because the function returns a reference; the tests only
// read them.
const store::Row& picked(Master m) {
  static const store::Row rows[] = {
      record(ger::fields(), {"200001", "가람시청", "031-555-0201", "관급"}),
      record(hyun::fields(), {"0012", "한솔초등학교", "031-1", "2공구"}),
      record(baehap::fields(), {"1-004", "", "1:4", "", "", "몰탈", "  -1:4-  몰 ", "몰탈"}),
      record(carno::fields(), {"1234", "김기사"}),
      record(goljae::fields(), {"2", "부순돌"}),
      record(siment::fields(), {"3", "조강"}),
  };
  return rows[static_cast<int>(m)];
}

// Joins the writes as NAME=value with single blanks, so their order is tested too; no writes give
// an empty text. Leading blanks of a value show, but the trailing blank of the mix designation is
// gone once read from its row: a single blank stands between it and HONHWA.
std::string shown(const std::vector<Assign>& as) {
  std::string s;
  for (const auto& a : as) s += (s.empty() ? "" : " ") + a.name + "=" + a.value;
  return s;
}

// With all three off, a choice at the station in schedule mode goes to the schedule row. Arbitrary
// or corrected turns it to the ticket buffer, and mortar matters for mixes only.
struct Flags {
  bool arbitrary = false, corrected = false, mortar = false;
};

// At the station the manage mode wins over the arbitrary flag and writes nothing. Arbitrary also
// makes choose_only write, though without it a customer chosen that way goes nowhere. A truck is
// the exception: choose_only puts it in the queue slot.
TEST(ChoiceWrites, EachMasterModeAndRole) {
  const char* customer_row = "SCODE=200001 SAHO=가람시청 S_TEL=031-555-0201 S_GER=관급";
  const char* mix_row = "BCODE=1-004 BHAP=  -1:4-  몰 HONHWA=몰탈";
  // Fields are what goes into the record, boxes what goes onto the form, and the two can differ. A
  // chosen aggregate writes GNO and GOL to the schedule, but to the ticket buffer only GOL, its
  // code appearing in a box.
  struct Case {
    Master master;
    Role role;
    Mode head;
    Flags flags;
    Into into;
    const char* fields;
    const char* boxes;
  } cases[] = {
      // The station.
      {Master::customers, Role::station, Mode::into_schedule, {}, Into::schedule_row, customer_row, ""},
      {Master::customers, Role::station, Mode::choose_only, {}, Into::nothing, "", ""},
      {Master::customers, Role::station, Mode::manage, {.arbitrary = true}, Into::nothing, "", ""},
      {Master::customers,
       Role::station,
       Mode::choose_only,
       {.arbitrary = true},
       Into::ticket_buffer,
       customer_row,
       "Text2=200001 Text3=가람시청"},
      {Master::sites,
       Role::station,
       Mode::into_schedule,
       {.corrected = true},
       Into::ticket_buffer,
       "HCODE=0012 HYUN=한솔초등학교 H_TEL=031-1 S_HYUN=2공구",
       "Text4=0012 Text5=한솔초등학교"},
      {Master::aggregates,
       Role::station,
       Mode::into_schedule,
       {},
       Into::schedule_row,
       "GNO=2 GOL=부순돌",
       ""},
      {Master::aggregates,
       Role::station,
       Mode::into_schedule,
       {.arbitrary = true},
       Into::ticket_buffer,
       "GOL=부순돌",
       "Text12=2 Text13=부순돌"},
      {Master::cements,
       Role::station,
       Mode::into_schedule,
       {.corrected = true},
       Into::ticket_buffer,
       "SIMEN=조강",
       "Text22=3 Text21=조강"},
      {Master::mixes, Role::station, Mode::into_schedule, {}, Into::schedule_row, mix_row, ""},
      {Master::mixes,
       Role::station,
       Mode::into_schedule,
       {.arbitrary = true},
       Into::ticket_buffer,
       mix_row,
       "Text14=1-004 Text15=  -1:4-  몰"},
      {Master::mixes,
       Role::station,
       Mode::into_schedule,
       {.arbitrary = true, .mortar = true},
       Into::ticket_buffer,
       "M_BCODE=1-004 M_BHAP=  -1:4-  몰 MOLTAL=4",
       "Text25=1-004 Text23=  -1:4-  몰 Text18=4"},
      {Master::mixes,
       Role::station,
       Mode::into_schedule,
       {.mortar = true},
       Into::nothing,
       "",
       "Text5=1-004 Text3=  -1:4-  몰 Text2=4"},
      {Master::trucks, Role::station, Mode::choose_only, {}, Into::queue_slot, "CNO=1234 NAME=김기사", ""},
      {Master::trucks,
       Role::station,
       Mode::into_schedule,
       {.arbitrary = true},
       Into::ticket_buffer,
       "CNO=1234 NAME=김기사",
       "Text7=1234 Text8=김기사"},
      {Master::trucks, Role::station, Mode::manage, {}, Into::nothing, "", ""},
      // The office: head counts only as the management screen; the mortar switch is the station's.
      {Master::customers, Role::office, Mode::choose_only, {}, Into::schedule_row, customer_row, ""},
      {Master::customers,
       Role::office,
       Mode::into_schedule,
       {.arbitrary = true},
       Into::nothing,
       "",
       "Text2=200001 Text3=가람시청"},
      {Master::customers,
       Role::office,
       Mode::into_schedule,
       {.corrected = true},
       Into::schedule_row,
       customer_row,
       ""},
      {Master::mixes, Role::office, Mode::into_schedule, {.mortar = true}, Into::schedule_row, mix_row, ""},
      {Master::trucks, Role::office, Mode::into_schedule, {}, Into::nothing, "", "Text7=1234 Text8=김기사"},
      {Master::trucks, Role::office, Mode::manage, {}, Into::nothing, "", ""},
  };
  // The trace is the index in the table, counted from 0, as several cases share a master and a
  // role.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(&c - cases));
    // The mortar cases also use the ratio: the designation of the sample mix has 4 after its
    // colon, hence MOLTAL=4. Without a ticket being issued the mortar mix fills three boxes and no
    // record.
    ChoiceCase in{.role = c.role,
                  .head = c.head,
                  .issue = {.arbitrary = c.flags.arbitrary, .corrected = c.flags.corrected},
                  .mortar = c.flags.mortar};
    // choice_writes only works out what is to be written. It gets no session, and nothing reaches
    // a table until write_fields.
    ChoiceWrites w = choice_writes(c.master, picked(c.master), in);
    EXPECT_EQ(w.into, c.into);
    EXPECT_EQ(shown(w.fields), c.fields);
    EXPECT_EQ(shown(w.boxes), c.boxes);
  }
}

// While a ticket is being corrected, the click goes to that ticket or nowhere: it does not fall
// back to the schedule row. At the office it writes nothing then, even if a ticket is named.
// Without the flags both roles write the schedule row, the only target that also gets the code,
// SNO=3.
TEST(ChoiceWrites, TheCementDoubleClickWritesNoTicketUnlessItNamesTheOneBeingCorrected) {
  struct Case {
    Role role;
    Flags flags;
    bool names_ticket;
    Into into;
    const char* fields;
  } cases[] = {
      {Role::station, {.corrected = true}, true, Into::corrected_ticket, "SIMEN=조강"},
      {Role::station, {.corrected = true}, false, Into::nothing, ""},
      {Role::office, {.corrected = true}, true, Into::nothing, ""},
      {Role::station, {.arbitrary = true}, false, Into::ticket_buffer, "SIMEN=조강"},
      {Role::station, {}, false, Into::schedule_row, "SNO=3 SIMEN=조강"},
      {Role::office, {}, false, Into::schedule_row, "SNO=3 SIMEN=조강"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(&c - cases));
    // A customer chosen at the station with choose_only and no flags is written nowhere. The
    // cement click does write in that mode, which shows that it does not go by head.
    ChoiceCase in{.role = c.role,
                  .head = Mode::choose_only,  // whatever head holds
                  .issue = {.arbitrary = c.flags.arbitrary, .corrected = c.flags.corrected},
                  .so_pos_names_ticket = c.names_ticket};
    ChoiceWrites w = cement_click_writes(picked(Master::cements), in);
    EXPECT_EQ(w.into, c.into);
    EXPECT_EQ(shown(w.fields), c.fields);
  }
}

// The session finds its tables by work area number, so a test has to open every table it writes to
// under the right Area first.
class ChoiceTables : public testing::Test {
 protected:
  testing_support::TempDir dir;
  // Built from the directory above, so dir has to be declared first; it also outlives the open
  // tables.
  Session session{Role::station, dir.path()};

  // Creates the file, opens it in the area's own number and adds the given count of blank rows.
  // The file name doubles as the alias. The returned table belongs to the session's workspace.
  store::Table& open(model::Area area, const char* file, const std::vector<store::FieldSpec>& fields,
                     int rows) {
    auto path = dir / file;
    store::Table::create(path, fields);
    auto& t = session.ws.open(static_cast<int>(area), path, file).table();
    for (int i = 0; i < rows; ++i) t.append([](store::Row&) {});
    return t;
  }
};

TEST_F(ChoiceTables, WritesLandOnTheirRecords) {
  auto& schedule = open(model::Area::schedule, "YE.DBF", yejung::fields(), 3);
  auto& buffer = open(model::Area::print_own, "SONG3_PRT.DBF", song_prt::fields(song_prt::Buffer::own), 1);
  auto& tickets = open(model::Area::tickets, "SO.DBF", songjang::fields(), 4);
  auto& copy = open(model::Area::ticket_scratch, "IM_SONG.DBF", songjang::fields(), 4);
  // The schedule row is chosen by the picker's record number, counted from 1. Row 1 is checked
  // below to be still blank.
  session.pick.recpos = 2;
  write_fields(session, {Into::schedule_row, {{"SCODE", "200001"}, {"S_TEL", "031"}}, {}});
  EXPECT_EQ(schedule.read(2).get(yejung::SCODE), "200001");
  EXPECT_EQ(schedule.read(2).get(yejung::S_TEL), "031");
  EXPECT_EQ(schedule.read(1).get(yejung::SCODE), "");
  // The buffer takes no position: the write lands in record 1, whatever recpos says.
  write_fields(session, {Into::ticket_buffer, {{"SIMEN", "조강"}}, {}});
  EXPECT_EQ(buffer.read(1).get(songjang::SIMEN), "조강");

  // Record numbers start at 1 and the file has four rows, so 0 and 5 both name no ticket.
  EXPECT_FALSE(names_ticket(session, 0));
  EXPECT_FALSE(names_ticket(session, 5));
  ASSERT_TRUE(names_ticket(session, 4));
  // The position must be set before the write, as the list of writes itself does not say which
  // ticket is meant.
  session.issue.so_pos = 4;
  // One call changes both today's tickets and the scratch copy at the same record number, so the
  // two stay alike.
  write_fields(session, {Into::corrected_ticket, {{"SIMEN", "보통"}}, {}});
  EXPECT_EQ(tickets.read(4).get(songjang::SIMEN), "보통");
  EXPECT_EQ(copy.read(4).get(songjang::SIMEN), "보통");
  copy.append([](store::Row&) {});  // a copy longer than today's file does not name more tickets
  EXPECT_FALSE(names_ticket(session, 5));
}

TEST_F(ChoiceTables, ChoosingAMixDerivesItsDesignationFirst) {
  auto& mixes = open(model::Area::mixes, "BAEHAP.DBF", baehap::fields(), 0);
  // TYPE and HONHWA are left blank, so what is found in them later was derived.
  mixes.append([](store::Row& r) {
    r[baehap::BCODE] = std::string("1-001");
    r[baehap::BGMAX] = std::string("25");
    r[baehap::BHCGD] = std::string("240");
    r[baehap::BSLMP] = std::string("15");
    r[baehap::REMK] = std::string("보통");
    r[baehap::HONH] = std::string("AE");
  });
  // Returns the record with its derived fields and also stores it: the next lines check the one in
  // the returned row and the other in the table.
  store::Row mix = derive_for_choosing(mixes, 1);
  // Picking derives this designation with a blank at its end, which does not show when the field
  // is read.
  EXPECT_EQ(mix.get(baehap::TYPE), "25-240-15보");
  EXPECT_EQ(mixes.read(1).get(baehap::HONHWA), "보통      AE");
  // Takes the returned row. Were the choice built from the record as it was before deriving, BHAP
  // and HONHWA would go out blank.
  ChoiceWrites w = choice_writes(Master::mixes, mix, {.role = Role::station, .head = Mode::into_schedule});
  EXPECT_EQ(shown(w.fields), "BCODE=1-001 BHAP=25-240-15보 HONHWA=보통      AE");
}

}  // namespace

// The code has six characters and its field four. It must be refused, since cutting it to "1000"
// would name a different customer.
TEST(ChoiceWrites, ACodeWiderThanItsFieldIsRefusedAndNothingWritten) {
  testing_support::TempDir dir;
  // A table of its own with a narrow SCODE; the regular schedule is wide enough for the code.
  ASSERT_TRUE(store::Table::create(dir / "YE.DBF",
                                   {{"SCODE", store::Type::text, 4}, {"SAHO", store::Type::text, 10}}));
  common::Session session(model::Role::station, dir.path());
  session.ws.open(static_cast<int>(model::Area::schedule), dir / "YE.DBF", "CHUL_YEJUNG");
  session.at(model::Area::schedule).table().append([](store::Row&) {});
  session.pick.recpos = 1;
  common::ChoiceWrites w{.into = common::Into::schedule_row,
                         .fields = {{"SCODE", "100005"}, {"SAHO", "늘봄"}}};
  EXPECT_THROW(common::write_fields(session, w), text::Failure);
  // The name would have fitted, yet it is not there either: the writes of one choice go in
  // together or not at all.
  EXPECT_EQ(session.at(model::Area::schedule).table().read(1).get(store::Field<std::string>{"SAHO"}), "");
}
