/*
 * Checks how two serial ports are shared between the plants and what then passes through the link
 * built on them. The first test needs no port and reads the roles straight from the settings. The
 * others open a link over two pseudo-terminals that stand for COM1 and COM2, so the test plays the
 * panel: it sends bytes, runs the loop until the receive callback has filled the list, and
 * compares messages, log file and operator lines, or reads outgoing frames back from the
 * terminals.
 */
#include "station/rules/panel_link.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "common/model/ch_ip.h"
#include "tests/platform/host/pty.h"
#include "tests/station/rules/fakes.h"
#include "tests/support/temp_dir.h"

using station::ControlRole;
using station::TicketTiming;

namespace {

model::Config config(const char* bpan, int config_com) {
  model::Config c;
  c.bpan = bpan;
  c.config_com = config_com;
  c.com1 = {"1", "9600", "N", "8", "1"};
  c.com2 = {"2", "9600", "N", "8", "1"};
  return c;
}

struct Received {
  int plant;
  bool first_batch_only;
  std::string message;
  friend bool operator==(const Received&, const Received&) = default;
};

}  // namespace

TEST(PanelLink, ThePlantArrangementDecidesWhoServesWhom) {
  struct Case {
    const char* bpan;
    int config_com;
    ControlRole one, two;
    int plant1_control;
  };
  // With bpan "2" each port serves its own plant, whether config_com is 0 or 2. With "1",
  // config_com picks the port for plant 1: 1 gives the first port with logging, 2 gives the second
  // as a first-batch-only panel without logging, and 0 gives neither.
  const ControlRole closed{}, plant1{1, true, false}, plant2{2, true, false}, old_panel{1, false, true};
  for (const auto& [bpan, com, one, two, plant1_control] : {
           Case{"2", 0, plant1, plant2, 1},
           Case{"2", 2, plant1, plant2, 1},
           Case{"1", 1, plant1, closed, 1},
           Case{"1", 2, closed, old_panel, 2},
           Case{"1", 0, closed, closed, 1},
       }) {
    auto c = config(bpan, com);
    auto role = [&](int n) {
      ControlRole r = station::control_role(c, n);
      return std::tuple(r.plant, r.logged, r.first_batch_only);
    };
    EXPECT_EQ(role(1), std::tuple(one.plant, one.logged, one.first_batch_only)) << bpan << com;
    EXPECT_EQ(role(2), std::tuple(two.plant, two.logged, two.first_batch_only)) << bpan << com;
    EXPECT_EQ(station::control_of(c, 1), plant1_control) << bpan << com;
    EXPECT_EQ(station::control_of(c, 2), 2);
  }
  // The configured at_finish holds for plant 1's logged panel alone; the other two roles turn it
  // into at_first_batch.
  EXPECT_EQ(station::timing(old_panel, TicketTiming::at_finish), TicketTiming::at_first_batch);
  EXPECT_EQ(station::timing(plant1, TicketTiming::at_finish), TicketTiming::at_finish);
  EXPECT_EQ(station::timing(plant2, TicketTiming::at_finish), TicketTiming::at_first_batch);
}

