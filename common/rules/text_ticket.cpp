/*
 * Builds the ticket page in two steps and sends it in a third. items() turns the print buffer, the
 * settings and the caller's texts into the bytes each value prints; lines() then sets those bytes
 * twice on a line, once for each copy, and text_ticket() joins the lines. Columns come from
 * counting bytes, so an item's width has to be settled before lines() sees it: a value one byte
 * longer moves everything to its right. print_text_page() takes the finished page and knows
 * nothing of tickets.
 */
#include "common/rules/text_ticket.h"

#include <fmt/format.h>

#include "common/model/designation.h"
#include "common/model/hoching.h"
#include "common/model/song_prt.h"
#include "platform/host/printer_port.h"
#include "platform/report/picture.h"
#include "platform/store/save.h"
#include "platform/text/cp949.h"

namespace common {
namespace {
using text::fit_bytes;
using text::to_cp949;

// W1 and W0 switch double width on and off, Y1 and Y0 double height. The hex escape stops at W or
// y because neither is a hex digit; a letter from a to f in that place would be read as part of
// the number.
const std::string W1 = "\x1bW1", W0 = "\x1bW0", Y1 = "\x1by1", Y0 = "\x1by0";

std::string blanks(std::size_t n) { return std::string(n, ' '); }

/// A field's bytes as stored, padded to its width.
std::string stored(const store::Row& r, std::string_view name) {
  return std::string(r.raw(r.schema().column(name, r.schema().origin())));
}

/// The leading number of a text as a value; a blank or non-numeric text is 0.
int leading_number(std::string_view s) {
  // Only digits at the front count: "210A" gives 210, while "-5" and "A210" give 0.
  s = text::trim(s);
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
  }
  return v;
}

/// What one copy of the ticket shows, each item as the bytes it prints.
struct Items {
  std::string mark1, mark2, order_load, year, month, day, customer, place, site, truck, driver, hour, minute,
      volume, cumulative, aggregate, strength, slump, size, cement, klass, mortar, admixture, shipper,
      previous_truck, serial, day_total, phone;
};

// The site name, a dash, and as much of S_HYUN as 30 bytes leave room for: a name of 12 bytes
// leaves 18. A name of 30 bytes or more gets the dash alone, and the test also keeps the unsigned
// subtraction from wrapping.
std::string site_of(const store::Row& b) {
  std::string hyun(text::trim(stored(b, "HYUN")));
  std::string out = hyun + "-";
  if (hyun.size() < 30) out += fit_bytes(stored(b, "S_HYUN"), 30 - hyun.size());
  return out;
}

// Filled only when BNO is 3 or 4 and MOLTAL is not blank. The volume takes five places with two
// decimals, so 1.5 prints as " 1.50".
std::string mortar_of(const store::Row& b) {
  std::string bno(text::trim(stored(b, "BNO"))), moltal = stored(b, "MOLTAL");
  if ((bno != "3" && bno != "4") || text::trim(moltal).empty()) return {};
  return to_cp949("몰탈 1:") + moltal + blanks(3) +
         fmt::format("{:>5}", b.get(song_prt::MOLLUBE).rounded(2).to_string(2)) + to_cp949("㎥");
}

/// The admixture whole, without the classification in front of it; a short one keeps the
/// 16 places the page has for it, so the right copy stays in its column.
std::string admixture_of(const store::Row& b, int remk_width) {
  std::string honhwa = b.get(song_prt::HONHWA);
  if (text::trim(honhwa).empty()) return {};
  std::string name = to_cp949(model::admixture_of(honhwa, remk_width));
  // The name is measured after conversion, since a Hangul syllable is two bytes in code page 949
  // and more in UTF-8. A name of 10 bytes gets 6 blanks; one over 16 is not cut.
  return to_cp949("혼화제:") + name + blanks(name.size() < 16 ? 16 - name.size() : 0);
}

/// The day's total in its 7 places with 3 decimals. A busy day's total gives up decimals rather
/// than move the copy beside it; one that would not fit even whole shows as asterisks.
std::string day_total_of(const text::Decimal& total) {
  // Each try rounds the original total again, so rounding errors don't add up. 12345.678 needs 9
  // places with three decimals and 8 with two, and so prints as "12345.7".
  for (int decimals = 3; decimals >= 0; --decimals) {
    std::string shown = total.rounded(decimals).to_string(decimals);
    if (shown.size() <= 7) return fmt::format("{:>7}", shown);
  }
  return std::string(7, '*');
}

Items items(const store::Row& b, const store::Row& settings, const TextTicketTexts& texts) {
  Items it;
  // BHAP is read by position: bytes 0-1 are the size, 3-5 the strength and 7-8 the slump, so
  // "25-210-12" gives 25, 210 and 12.
  std::string bhap = fit_bytes(stored(b, "BHAP"), 12);
  // A strength below 160 or a slump of exactly 10 marks the ticket as not for sale. "25-210-10" is
  // marked by its slump, and a blank strength is marked too because it reads as 0.
  bool unsold = leading_number(bhap.substr(3, 3)) < 160 || leading_number(bhap.substr(7, 2)) == 10;
  it.mark1 = unsold ? "XXXXXX" : blanks(4);
  it.mark2 = unsold ? to_cp949("비매품") : blanks(4);
  it.order_load = fmt::format("{:>2}-{:>3}", b.get(song_prt::CODE), b.get(song_prt::NUGE1));
  text::Date d = b.get(song_prt::DATE);
  it.year = fmt::format("{:>4}", d.year());
  it.month = fmt::format("{:>2}", d.month());
  it.day = fmt::format("{:>2}", d.day());
  it.customer = fit_bytes(stored(b, "SAHO"), 30);
  it.place = to_cp949(texts.place);
  it.site = site_of(b);
  it.truck = stored(b, "CNO");
  it.driver = stored(b, "NAME");
  // HHMM is split from both ends: "0935" gives "09" and "35".
  std::string time = fit_bytes(stored(b, "TIME"), 4);
  it.hour = time.substr(0, 2);
  it.minute = time.substr(time.size() - 2);
  it.volume = fmt::format("{:>7}", report::format(b.get(song_prt::LUBE), "9,999.9"));
  it.cumulative = fmt::format("{:>7}", report::format(b.get(song_prt::NUGE2), "9,999.9"));
  // A mix with no size is mortar. The word with its two inner blanks is 6 bytes in code page 949,
  // the same width as the GOL text it replaces.
  it.aggregate = text::trim(bhap.substr(0, 2)).empty() ? to_cp949("몰  탈") : fit_bytes(stored(b, "GOL"), 6);
  it.strength = bhap.substr(3, 3);
  it.slump = bhap.substr(7, 2);
  it.size = bhap.substr(0, 2);
  it.cement = stored(b, "SIMEN");
  it.klass = stored(settings, hoching::CLASS.name);
  it.mortar = mortar_of(b);
  it.admixture = admixture_of(b, texts.remk_width);
  it.shipper = stored(settings, hoching::SHIPPER.name);
  it.previous_truck = stored(b, "F_CARNO");
  it.serial = fmt::format("{:>3}", b.get(song_prt::CONO));
  it.day_total = day_total_of(texts.day_total);
  // The site's own telephone comes first; the S_TEL number stands in when it is blank.
  std::string site_tel = stored(b, "H_TEL");
  it.phone = text::trim(site_tel).empty() ? stored(b, "S_TEL") : site_tel;
  return it;
}

// The blanks that lines() puts between items stay outside this pair, so they count single-width
// columns, while each byte inside takes two.
std::string wide(const std::string& s) { return W1 + s + W0; }

std::vector<std::string> lines(const Items& i) {
  std::string mix = wide(i.aggregate) + blanks(3) + wide(i.strength) + W0 + blanks(3) + wide(i.slump) + W0 +
                    blanks(6) + wide(i.size) + W0 + blanks(7) + i.cement + W0;
  std::string date = wide(i.year) + blanks(2) + wide(i.month) + blanks(2) + wide(i.day);
  // Entries left unset print as empty lines, so an index here is a row on the form. The page
  // carries no form feed, which makes this count its whole height.
  std::vector<std::string> l(48);
  // The right-hand mark leaves double width on; the W0 that opens the next line ends it.
  l[0] = W0 + blanks(4) + wide(i.mark1) + blanks(60) + W1 + i.mark1;
  l[1] = W0 + blanks(4) + wide(i.mark2) + blanks(35) + wide(i.order_load) + blanks(9) + wide(i.mark2) +
         blanks(38) + wide(i.order_load);
  l[3] = W0 + blanks(45) + date + blanks(50) + date;
  l[4] = W0 + Y1 + blanks(3) + i.customer + blanks(24) + i.place + blanks(13) + i.customer + blanks(24) +
         i.place + Y0;
  l[5] = W0 + Y1 + blanks(33) + i.site + blanks(39) + i.site + Y0;
  l[6] = W0 + blanks(33) + wide(i.truck) + blanks(6) + wide(i.driver) + W0 + blanks(39) + wide(i.truck) +
         blanks(6) + wide(i.driver);
  l[8] = W0 + blanks(38) + wide(i.hour) + blanks(11) + wide(i.minute) + W0 + blanks(49) + wide(i.hour) +
         blanks(11) + wide(i.minute);
  l[11] = W0 + blanks(26) + wide(i.volume) + blanks(12) + wide(i.cumulative) + W0 + blanks(29) +
          wide(i.volume) + blanks(12) + wide(i.cumulative);
  l[15] = W0 + blanks(11) + mix + W0 + blanks(8) + mix;
  l[19] = W0 + blanks(13) + wide(i.klass) + blanks(13) + wide(i.mortar) + blanks(22) + wide(i.klass) +
          blanks(13) + wide(i.mortar);
  l[20] = W0 + blanks(13) + wide(i.admixture) + blanks(21) + wide(i.admixture);
  l[22] = W0 + blanks(53) + wide(i.shipper) + blanks(51) + wide(i.shipper);
  // The two copies differ on this row: the serial number and the day's total print on the left one
  // only, the telephone on the right one only.
  std::string after = to_cp949("(A밧차") + i.previous_truck + to_cp949("호 다음)");
  l[33] = W0 + blanks(3) + to_cp949("(A밧차") + i.previous_truck + to_cp949("호 다음) 납품서일련번호 ") +
          i.serial + to_cp949("당일계=") + i.day_total + W0 + blanks(17) + after + wide(i.phone);
  return l;
}

}  // namespace

std::string text_ticket(const store::Row& buffer, const store::Row& settings, const TextTicketTexts& texts) {
  std::string page;
  for (const auto& line : lines(items(buffer, settings, texts))) page += line + "\n";
  return page;
}

void print_text_page(const host::Site& site, const std::string& page) {
  // The file is replaced before the port is used, so it already holds this page if the printer
  // fails.
  store::replace_file(site.folder / "REPORT.txt", page, false);
  host::print_raw(site, page);
}

}  // namespace common
