#include "station/screens/past_layouts.h"

namespace station {

GridLayout schedule_layout(bool two_firms) {
  return {.columns = {{"No", "CODE", "99", 27},
                      {"거래처", "SAHO", "", 100},
                      {"현장명", "HYUN", "", 180},
                      {"골", "GOL", "", 44},
                      {"시", "SIMEN", "", 44},
                      {"SNo", "BCODE", "9-999", 50},
                      {"규격명", "BHAP", "99-9X9-99", 103},
                      {"예정량", "YE", "9999.99", 70},
                      {"출하량", "CH", "9999.99", 70},
                      {"잔량", "JAN", "9999.99", 70},
                      {"차수", "NUGE", "9999", 33},
                      {"막차", "F_TIME", "9999", 42},
                      {"간격", "SPC_TIME", "999", 33},
                      {"차량현황", "REMK", "", two_firms ? 110 : 128},
                      {"송", "PRT", "9", 20}},
          .caption_points = 12,
          .cell_points = 12};
}

GridLayout tickets_layout() {
  return {.columns = {{"No", "CONO", "999", 38},
                      {"예정", "CODE", "99", 32},
                      {"거래처", "SAHO", "", 73},
                      {"현장명", "HYUN", "", 110},
                      {"SNo", "BCODE", "9-999", 41},
                      {"규격명", "BHAP", "99-9X9-99", 91},
                      {"출하량", "LUBE", "9999.99", 48},
                      {"출하누계", "NUGE2", "9999.99", 56},
                      {"시간", "TIME", "9999", 34},
                      {"차번", "CNO", "", 42},
                      {"기사명", "NAME", "", 51},
                      {"대수", "NUGE1", "999", 34},
                      {"호", "BNO", "9", 17},
                      {"골", "GOL", "", 34},
                      {"시", "SIMEN", "", 34},
                      {"몰", "MOLTAL", "", 17},
                      {"몰탈No", "M_BCODE", "9-999", 50},
                      {"몰탈배합", "M_BHAP", "99-9X9-99", 67},
                      {"몰탈량", "MOLLUBE", "9999.99", 48},
                      {"구분", "CHEK_CONT", "", 34}},
          .caption_points = 9};
}

GridLayout order_trucks_layout() {
  return {.columns = {{"No", "CONO", "999", 40},
                      {"차번", "CNO", "", 54},
                      {"기사명", "NAME", "", 78},
                      {"출하량", "LUBE", "9999.99", 51},
                      {"시간", "TIME", "9999", 40},
                      {"구분", "CHEK_CONT", "", 40}},
          .caption_points = 12,
          .cell_points = 12};
}

GridLayout truck_tickets_layout() {
  return {.columns = {{"예정", "CODE", "99", 30},
                      {"거래처", "SAHO", "", 139},
                      {"현장명", "HYUN", "", 172},
                      {"SNo", "BCODE", "9-999", 43},
                      {"규격명", "BHAP", "99-9X9-99", 86},
                      {"출하량", "LUBE", "9999.99", 52},
                      {"시간", "TIME", "9999", 37},
                      {"호", "BNO", "9", 25},
                      {"구분", "CHEK_CONT", "", 34}}};
}

}  // namespace station
