// A load from its order to its printed ticket, the issue's refusals and print switches, and the
// print at a load's end.
#include "station/rules/shipping.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/model/ch_ip.h"
#include "common/model/day_files.h"
#include "common/model/song_prt.h"
#include "common/model/yejung.h"
#include "common/rules/ledger.h"
#include "common/rules/text_ticket.h"
#include "platform/text/cp949.h"
#include "platform/text/failure.h"
#include "station/rules/booking_note.h"
#include "station/rules/issued_note.h"
#include "tests/station/rules/plant.h"
#include "tests/support/run.h"

using model::Area;
using station::Issued;
using testing::ElementsAre;
using testing::HasSubstr;
using text::Decimal;

namespace {

class Shipping : public testing::Test, public PlantFixture {
 protected:
  std::string pdf_text(const std::filesystem::path& pdf) {
    std::string s = testing_support::run({"/usr/bin/pdftotext", "-layout", pdf.string(), "-"}).out;
    // The layout option pads columns with blanks, so they are taken out and the expected pieces
    // are spelled without them.
    std::erase(s, ' ');
    return s;
  }
  /// The fields of a row as the table shows them.
  static std::vector<std::string> texts(const store::Row& r, const std::vector<const char*>& names) {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const char* n : names) out.push_back(std::string(n) + "=" + r.text(r.schema().column(n, "")));
    return out;
  }
  std::size_t pages_on_port() {
    // The port receives CP949 bytes, so the heading looked for must be converted first. It is
    // taken to stand once on each page, which makes its count the page count.
    std::string port = lpt(), mark = text::to_cp949("납품서일련번호");
    std::size_t n = 0;
    for (auto at = port.find(mark); at != std::string::npos; at = port.find(mark, at + 1)) ++n;
    return n;
  }
  int tickets() { return static_cast<int>(table(Area::tickets).count()); }
  store::Row ticket(store::RecNo n) { return table(Area::tickets).read(n); }
  std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// Runs in step with ticket_texts below, entry by entry. The print buffer check relies on the place
// of CHEK, index 29, so a field put in before it shifts that index.
const std::vector<const char*> ticket_fields{
    "CODE",   "SCODE",   "SAHO",   "HCODE",   "HYUN",  "BCODE", "BHAP",     "HONHWA",
    "GOL",    "SIMEN",   "PRT",    "S_TEL",   "H_TEL", "S_GER", "S_HYUN",   "HON",
    "DATE",   "TIME",    "CONO",   "CNO",     "NAME",  "NUGE1", "NUGE2",    "LUBE",
    "MOLTAL", "M_BCODE", "M_BHAP", "MOLLUBE", "BNO",   "CHEK",  "CHEK_CONT"};

// What the ticket of the first test must hold. The order stood at 7 loads and 42 m³, and this load
// of 6 makes NUGE1 8 and NUGE2 48.
const std::vector<std::string> ticket_texts{"CODE=3",
                                            "SCODE=100231",
                                            "SAHO=(주)한빛종합건설 3",
                                            "HCODE=0412",
                                            "HYUN=판교 제2테크노밸리 신축공사",
                                            "BCODE=1-240",
                                            "BHAP=25-240-15",
                                            "HONHWA=AE감수제 표준형",
                                            "GOL=25mm쇄석",
                                            "SIMEN=보통포틀랜드",
                                            "PRT=0",
                                            "S_TEL=031-555-0101",
                                            "H_TEL=010-2222-3333",
                                            "S_GER=현금",
                                            "S_HYUN=3공구",
                                            "HON=1",
                                            "DATE=2026.01.05",
                                            "TIME=1405",
                                            "CONO=1",
                                            "CNO=1204",
                                            "NAME=기사1204",
                                            "NUGE1=8",
                                            "NUGE2=48.00",
                                            "LUBE=6.00",
                                            "MOLTAL=",
                                            "M_BCODE=",
                                            "M_BHAP=",
                                            "MOLLUBE=0.00",
                                            "BNO=1",
                                            "CHEK=0",
                                            "CHEK_CONT="};

TEST_F(Shipping, ALoadGoesFromItsOrderToItsTicketOnPaperAndOnThePrinterPort) {
  orders({{.code = 3, .ye = "60", .ch = "42"}});
  // Gives the order a past of seven loads, the last by truck 0712, so the new ticket must say the
  // eighth and name 0712 as the truck before it.
  table(Area::schedule).update(1, [](store::Row& r) {
    r[yejung::NUGE] = 7;
    r[yejung::F_CARNO] = "0712";
  });
  ASSERT_EQ(load(1, 3, "1204"), 1);
  auto& q = shipping->queue(1);
  EXPECT_THAT(texts(q.slot(1), {"CODE", "SAHO", "TYPE", "BCODE", "CHK", "LUBE"}),
              ElementsAre("CODE=3", "SAHO=(주)한빛종합건설 3", "TYPE=25-240-15   AE감수제", "BCODE=1-240",
                          "CHK=0", "LUBE=7.00"));
  // The print volume now differs from the load's LUBE of 7. Ticket and order must both follow the
  // 6: 42 + 6 is 48, and 60 - 48 leaves 12.
  q.change_load(q.load_in(1), [](store::Row& r) { r[ch_ip::S_LUBE] = Decimal(6); });

  EXPECT_EQ(shipping->issue(1, 1, true), Issued::ticket);

  ASSERT_EQ(tickets(), 1);
  EXPECT_EQ(texts(ticket(1), ticket_fields), ticket_texts);
  EXPECT_THAT(texts(order(3), {"NUGE", "CH", "JAN", "F_TIME", "F_CARNO"}),
              ElementsAre("NUGE=8", "CH=48.00", "JAN=12.00", "F_TIME=1405", "F_CARNO=1204"));
  store::Row buffer = table(Area::print_plant1).read(1);
  auto buffer_texts = ticket_texts;
  buffer_texts[29] = "CHEK=";  // a buffer's status stays as it was
  // The buffer carries the order's last truck from before this issue, although the order itself
  // already names 1204.
  buffer_texts.push_back("F_CARNO=0712");
  auto with_truck = ticket_fields;
  with_truck.push_back("F_CARNO");
  EXPECT_EQ(texts(buffer, with_truck), buffer_texts);
  EXPECT_EQ(q.mark(1).ticket, 1);
  EXPECT_THAT(issued_trucks, ElementsAre("1204"));
  EXPECT_EQ(session->at(Area::schedule).recno(), 1u);
  auto printed = pdfs();
  ASSERT_EQ(printed.size(), 1u);
  std::string paper = pdf_text(printed[0]);
  for (const char* seen :
       {"No.1", "제8회(예정3번)", "(주)한빛종합건설3", "1204", "14:05", "6.00㎥", "48.00㎥"})
    EXPECT_THAT(paper, HasSubstr(seen));

  // The same order's next load on plant 2, printed as the text page on the printer port.
  session->config.prt_use = "DOS";
  // The day's total shown on screen, which the text page prints as 48.000.
  shown_total = Decimal(48);
  ASSERT_EQ(load(2, 3, "5678"), 1);
  EXPECT_EQ(shipping->issue(2, 1, true), Issued::ticket);
  // Still the one PDF from plant 1: in DOS mode the ticket went to the port instead.
  EXPECT_EQ(pdfs().size(), 1u);
  store::Row buffer2 = table(Area::print_plant2).read(1);
  // Both plants draw from one row of ticket numbers, so plant 2's first ticket is number 2.
  EXPECT_EQ(buffer2.get(song_prt::CONO), 2);
  EXPECT_EQ(buffer2.get(song_prt::F_CARNO), "1204");
  // The page is built again from the stored buffer and settings, then compared byte for byte with
  // what reached the port and with the copy in REPORT.txt.
  std::string page =
      common::text_ticket(buffer2, table(Area::ticket_settings).read(1), {"본사", Decimal(48)});
  EXPECT_EQ(lpt(), page);
  EXPECT_EQ(read_file(session->work / "REPORT.txt"), page);
  EXPECT_THAT(lpt(), HasSubstr(text::to_cp949("(A밧차1204호 다음) 납품서일련번호   2당일계= 48.000")));
}

TEST_F(Shipping, ALoadCutShortBetweenItsChargeAndItsTicketIsTakenOffAtTheNextStartOfItsDay) {
  orders({{.code = 3, .ye = "60", .ch = "42"}});
  ASSERT_EQ(load(1, 3, "1204"), 1);
  ASSERT_EQ(shipping->issue(1, 1, true), Issued::ticket);
  const auto note = station::booking_note_path(session->work);
  EXPECT_FALSE(std::filesystem::exists(note)) << "a whole booking leaves no note";
  auto& schedule = table(Area::schedule);
  const store::Row booked = order(3);
  // Plays one start of the station: leaves a note, settles it, and checks that the note is gone
  // whatever the outcome. The result says whether a load was taken off.
  auto settle = [&](const station::BookingNote& n, text::Date on) {
    station::write_booking_note(note, n);
    bool undone = station::settle_interrupted_booking(session->work, on, schedule, table(Area::tickets));
    EXPECT_FALSE(std::filesystem::exists(note));
    return undone;
  };
  auto as_booked = [&] {
    // The load count, the volume charged and the volume left must all return together, or the
    // order would no longer agree with its tickets.
    EXPECT_EQ(order(3).get(yejung::NUGE), booked.get(yejung::NUGE));
    EXPECT_EQ(order(3).get(yejung::CH), booked.get(yejung::CH));
    EXPECT_EQ(order(3).get(yejung::JAN), booked.get(yejung::JAN));
  };

  // The station stopped after the charge, before the ticket: the load comes off again.
  station::BookingNote cut{.day = day, .order = 1, .ticket = 2, .m3 = Decimal(7), .loads_before = 1};
  // Charges the order as an issue would, but writes no ticket 2. The order now counts 2 loads
  // against the note's loads_before of 1, the state an interruption leaves behind.
  common::put_on(schedule, 1, Decimal(7), "1410", "5845");
  EXPECT_TRUE(settle(cut, day));
  as_booked();

  // Stopped before the charge, a ticket already on file: nothing is taken off.
  EXPECT_FALSE(settle(cut, day)) << "the order does not count the load";
  // Here the order does count more loads than the note's 0, but ticket 1 is on file, so the
  // booking was complete.
  EXPECT_FALSE(settle({.day = day, .order = 1, .ticket = 1, .m3 = Decimal(7), .loads_before = 0}, day));

  // Started before midnight and stopped after it: the next morning settles the note in the files
  // of its own day, and today's are not touched.
  common::put_on(schedule, 1, Decimal(7), "1410", "5845");
  text::Date next = day.plus_days(1);
  // Creates the files of the new day, so that a settlement in the wrong day's schedule would have
  // somewhere to go.
  model::open_day(session->work, next, model::Role::station);
  EXPECT_TRUE(settle(cut, next));
  as_booked();
  // The new day's copy of the order starts with no loads and must still show none.
  EXPECT_EQ(store::Table::open(model::day_file_path(session->work, model::DayFile::schedule, next))
                ->read(1)
                .get(yejung::NUGE),
            0);

  // A note of a later day, or damaged: it goes, and nothing is taken off.
  common::put_on(schedule, 1, Decimal(7), "1410", "5845");
  EXPECT_FALSE(settle({.day = next, .order = 1, .ticket = 2, .m3 = Decimal(7), .loads_before = 1}, day));
  // Too few fields for a note. The stream is a temporary, closed at the end of the statement, so
  // the text is on disk before the settlement reads it.
  std::ofstream(note) << "1 2";
  EXPECT_FALSE(station::settle_interrupted_booking(session->work, day, schedule, table(Area::tickets)));
  EXPECT_FALSE(std::filesystem::exists(note));
  // The extra load charged above is still there, as neither the later nor the damaged note took it
  // off.
  EXPECT_EQ(order(3).get(yejung::NUGE), booked.get(yejung::NUGE) + 1);
}

TEST_F(Shipping, TheTicketTimeIsTheSlotsUnlessItAsksForTheClock) {
  orders({{.code = 1}});
  // A time typed in full is printed as typed. An empty entry, a dash and a text such as 1-3 all
  // take the clock's 14:05.
  for (auto [typed, ticketed] : {std::pair{"0930", "0930"}, {"", "1405"}, {"-", "1405"}, {"1-3", "1405"}}) {
    load(1, 1, "1204", 1, typed);
    EXPECT_EQ(shipping->issue(1, 1, false), Issued::ticket) << typed;
    // Each pass adds one ticket, so the record count is also the number of the newest one.
    EXPECT_EQ(ticket(table(Area::tickets).count()).get(song_prt::TIME), ticketed) << typed;
    // Frees slot 1 for the next pass, which enters its load there by number.
    shipping->queue(1).remove(1);
  }
}

TEST_F(Shipping, NumbersCountOnFromTheLastTicketAndOrdersMayGoPastTheirSchedule) {
  orders({{.code = 1, .ye = "5"}});
  // The number follows the CONO of the last ticket and not the record count: record 2 gets number
  // 42.
  table(Area::tickets).append([](store::Row& r) {
    r[song_prt::CONO] = 41;
    r[song_prt::CHEK] = 1;  // deleted: still the last number of the day
  });
  load(1, 1, "1204");
  // The concrete of 5 and the mortar of 1.5 make a print volume of 6.5. The order of 5 is charged
  // all of it and ends at -1.5, so running past the schedule is not cut off at zero.
  shipping->queue(1).change_load(shipping->queue(1).load_in(1), [](store::Row& r) {
    r[ch_ip::LUBE] = Decimal(5);
    r[ch_ip::MOLLUBE] = Decimal::from_text("1.5");
    r[ch_ip::S_LUBE] = Decimal::from_text("6.5");  // the order is charged what the ticket says
  });
  EXPECT_EQ(shipping->issue(1, 1, false), Issued::ticket);
  EXPECT_EQ(ticket(2).get(song_prt::CONO), 42);
  EXPECT_EQ(order(1).get(yejung::CH), Decimal::from_text("6.5"));
  EXPECT_EQ(order(1).get(yejung::JAN), Decimal::from_text("-1.5"));
  EXPECT_EQ(ticket(2).get(song_prt::MOLLUBE), Decimal::from_text("1.5"));
}

TEST_F(Shipping, RefusalsWriteNothingAndLeaveTheLoadToBeIssuedLater) {
  orders({{.code = 1}});
  load(1, 1, "1204");
  auto& q = shipping->queue(1);
  // Changes the waiting load itself, since load() could not have entered it for an order that does
  // not exist.
  q.change_load(q.load_in(1), [](store::Row& r) { r[ch_ip::CODE] = 9; });  // an order that is not there
  EXPECT_EQ(shipping->issue(1, 1, true), Issued::no_order);
  EXPECT_EQ(op.last_line(), "1 호기 송장 발행실패.   확인요.");
  q.change_load(q.load_in(1), [](store::Row& r) {
    r[ch_ip::CODE] = 1;
    r[ch_ip::S_LUBE] = Decimal(0);
  });
  op.lines.clear();
  EXPECT_EQ(shipping->issue(1, 1, true), Issued::no_volume);
  EXPECT_EQ(op.last_line(), "1 호기 인쇄량이 없어 송장을 발행하지 않았습니다. 인쇄량을 입력하세요.");
  // An empty slot gives the same result value as a missing volume, but another message; callers
  // that need to tell the two apart cannot do it by the result.
  EXPECT_EQ(shipping->issue(1, 2, true), Issued::no_volume) << "slot 2 holds no load";
  EXPECT_EQ(op.last_line(), "1 호기 송장 발행실패.   확인요.") << "not told to type a volume for it";
  EXPECT_EQ(tickets(), 0);
  EXPECT_EQ(order(1).get(yejung::NUGE), 0);
  // A refusal must leave no mark, or the corrected load below would be turned away as already
  // issued.
  EXPECT_FALSE(q.mark(1).issued());
  q.change_load(q.load_in(1), [](store::Row& r) { r[ch_ip::S_LUBE] = Decimal(6); });
  EXPECT_EQ(shipping->issue(1, 1, false), Issued::ticket);
  // The load still stands in slot 1 with its ticket, so a second issue is refused and adds no
  // record.
  EXPECT_EQ(shipping->issue(1, 1, false), Issued::already);
  EXPECT_EQ(op.last_line(), "1 호기 이미 발행되었습니다.");
  EXPECT_EQ(op.paused, 2);
  EXPECT_EQ(tickets(), 1);
}

TEST_F(Shipping, ThePrintSwitchTheFirmAndThePreviewMarkerDecideWhereATicketGoes) {
  orders({{.code = 1}, {.code = 2, .prt = 1}});
  struct Case {
    int order;
    bool print;
    const char* mode;
    bool marker;
    // Running totals after each case, not counts per case: the 1 under pdfs in the last two rows
    // is still the paper of the second.
    std::size_t pdfs, previews, lpt_pages;
  } cases[] = {
      {1, false, "", false, 0, 0, 0},    // recorded only
      {2, true, "", false, 1, 0, 0},     // the other firm's layout
      {1, false, "DOS", true, 1, 1, 0},  // the preview shows the layout, not the text page
      {1, true, "DOS", true, 1, 1, 1},
  };
  for (const auto& c : cases) {
    session->issue.print = c.print;
    session->config.prt_use = c.mode;
    // Creates an empty file, and it stays for the rest of the test. The cases with the marker
    // therefore have to come last.
    if (c.marker) std::ofstream(session->work / "config.etc");
    load(1, c.order, "1204");
    EXPECT_EQ(shipping->issue(1, 1, true), Issued::ticket);
    shipping->queue(1).remove(1);
    EXPECT_EQ(pdfs().size(), c.pdfs);
    EXPECT_EQ(previews.size(), c.previews);
    // In the third case the preview appears although printing is off, and nothing reaches the
    // port. In the fourth the text page is printed and no second preview is made.
    EXPECT_EQ(pages_on_port(), c.lpt_pages);
  }
  EXPECT_THAT(pdf_text(pdfs()[0]), HasSubstr("타사출하"));
  EXPECT_THAT(previews, ElementsAre("SONG10"));
}

TEST_F(Shipping, APrinterThatFailsLeavesTheTicketInTheBooksAndTheStationGoingOn) {
  orders({{.code = 1}});
  std::vector<std::string> dialogs;
  // Replaces the fixture's shipping by one whose guarded step catches a Failure and keeps its
  // text, in the way a screen would show it in a dialog. Without the catch the failure would leave
  // by_hand() and end the test.
  shipping = std::make_unique<station::Shipping>(
      *session, state, op, clock,
      station::ShippingScreen{.ticket_issued = [this](const std::string& t) { issued_trucks.push_back(t); },
                              .guarded =
                                  [&](const std::function<void()>& step) {
                                    try {
                                      step();
                                    } catch (const text::Failure& f) {
                                      dialogs.push_back(f.what());
                                    }
                                  }});
  std::filesystem::remove_all(paper());
  std::ofstream(paper()) << "not a folder";  // the printer's output cannot be made
  load(1, 1, "1204");
  // unprinted tells this case apart from a refusal: the ticket exists, and issuing again would
  // book the load twice.
  EXPECT_EQ(shipping->by_hand(1, 1, station::Road::confirm_offline), Issued::unprinted);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(op.last_line(), "1호기 송장 1번은 기록되었으나 인쇄되지 않았습니다.");
  // Opened anew from its path, so the check sees what was written to disk and not what the running
  // table holds in memory.
  auto on_disk = store::Table::open(table(Area::tickets).path());
  ASSERT_EQ(on_disk->count(), 1u);
  EXPECT_EQ(on_disk->read(1).get(song_prt::CNO), "1204");
  EXPECT_EQ(order(1).get(yejung::NUGE), 1);
  EXPECT_THAT(issued_trucks, ElementsAre("1204")) << "the totals and trucks are brought up to date";
  EXPECT_EQ(shipping->queue(1).slot(1).get(ch_ip::CODE), 0) << "the load left the queue with its ticket";
}

}  // namespace

