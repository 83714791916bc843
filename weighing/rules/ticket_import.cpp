/*
 * Stages a past day's tickets as rows of the SUPPAN table. import_tickets checks the day, then the
 * share's file, brings that file to the local path and reads it there; staged_rows picks the
 * plant's tickets and converts them with the staged_ helpers. The table is emptied before the read
 * and filled after it, so rows are appended only once every ticket has been converted.
 */
#include "weighing/rules/ticket_import.h"

#include <fmt/format.h>

#include "common/model/chek.h"
#include "common/model/songjang.h"
#include "platform/host/read_whole.h"
#include "platform/store/save.h"
#include "platform/text/cp949.h"
#include "weighing/rules/invoice_tables.h"
#include "weighing/rules/numbers.h"

namespace weighing {
namespace fs = std::filesystem;

bool past_day(text::Date day, text::Date today, host::Operator& op) {
  if (day != today) return true;
  op.tell("금일 작업은 안됨니다. !!!\n(지난일자만 가능함)", "작업일자 확인", host::Icon::stop);
  return false;
}

std::string staged_time(std::string_view t) {
  std::string four = text::fit_bytes(t, 4);
  // A time stored as blank, 9, 3, 0 gives the hours "9", which are filled up to "09", and so
  // "0930"; the minutes are taken as they stand.
  std::string hours(text::trim(std::string_view(four).substr(0, 2)));
  while (hours.size() < 2) hours.insert(hours.begin(), '0');
  return hours + four.substr(2, 2);
}

std::string staged_code(std::string_view code, const Variant& v) {
  std::string c(text::trim(code));
  if (!v.ticket_code_repeats_slot || c.empty()) return c;
  // A code shorter than three characters serves whole as the tail, which keeps substr inside the
  // text: "12" becomes "1112".
  return c.substr(0, 1) + c.substr(0, 1) + c.substr(c.size() >= 3 ? c.size() - 3 : 0);
}

std::string staged_truck(std::string_view truck) {
  return fmt::format("{:>4}", leading_number(truck).whole());
}

namespace {

/// The share's file over the local copy, unless both are one file.
void copy_over(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // With the error_code overload a local copy that does not exist yet raises nothing: the test
  // yields false and the copy goes ahead.
  if (fs::equivalent(from, to, ec)) return;
  fs::create_directories(to.parent_path());
  store::replace_file(to, host::read_whole(from).value_or(""));
}

bool staged(const store::Row& t, const Variant& v, int firm) {
  using namespace songjang;
  // PRT holds the firm's index, 0 for the first and 1 for the second; BNO is compared as text with
  // the plant number.
  return t[PRT] == firm && model::counts_toward_shipped(t[CHEK]) && t[BNO] == std::to_string(v.plant);
}

/// The staged rows of the day's tickets, every value read before any is written.
std::vector<store::Row> staged_rows(const fs::path& tickets_file, const store::Table& suppan,
                                    const Variant& v, text::Date day, int firms, text::Decimal& total) {
  std::vector<store::Row> tickets = store::Table::open(tickets_file)->rows();
  std::vector<store::Row> out;
  // The firm is the outer loop so that the numbering runs through one firm before the next:
  // tickets with PRT 1, 0, 1 are staged as second, first, third.
  for (int f = 0; f < firms; ++f)
    for (const auto& t : tickets) {
      if (t.deleted() || !staged(t, v, f)) continue;
      using namespace songjang;
      std::string code = staged_code(t[BCODE], v);
      store::Row& r = out.emplace_back(suppan.blank());
      // The new row is already in the list, so its size numbers the rows from 1.
      r[suppan::NO] = static_cast<int>(out.size());
      r[suppan::DATE] = day;
      r[suppan::TIME] = staged_time(t[TIME]);
      r[suppan::BCODE] = code;
      r[suppan::SNO] = code;
      r[suppan::BHAP] = std::string(t[BHAP]);
      r[suppan::LUBE] = text::Decimal(t[LUBE]);
      r[suppan::CNO] = staged_truck(t[CNO]);
      total += t[LUBE];
    }
  return out;
}

}  // namespace

TicketImport import_tickets(const ImportPlaces& at, store::Table& suppan, const Variant& v, text::Date day,
                            text::Date today, const Firms& firms, host::Operator& op) {
  const std::string& firm = firms.first;
  TicketImport out;
  if (!past_day(day, today, op)) return out;
  if (!fs::exists(at.share_tickets)) {
    out.status = firm + "자료 없슴.";
    op.tell(fmt::format("출하 해당일자({}) 데이타가 없습니다!!\n\n", day.text()));
    return out;
  }
  copy_over(at.share_tickets, at.local_tickets);
  out.status = firm + "자료 확인.";
  if (firms.second) out.status += "  " + *firms.second + "자료 확인.";
  std::vector<store::Row> rows;
  // Emptied before the read, so that a failed read cannot leave an earlier day's rows behind.
  suppan.zap();
  try {
    // The total grows ticket by ticket; on a failure the whole result is replaced below, which
    // drops the part already summed.
    rows = staged_rows(at.local_tickets, suppan, v, day, firms.second ? 2 : 1, out.total);
  } catch (const text::Failure& f) {
    // Half a day's tickets would make a record that looks whole: none is staged.
    out = {.damaged = true, .status = firm + "자료 손상."};
    op.tell(std::string(f.what()) + "\n\n송장 자료가 손상되어 한 건도 읽어오지 않았습니다.", "자료 확인",
            host::Icon::stop);
    return out;
  }
  for (const store::Row& r : rows) suppan.append(r);
  out.staged = static_cast<int>(rows.size());
  out.read = true;
  out.label = std::to_string(v.plant) + "호기 읽은총량";
  return out;
}

}  // namespace weighing
