/*
 * Builds one fixed ticket row and one settings row from texts, then presents both as the data of a
 * print. The buffer supplies the rows, the front row of the settings becomes a named table, and
 * three fixed texts become variables. Only the plant digit and the site remark differ between
 * samples.
 */
#include "tests/platform/report/ticket_sample.h"

#include "tests/platform/report/support.h"

namespace report_test {

using store::Type;

// Values follow the fields by position, 24 of each in the buffer, so a field added in the middle
// needs its text at the same place. TicketTest looks for these values on paper, partly reshaped:
// TIME "1405" is expected as "14:05".
TicketSample ticket_sample(const std::string& bno, const std::string& site_remark) {
  TicketSample t{
      table({{"CODE", Type::number, 2, 0},    {"SCODE", Type::text, 6, 0},  {"SAHO", Type::text, 30, 0},
             {"HCODE", Type::text, 4, 0},     {"HYUN", Type::text, 30, 0},  {"S_HYUN", Type::text, 30, 0},
             {"BCODE", Type::text, 5, 0},     {"BHAP", Type::text, 12, 0},  {"HONHWA", Type::text, 20, 0},
             {"GOL", Type::text, 10, 0},      {"SIMEN", Type::text, 20, 0}, {"PRT", Type::number, 1, 0},
             {"DATE", Type::date, 8, 0},      {"TIME", Type::text, 4, 0},   {"CONO", Type::number, 4, 0},
             {"CNO", Type::text, 4, 0},       {"NAME", Type::text, 10, 0},  {"NUGE1", Type::number, 3, 0},
             {"NUGE2", Type::number, 8, 2},   {"LUBE", Type::number, 5, 2}, {"MOLTAL", Type::text, 1, 0},
             {"MOLLUBE", Type::number, 5, 2}, {"BNO", Type::text, 1, 0},    {"F_CARNO", Type::text, 4, 0}},
            {{"3",
              "100231",
              "(주)한빛종합건설",
              "0412",
              "판교 제2테크노밸리 신축공사",
              site_remark,
              "1-240",
              "25-240-15",
              "AE감수제",
              "25mm쇄석",
              "보통포틀랜드",
              "0",
              "2026.01.05",
              "1405",
              "37",
              "1204",
              "박철수",
              "8",
              "48.00",
              "6.00",
              "2",
              "1.50",
              bno,
              "0712"}}),
      table({{"air1", Type::number, 3, 1},
             {"air2", Type::number, 3, 1},
             {"yum", Type::text, 16, 0},
             {"출하자", Type::text, 10, 0},
             {"표특", Type::text, 10, 0},
             {"모래", Type::text, 10, 0},
             {"비고1", Type::text, 30, 0}},
            {{"4.5", "1.5", "0.30kg/㎥ 이하", "김영호", "보통", "세척사", "KS F 4009 인증제품"}}),
  };
  return t;
}

// Built anew at each call, so a test that changes `buffer` does so before calling this.
report::Data TicketSample::data() const {
  report::Data d{.rows = buffer.rows()};
  // front() needs a settings row; ticket_sample() supplies exactly one.
  d.tables.emplace("HOCHING", settings.rows().front());
  d.variables = {{"tform7", std::string("대한레미콘(주)")},
                 {"plant_place", std::string("용인공장")},
                 {"admixture", std::string("AE감수제")}};  // what follows the mix's classification
  return d;
}

}  // namespace report_test