namespace {

/// Plant 1 in 3-batch mode, replies fed as the link hands them on.
class ThreeBatches : public Shipping {
 protected:
  // Holds the batch count for the replies. It is a different object from state.panel, which the
  // issue by hand looks at.
  station::PanelState panel{.online = true};
  void reply(const char* message, int minute) {
    // Sets the time to 14 hours and the given minutes before handling the message, so a finish
    // sent with 35 prints as 14:35.
    clock.set({day, (14 * 60 + minute) * 60'000});
    station::handle_message(message, station::plant_traits(1), station::TicketTiming::at_finish, panel,
                            *shipping, clock);
  }
};

TEST_F(ThreeBatches, TheFinishPrintsTheFinishedLoadsOwnTicketWithTheFinishTime) {
  orders({{.code = 1}});
  load(1, 1, "1001");
  load(1, 1, "1002");
  reply("B", 10);
  // The first batch records the ticket in the books right away, though paper waits for the finish.
  // The load count and volume are thus charged from the first batch on.
  EXPECT_EQ(tickets(), 1);
  EXPECT_TRUE(pdfs().empty());  // recorded only
  reply("BB", 12);
  EXPECT_EQ(tickets(), 1);
  // Slot 2's ticket issued by hand overwrites the buffer; the finish still prints ticket 1.
  state.panel[0].online = true;
  // With the panel on line the manual road issues slot 2 but leaves its load in the queue, where
  // the next finish will find it with ticket 2.
  EXPECT_EQ(shipping->by_hand(1, 2, station::Road::manual), Issued::ticket);
  ASSERT_EQ(pdfs().size(), 1u);
  reply("N", 35);
  EXPECT_THAT(frames, ElementsAre("1", "1"));  // sent again by hand, then after the finish
  auto printed = pdfs();
  ASSERT_EQ(printed.size(), 2u);
  std::string paper = pdf_text(printed[1]);
  EXPECT_THAT(paper, HasSubstr("No.1"));
  EXPECT_THAT(paper, HasSubstr("14:35"));
  EXPECT_EQ(ticket(1).get(song_prt::TIME), "1405");  // the book keeps the slot's time
  // The buffer, overwritten by ticket 2 in between, has been filled again with ticket 1 and the
  // finish time. That time goes into the buffer and onto the paper, not into the ticket's record.
  store::Row buffer = table(Area::print_plant1).read(1);
  EXPECT_EQ(buffer.get(song_prt::CONO), 1);
  EXPECT_EQ(buffer.get(song_prt::TIME), "1435");
  // The load now in slot 1 already has ticket 2: its batches issue nothing, its finish prints it.
  reply("BN", 50);
  EXPECT_EQ(tickets(), 2);
  ASSERT_EQ(pdfs().size(), 3u);
  EXPECT_THAT(pdf_text(pdfs()[2]), HasSubstr("No.2"));
  // Printing ticket 2 again brings back the truck before it, 1001, along with the rest of the
  // ticket.
  EXPECT_EQ(table(Area::print_plant1).read(1).get(song_prt::F_CARNO), "1001");
}

TEST_F(ThreeBatches, ARestartInTheMiddleOfALoadIssuesItNoSecondTicketUnlessItsTicketNeverReachedItsDaysFile) {
  orders({{.code = 1}, {.code = 2}});
  load(1, 1, "1001");
  load(1, 2, "1002");
  station::Mortar mortar{.ratio = "3", .code = "3-002", .designation = "  -1:3-  몰", .volume = Decimal(1)};
  // A false result means the mortar was accepted. It is put on slot 3 before the load is entered
  // there, so that the entry gives the batch slot 4.
  ASSERT_FALSE(shipping->queue(1).carry_mortar(3, mortar));
  load(1, 2, "1003", 3);  // a mortar load in slot 3, its batch in slot 4
  reply("B", 10);
  ASSERT_EQ(tickets(), 1);
  // Builds a new Shipping over the same session: the tables and the note files last, and whatever
  // the old object held in memory is gone.
  auto restart = [&] {
    shipping = std::make_unique<station::Shipping>(*session, state, op, clock, station::ShippingScreen{});
    panel = {.online = true};  // a new run counts no batch yet
  };

  restart();
  // The panel counts from zero again, so this B looks like a first batch. Without the remembered
  // ticket the load would be issued and charged a second time.
  reply("B", 11);
  EXPECT_EQ(tickets(), 1) << "the load in the middle of its batches has its ticket";
  EXPECT_EQ(order(1).get(yejung::NUGE), 1);
  EXPECT_EQ(order(1).get(yejung::CH), Decimal(7));
  reply("N", 12);  // the finished load leaves; its ticket printed with the finish time
  ASSERT_EQ(pdfs().size(), 1u);
  EXPECT_THAT(pdf_text(pdfs().back()), HasSubstr("14:12"));

  // Stopped after the load was marked, before its ticket was written: it is issued at its batch.
  station::write_issued_note(station::issued_note_path(session->work, 1),
                             {{.slot = 1, .order = 2, .truck = "1002", .ticket = 2, .day = day}});
  // The note claims ticket 2 for this load, but the ticket file ends at 1. The claim is checked
  // against the file and dropped, so the batch below issues the load.
  restart();
  reply("BN", 13);
  EXPECT_EQ(tickets(), 2);
  EXPECT_EQ(ticket(2).get(songjang::CODE), 2);
  // Marked on the day before, its ticket never written to that day's file: issued at its batch.
  text::Date before = day.plus_days(-1);
  // Makes the day before exist with an empty ticket file, so the claim to ticket 9 can be looked
  // up there and found wanting.
  model::open_day(session->work, before, model::Role::station);
  station::write_issued_note(station::issued_note_path(session->work, 1),
                             {{.slot = 1, .order = 2, .truck = "1003", .ticket = 9, .day = before}});
  restart();
  reply("BN", 14);  // the mortar load, then its batch, which moved up with its mark over the restarts
  restart();
  reply("BN", 15);
  // One ticket each for 1001, 1002 and 1003. Had the companion mark been lost in the last restart,
  // the batch would have been issued as a load of its own and made it four.
  EXPECT_EQ(tickets(), 3) << "a mortar batch has no ticket of its own";
}

TEST_F(ThreeBatches, AFinishWithoutATicketOrOfAMortarBatchPrintsNothing) {
  orders({{.code = 1}});
  load(1, 1, "1001");
  // A finish with no batch before it still removes the load, but there is no ticket to print.
  reply("N", 20);
  EXPECT_TRUE(pdfs().empty());
  // Writes the mortar straight into row 1 ahead of the entry, so the load takes slot 1 and its
  // batch slot 2.
  table(Area::queue1).update(1, [](store::Row& r) {
    r[ch_ip::MOLTAL] = "3";
    r[ch_ip::M_BCODE] = "9-013";
  });
  load(1, 1, "1002", 1);
  reply("BN", 30);  // the load, printed at its finish
  // The batch has moved up to slot 1, and its B and N go through the same handling as a load's. No
  // ticket is issued for it, so its finish has nothing to print and both counts stay at 1.
  reply("BN", 40);  // its mortar batch
  EXPECT_EQ(tickets(), 1);
  EXPECT_EQ(pdfs().size(), 1u);
}

}  // namespace