class TwoPanels : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(work / "SEDBF");
    site.ports["COM1"] = one.slave();
    site.ports["COM2"] = two.slave();
  }
  std::string log_file() {
    std::ifstream in(work / "SEDBF" / "SE260105.TXT", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  testing_support::TempDir work;
  Pty one, two;
  host::Site site;
  host::SetClock clock{{text::Date(2026, 1, 5), 9 * 3'600'000}};
  RecordingOperator op;
  station::SerialLog log{work.path(), text::Date(2026, 1, 5), clock, op};
  std::vector<Received> got;
  station::PanelLink::Receive receive = [this](const ControlRole& from, std::string m) {
    got.push_back({from.plant, from.first_batch_only, std::move(m)});
  };
};

TEST_F(TwoPanels, EachPanelsMessagesArriveApartInOrderAndLogged) {
  auto c = config("2", 0);
  station::PanelLink link(c, log, receive, std::chrono::milliseconds(80));
  std::vector<std::string> told;
  link.on_port_failure = [&](const std::string& what) { told.push_back(what); };
  ASSERT_TRUE(link.open(site).empty());

  one.send("B");
  // The literal is split because B is a hex digit: written together, \x02B would be the single
  // character 0x2B.
  two.send(
      "\x02"
      "B");
  // Plant 2's message is cut in two with a pause of 20 against the link's 80 ms, so both halves
  // must come out as one message, unmixed with the B that plant 1 has just sent.
  loop_until([&] { return false; }, 20);
  two.send("N\x03");  // the rest of plant 2's message
  ASSERT_TRUE(loop_until([&] { return got.size() == 2; }));
  one.send("BN");
  ASSERT_TRUE(loop_until([&] { return got.size() == 3; }));
  EXPECT_EQ(got, (std::vector<Received>{{1, false, "B"},
                                        {2, false,
                                         "\x02"
                                         "BN\x03"},
                                        {1, false, "BN"}}));
  EXPECT_EQ(log_file(),
            "//09:00:00event 2 receive : B -> //\r\n"
            "//09:00:00event 2 receive : \x02"
            "BN\x03 -> //\r\n"
            "//09:00:00event 2 receive : BN -> //\r\n");

  one.hang_up();  // plant 1's cable is pulled
  ASSERT_TRUE(
      loop_until([&] { return log_file().ends_with("event 1(send) greater than 9 : 5 ->// //\r\n"); }));
  EXPECT_EQ(told, (std::vector<std::string>{"1호기 COM1 포트의 연결이 끊어졌습니다."}));
}

TEST_F(TwoPanels, AnOldPanelOnTheSecondControlIsNotLoggedAndAMissingPortLeavesTheOtherOpen) {
  auto c = config("1", 2);
  {
    station::PanelLink link(c, log, receive, std::chrono::milliseconds(50));
    ASSERT_TRUE(link.open(site).empty());
    one.send("B");  // control 1 stays closed
    two.send("B");
    ASSERT_TRUE(loop_until([&] { return got.size() == 1; }));
    // One message has arrived; the extra wait gives a stray B from the closed first port time to
    // turn up before the list is compared.
    loop_until([&] { return false; }, 150);
    EXPECT_EQ(got, (std::vector<Received>{{1, true, "B"}}));
  }
  EXPECT_FALSE(std::filesystem::exists(work / "SEDBF" / "SE260105.TXT"));

  auto both = config("2", 0);
  both.com1.port = "7";  // no COM7 at this site
  station::PanelLink half(both, log, receive);
  auto failures = half.open(site);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(std::string(failures[0].what()).find("COM7"), std::string::npos);
  station::PanelState online{.online = true};
  testing_support::TempDir dir;
  ASSERT_TRUE(store::Table::create(dir / "CH_IP2.DBF", ch_ip::fields()));
  auto queue = store::Table::open(dir / "CH_IP2.DBF");
  // Both sends use the same table and panel state, so the port alone decides: COM2 was opened
  // although COM1's setting failed, and plant 1 has no port to send through.
  EXPECT_NO_THROW(half.send(2, *queue, online, op));
  EXPECT_THROW(half.send(1, *queue, online, op), text::Failure);
}

TEST_F(TwoPanels, AFrameForAPlantWhosePortTheArrangementLeftClosedNamesThatPort) {
  testing_support::TempDir dir;
  ASSERT_TRUE(store::Table::create(dir / "CH_IP1.DBF", ch_ip::fields()));
  auto queue = store::Table::open(dir / "CH_IP1.DBF");
  // With config_com 3 neither port is opened, with 1 just the first. open() reports no failure for
  // a port the arrangement leaves closed; the error comes at send() and names COM1 for plant 1 and
  // COM2 for plant 2.
  for (auto [bpan, config_com, plant, port] :
       {std::tuple{"1", 3, 1, "COM1"}, {"1", 1, 2, "COM2"}, {"1", 3, 2, "COM2"}}) {
    auto c = config(bpan, config_com);
    station::PanelLink link(c, log, receive);
    ASSERT_TRUE(link.open(site).empty());
    try {
      link.send(plant, *queue, station::PanelState{.online = true}, op);
      ADD_FAILURE() << "a closed port took the frame";
    } catch (const text::Failure& f) {
      EXPECT_EQ(std::string(f.what()), std::string(port) + " 포트가 열려 있지 않습니다.");
    }
  }
}

TEST_F(TwoPanels, AShortRecordsPortFailuresEachNameTheirPlantOnTheMessageLine) {
  // Twelve bytes: two plants, plant 1's speed cut after "960", plant 2's port not there at all.
  auto c = model::parse_record("01002   1960", model::Role::station);
  station::PanelLink link(c, log, receive);
  // A failure on plant 1 does not keep plant 2 from being tried, so both are reported, joined with
  // " / ".
  EXPECT_EQ(station::one_line(link.open(site)),
            "1호기 통신 설정의 패리티이(가) 올바르지 않습니다: 960,,, / 2호기 2번 포트 번호가 설정되어 있지 "
            "않습니다.");
}

TEST_F(TwoPanels, AFrameGoesOutWholeOnlyWhenThePlantIsOnLine) {
  auto c = config("2", 0);
  station::PanelLink link(c, log, receive);
  ASSERT_TRUE(link.open(site).empty());
  testing_support::TempDir dir;
  ASSERT_TRUE(store::Table::create(dir / "CH_IP1.DBF", ch_ip::fields()));
  auto queue = store::Table::open(dir / "CH_IP1.DBF");
  // The five rows differ in CODE alone, so zeros in the frame must come from CODE 0 and not from
  // blank fields.
  for (int k = 0; k < 5; ++k)
    queue->append([&](store::Row& row) {
      row[ch_ip::CODE] = k == 0 ? 3 : 0;
      row[ch_ip::BCODE] = std::string("1-234");
      row[ch_ip::LUBE] = text::Decimal::from_text("6.00");
      row[ch_ip::CNO] = std::string("0123");
    });

  // Off line, send() returns quietly: no bytes, no message line and no exception.
  link.send(1, *queue, station::PanelState{.online = false}, op);
  EXPECT_EQ(one.take(1, std::chrono::milliseconds(100)), "");
  EXPECT_TRUE(op.lines.empty());

  link.send(1, *queue, station::PanelState{.online = true}, op);
  const std::string zeros(11, '0');
  // 46 bytes: a start byte, four loads of 11 digits and an end byte. The first load is 1-234
  // without its dash, 6.00 as 600 and truck 0123, giving 12346000123; the fifth row is not sent.
  EXPECT_EQ(one.take(46),
            "\x02"
            "12346000123" +
                zeros + zeros + zeros + "\x03");
  link.send(2, *queue, station::PanelState{.online = true}, op);
  EXPECT_EQ(two.take(49),
            "\x02"
            "80\x14"
            "12346000123" +
                zeros + zeros + zeros + "\x03");
  EXPECT_EQ(op.lines, (std::vector<std::string>{"1호기 자료 전송 성공!", "2호기 자료 전송 성공!"}));

  queue->update(2, [](store::Row& row) {  // a load of 12 m³ behind: the frame cannot tell it
    row[ch_ip::CODE] = 4;
    row[ch_ip::LUBE] = text::Decimal(12);
  });
  // The volume has three digits counted in hundredths, so 12.00 would need a fourth. The whole
  // frame is held back, and the message names row 2.
  link.send(1, *queue, station::PanelState{.online = true}, op);
  EXPECT_EQ(one.take(1, std::chrono::milliseconds(100)), "") << "no frame with the load as an empty slot";
  EXPECT_THAT(op.lines.back(), testing::HasSubstr("보내지 않았습니다: 2번"));
}
