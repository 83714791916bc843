// The field lists fit together: what one table copies into another fits there, and every index
// tag orders by a field of its table.
#include <gtest/gtest.h>

#include <map>

#include "common/model/baehap.h"
#include "common/model/carno.h"
#include "common/model/ch_ip.h"
#include "common/model/ger.h"
#include "common/model/goljae.h"
#include "common/model/hyun.h"
#include "common/model/siment.h"
#include "common/model/song_prt.h"
#include "common/model/wator.h"
#include "common/model/work_area.h"
#include "common/model/yejung.h"
#include "platform/text/failure.h"

using namespace model;
using store::FieldSpec;

namespace {

// Returns the first field with exactly this name, or null. The pointer leads into the vector
// passed in, so it is good only while that vector lives: a temporary from fields() lasts to the
// end of the full expression and no longer.
const FieldSpec* find(const std::vector<FieldSpec>& fields, std::string_view name) {
  for (const auto& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

TEST(Tables, CopiedValuesFitWhereTheyGo) {
  // master field -> field of the schedule, tickets and buffers that receives it
  struct Copy {
    // The lists are held by value, so the pointers that find returns in the loop stay valid for
    // the whole case.
    std::vector<FieldSpec> from;
    const char* field;
    std::vector<FieldSpec> to;
    const char* as;
  } copies[] = {
      {ger::fields(), "GCODE", yejung::fields(), "SCODE"},
      {ger::fields(), "GERAE", yejung::fields(), "SAHO"},
      {ger::fields(), "TEL", yejung::fields(), "S_TEL"},
      {ger::fields(), "REMK", yejung::fields(), "S_GER"},
      {hyun::fields(), "HYUNJANG", yejung::fields(), "HYUN"},
      {hyun::fields(), "REMK", yejung::fields(), "S_HYUN"},
      {baehap::fields(), "TYPE", yejung::fields(), "BHAP"},
      {baehap::fields(), "HONHWA", yejung::fields(), "HONHWA"},
      {goljae::fields(), "GOL", yejung::fields(), "GOL"},
      {siment::fields(), "SIMENT", yejung::fields(), "SIMEN"},
      {carno::fields(), "NAME", songjang::fields(), "NAME"},
      {carno::fields(), "NAME", wator::fields(), "NAME"},
      {carno::fields(), "NAME", ch_ip::fields(), "NAME"},
      {yejung::fields(), "SAHO", ch_ip::fields(), "SAHO"},
      {yejung::fields(), "HYUN", ch_ip::fields(), "HYUN"},
      {ch_ip::fields(), "S_LUBE", songjang::fields(), "LUBE"},
      {ch_ip::fields(), "MOLLUBE", songjang::fields(), "MOLLUBE"},
      {ch_ip::fields(), "M_BHAP", songjang::fields(), "M_BHAP"},
      {yejung::fields(), "CH", songjang::fields(), "NUGE2"},
  };
  for (const auto& c : copies) {
    SCOPED_TRACE(std::string(c.field) + " -> " + c.as);
    const FieldSpec* from = find(c.from, c.field);
    const FieldSpec* to = find(c.to, c.as);
    // A name that is missing from either list stops the test here, before the null pointer is
    // used.
    ASSERT_TRUE(from && to);
    // The part before the decimals and the decimals are compared separately, since equal lengths
    // are not enough. A field of length 6 with 2 decimals leaves 4 places, and one of length 6
    // with 3 decimals leaves only 3, so a large value would not fit. With no decimals this is the
    // plain length.
    EXPECT_LE(from->length - from->decimals, to->length - to->decimals);
    EXPECT_LE(from->decimals, to->decimals);
  }
  // A ticket copies every schedule field it shares by name, and a buffer holds a ticket.
  auto schedule = yejung::fields();
  // Fields that only the ticket has are skipped. Shared ones must be equally long, not merely long
  // enough.
  for (const auto& f : songjang::fields()) {
    if (const FieldSpec* s = find(schedule, f.name)) {
      EXPECT_EQ(s->length, f.length) << f.name;
    }
  }
  auto buffer = song_prt::fields(song_prt::Buffer::own);
  // Only the names are checked here: a ticket field added without its counterpart in the buffer
  // fails with its name.
  for (const auto& f : songjang::fields()) EXPECT_TRUE(find(buffer, f.name)) << f.name;
  // The own buffer also carries three fields beyond the ticket's. The buffer of plant 1 has no
  // GNO, so the two layouts are not interchangeable.
  EXPECT_TRUE(find(buffer, "GNO") && find(buffer, "SNO") && find(buffer, "F_CARNO"));
  EXPECT_FALSE(find(song_prt::fields(song_prt::Buffer::plant1), "GNO"));
  // The queue's TYPE holds the designation and nine characters of HONHWA.
  EXPECT_GE(find(ch_ip::fields(), "TYPE")->length, find(schedule, "BHAP")->length + 9);
}

// A tag names its field as text, which the compiler cannot check. Renaming a field without its tag
// is caught here.
TEST(Tables, EveryTagOrdersByAFieldOfItsTable) {
  std::map<std::string, std::pair<std::vector<FieldSpec>, std::vector<IndexTag>>> tables{
      {"GER", {ger::fields(), ger::tags()}},          {"HYUN", {hyun::fields(), hyun::tags()}},
      {"BAEHAP", {baehap::fields(), baehap::tags()}}, {"CARNO", {carno::fields(), carno::tags()}},
      {"GOLJAE", {goljae::fields(), goljae::tags()}}, {"SIMENT", {siment::fields(), siment::tags()}},
      {"WATOR", {wator::fields(), wator::tags()}},
  };
  for (const auto& [name, t] : tables) {
    // With an empty tag list the loop below would pass without checking anything.
    ASSERT_FALSE(t.second.empty()) << name;
    for (const auto& tag : t.second) {
      EXPECT_TRUE(tag.name.starts_with("T_")) << name;
      EXPECT_TRUE(find(t.first, tag.field)) << name << " " << tag.name;
    }
  }
}

TEST(WorkAreas, NumbersTablesAndAliasesOfBothPrograms) {
  text::Date day(2026, 1, 5);
  // The tickets and the schedule have a file for each day, so the date goes into the name; the
  // queue below ignores the day passed in.
  EXPECT_EQ(table_file(Area::tickets, day), "SO260105.DBF");
  EXPECT_EQ(table_file(Area::schedule, day), "YE260105.DBF");
  EXPECT_EQ(table_file(Area::queue2, day), "CH_IP2.DBF");
  // The same work area goes by another alias in each program, so code that looks a table up by
  // alias has to use the role it runs in.
  EXPECT_EQ(alias(Area::schedule, Role::station), "CHUL_YEJUNG");
  EXPECT_EQ(alias(Area::schedule, Role::office), "KUVO_YEJUNG");
  EXPECT_EQ(alias(Area::customers, Role::office), "IM_GER");
  EXPECT_EQ(alias(Area::water_trips, Role::office), "");  // the station's only
  // The own print buffer is local, while that of plant 1 is not.
  EXPECT_EQ(area_info(Area::print_own).local, true);
  EXPECT_EQ(area_info(Area::print_plant1).local, false);
  // The enumerator's number is itself the work area number: tests open tables with
  // static_cast<int>(area). Inserting an area without a fixed number would shift those after it,
  // which this line catches.
  EXPECT_EQ(static_cast<int>(Area::chart2), 23);
  EXPECT_EQ(area_info(Area::report_water).table, "IM_WATOR");
  // 3 is not a listed area. The cast compiles all the same, so the lookup has to refuse it at run
  // time.
  EXPECT_THROW(area_info(static_cast<Area>(3)), text::Failure);
}

}  // namespace
