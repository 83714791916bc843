// The text ticket byte for byte, and the items that change with the ticket.
#include "common/rules/text_ticket.h"

#include "common/model/designation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/model/hoching.h"
#include "common/model/song_prt.h"
#include "platform/store/result.h"
#include "platform/text/cp949.h"

using testing::HasSubstr;
using testing::Not;
using text::Decimal;
using text::to_cp949;

namespace {

// A complete ticket and its settings row, which each test prints as it is or after changing a
// field. Several values are chosen for their edges: blanks around the site name, an aggregate too
// long for its place, and an amount that has to be rounded.
struct Sample {
  store::Result buffer{song_prt::fields(song_prt::Buffer::plant1)};
  store::Result settings{hoching::fields()};
  // Refers to the row inside `buffer`, so `buffer` has to be declared before it.
  store::Row& b = buffer.add();
  Sample() {
    using namespace song_prt;
    b[CODE] = 3;
    b[NUGE1] = 8;
    b[DATE] = text::Date(2026, 1, 5);
    b[SAHO] = "(주)한빛종합건설";
    b[HYUN] = " 판교 현장 ";
    b[S_HYUN] = "3공구";
    b[CNO] = "1204";
    b[NAME] = "박철수";
    b[TIME] = "1405";
    b[LUBE] = Decimal(6);
    // Printed as 1,048.3: one decimal, the half rounded up, with a comma for the thousands.
    b[NUGE2] = Decimal::from_text("1048.25");
    b[BHAP] = "25-135-10";
    b[GOL] = "25mm쇄석";
    b[SIMEN] = "보통";
    b[BNO] = "3";
    b[MOLTAL] = "2";
    b[MOLLUBE] = Decimal::from_text("1.5");
    b[HONHWA] = "보통      AE감수제 고성능형";  // the classification at its width, then the admixture
    b[F_CARNO] = "0712";
    b[CONO] = 37;
    b[S_TEL] = "031-555-0101";
    store::Row& s = settings.add();
    s[hoching::CLASS] = "보통";
    s[hoching::SHIPPER] = "김영호";
  }
  // The classification's width is left at its default here, which suits the ten places it takes in
  // HONHWA.
  std::string page(const char* total = "234.5") const {
    return common::text_ticket(b, settings.rows().front(), {"본사", Decimal::from_text(total)});
  }
};

std::string n(std::size_t count) { return std::string(count, ' '); }
// A \x escape takes in every hex digit that follows. W and y are not hex digits, so each string is
// the escape byte and two characters.
const std::string W1 = "\x1bW1", W0 = "\x1bW0", Y1 = "\x1by1", Y0 = "\x1by0";
std::string wide(const std::string& s) { return W1 + s + W0; }

// The two copies stand side by side on the same lines. Columns are counted in CP949 bytes, two for
// a Hangul syllable, so texts are converted before they are padded: the customer is 16 bytes and
// 14 blanks, 30 in all.
TEST(TextTicket, IsTwoCopiesAtFixedColumnsWithThePrintersCodes) {
  std::string mark1 = "XXXXXX", mark2 = to_cp949("비매품"), load = " 3-  8";
  std::string date = wide("2026") + n(2) + wide(" 1") + n(2) + wide(" 5");
  std::string customer = to_cp949("(주)한빛종합건설") + n(14), place = to_cp949("본사");
  std::string site = to_cp949("판교 현장-3공구") + n(16);
  std::string driver = to_cp949("박철수") + n(14);
  // The aggregate is cut to six bytes, 25mm쇄 of 25mm쇄석. The parts of 25-135-10 are printed as 135,
  // 10 and then 25. The W0 that follows some wide texts a second time is part of the expected
  // bytes.
  std::string mix = wide(to_cp949("25mm쇄")) + n(3) + wide("135") + W0 + n(3) + wide("10") + W0 + n(6) +
                    wide("25") + W0 + n(7) + to_cp949("보통") + n(26) + W0;
  std::string klass = to_cp949("보통") + n(26), mortar = to_cp949("몰탈 1:2    1.50㎥");
  // After the seven bytes of the label the admixture has 16 places. This one needs 17 and is
  // printed whole, so no blanks follow it.
  std::string admixture = to_cp949("혼화제:AE감수제 고성능형"), shipper = to_cp949("김영호") + n(14);
  std::vector<std::string> lines(48);
  // The right-hand mark is left without its W0; the one that opens the next line ends the wide
  // print.
  lines[0] = W0 + n(4) + wide(mark1) + n(60) + W1 + mark1;
  lines[1] = W0 + n(4) + wide(mark2) + n(35) + wide(load) + n(9) + wide(mark2) + n(38) + wide(load);
  lines[3] = W0 + n(45) + date + n(50) + date;
  lines[4] = W0 + Y1 + n(3) + customer + n(24) + place + n(13) + customer + n(24) + place + Y0;
  lines[5] = W0 + Y1 + n(33) + site + n(39) + site + Y0;
  lines[6] =
      W0 + n(33) + wide("1204") + n(6) + wide(driver) + W0 + n(39) + wide("1204") + n(6) + wide(driver);
  lines[8] = W0 + n(38) + wide("14") + n(11) + wide("05") + W0 + n(49) + wide("14") + n(11) + wide("05");
  lines[11] = W0 + n(26) + wide("    6.0") + n(12) + wide("1,048.3") + W0 + n(29) + wide("    6.0") + n(12) +
              wide("1,048.3");
  lines[15] = W0 + n(11) + mix + W0 + n(8) + mix;
  lines[19] = W0 + n(13) + wide(klass) + n(13) + wide(mortar) + n(22) + wide(klass) + n(13) + wide(mortar);
  lines[20] = W0 + n(13) + wide(admixture) + n(21) + wide(admixture);
  lines[22] = W0 + n(53) + wide(shipper) + n(51) + wide(shipper);
  // The copies differ here: only the left one has the serial number and the day's total, only the
  // right one the phone.
  lines[33] = W0 + n(3) + to_cp949("(A밧차0712호 다음) 납품서일련번호  37당일계=234.500") + W0 + n(17) +
              to_cp949("(A밧차0712호 다음)") + wide("031-555-0101" + n(8));
  std::string expected;
  // Lines not set above are empty but still end in a newline, so the page keeps its 48 lines.
  for (const auto& l : lines) expected += l + "\n";
  EXPECT_EQ(Sample().page(), expected);
}

// Each case changes one field of a new `Sample` and names a text that must appear and one that
// must not. An empty `seen` is found in any page, so such a case tests `unseen` alone.
TEST(TextTicket, ItemsFollowTheMixTheLoadAndThePhones) {
  struct Case {
    const char* name;
    std::function<void(store::Row&)> change;
    std::string seen, unseen;
  } cases[] = {
      {"strength 240 slump 12 prints no marks", [](store::Row& r) { r[song_prt::BHAP] = "25-240-12"; },
       W0 + n(4) + wide(n(4)), "XXXXXX"},
      {"slump 10 prints the marks", [](store::Row& r) { r[song_prt::BHAP] = "25-240-10"; }, wide("XXXXXX"),
       ""},
      {"a mortar mix has no aggregate", [](store::Row& r) { r[song_prt::BHAP] = "  -1:3-"; },
       wide(to_cp949("몰  탈")) + n(3) + wide("1:3"), ""},
      {"a plain load prints no mortar", [](store::Row& r) { r[song_prt::BNO] = "1"; }, "",
       to_cp949("몰탈 1:")},
      {"the site's phone comes first", [](store::Row& r) { r[song_prt::H_TEL] = "010-2222-3333"; },
       wide("010-2222-3333" + n(7)), "031-555-0101"},
      {"a long site leaves no room for its remark",
       [](store::Row& r) { r[song_prt::HYUN] = "판교 제2테크노밸리 신축공사 3공구"; },
       to_cp949("판교 제2테크노밸리 신축공사 3공구-") + n(39), to_cp949("3공구-3공구")},
      {"a long admixture is printed whole",
       [](store::Row& r) { r[song_prt::HONHWA] = "고강도    고성능AE감수제표준"; },
       wide(to_cp949("혼화제:고성능AE감수제표준")), "고강도"},
      {"a short admixture keeps its places", [](store::Row& r) { r[song_prt::HONHWA] = "보통      AE제"; },
       wide(to_cp949("혼화제:AE제") + n(12)) + n(21), "보통"},
      {"a classification alone names no admixture", [](store::Row& r) { r[song_prt::HONHWA] = "보통"; },
       wide(to_cp949("혼화제:") + n(16)), "보통"},
      {"no admixture, no label", [](store::Row& r) { r[song_prt::HONHWA] = ""; }, "", to_cp949("혼화제")},
  };
  for (const auto& c : cases) {
    Sample s;
    c.change(s.b);
    std::string page = s.page();
    EXPECT_THAT(page, HasSubstr(c.seen)) << c.name;
    // An empty text is part of every string, so without this check Not(HasSubstr("")) would fail
    // each case that has no `unseen`.
    if (!c.unseen.empty()) {
      EXPECT_THAT(page, Not(HasSubstr(c.unseen))) << c.name;
    }
  }
}

// The width that pads the classification in HONHWA must also be given to `text_ticket`, which
// needs it to find where the admixture starts. At 10 and at 20 the printed text is the same: eight
// bytes of admixture and eight blanks.
TEST(TextTicket, APlantsOwnMixTableWithAWiderClassificationStillPrintsTheWholeAdmixture) {
  for (int remk_width : {10, 20}) {
    model::MixParts mix{"25", "240", "15", "고강도", "AE감수제", remk_width};
    Sample s;
    s.b[song_prt::HONHWA] = *model::designation(mix, model::Derivation::picked).honhwa;
    std::string page = common::text_ticket(s.b, s.settings.rows().front(),
                                           {.place = "본사", .day_total = {}, .remk_width = remk_width});
    EXPECT_THAT(page, HasSubstr(wide(to_cp949("혼화제:AE감수제") + n(8)))) << remk_width;
  }
}

// Three decimals are printed while they fit in seven places, then fewer: 1048.250 would take
// eight, so 1048.25 is shown, and 12345.67 is rounded to 12345.7. A total of eight whole digits
// becomes asterisks.
TEST(TextTicket, TheDayTotalKeepsItsSevenPlaces) {
  struct Case {
    const char *total, *shown;
  } cases[] = {
      {"0", "  0.000"},        {"48.25", " 48.250"},   {"999.999", "999.999"},
      {"1048.25", "1048.25"},  // a busy day gives up a decimal, never a place of the page
      {"12345.67", "12345.7"}, {"9999999", "9999999"}, {"12345678", "*******"},
  };
  for (const auto& c : cases) {
    std::string page = Sample().page(c.total);
    // The label occurs only on the left copy. Comparing from there to the end of the line also
    // shows that the right copy has not moved.
    std::string line = page.substr(page.find(to_cp949("당일계=")));
    line = line.substr(0, line.find('\n'));
    EXPECT_EQ(line, to_cp949("당일계=") + c.shown + W0 + n(17) + to_cp949("(A밧차0712호 다음)") +
                        wide("031-555-0101" + n(8)))
        << c.total;
  }
}

}  // namespace
