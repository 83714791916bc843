/*
 * Builds the records that make one picker form behave as six, and hands them out by Master value.
 * customers() writes a complete record; sites(), mixes() and trucks() copy it and overwrite what
 * differs, and kinds() does the same on top of trucks(). A value changed in customers() therefore
 * reaches the later builders wherever they don't set that field themselves. The search boxes
 * described here steer PickerForm::search, which takes its mask, sort field and way of matching
 * from them.
 */
#include "common/screens/picker_kinds.h"

namespace common {
namespace {

using Match = SearchBox::Match;

const char* const find_code_tip = "찾는번호의 일부 또는 전부를 입력 하십시오!!!";
const char* const find_and_enter_tip = "찾는번호의 일부 또는 전부를 입력 하고 엔터를 치십시오!!!";
const SearchBox no_box{"", "", "", "", Match::begins, false};

// Being the base of the other builders, this record names all fields. The designated initialisers
// have to keep the order in which PickerKind declares them. Two columns give no field name and are
// found by their positions 2 and 3.
PickerKind customers() {
  return {.master = Master::customers,
          .area = model::Area::customers,
          .name = "ger",
          .caption = "거래처관리",
          .title_select = "거래처 선택",
          .title_manage = "거래처 관리",
          .columns = {{"코 드", "GCODE", 0, "", 64},
                      {"거 래 처 명", "GERAE", 1, "", 230},
                      {"전화번호", "", 2, "", 110},
                      {"비고", "", 3, "", 170}},
          .code_field = "GCODE",
          .second_order = "GERAE",
          .code_search = {"찾는번호?", "999999", find_code_tip, "GCODE", Match::begins, false},
          .name_search = {"찾는업체?", "", "찾는거래처명의 일부 또는 전부를 입력 하십시오!!!", "GERAE",
                          Match::begins, true},
          .focus_name_search = true,
          .modal = false,
          .maximisable = false,
          .shows_deleted = true,
          .esc_stops_edit = true,
          .starts_on_mark = false,
          .appends_on_right_click = false,
          .del_steps_back = true,
          .header_shows_column = false,
          .numbering = Numbering::customers,
          .check = CodeCheck::exists,
          .flag_file = "GER.$$$",
          .choice_tooltip = "거래처 관리 나가기",
          .marked = &PickRequest::ger_recno};
}

// Keeps the customers' focus on the name search, their view of deleted records, the step back
// after Del and the check for existing codes.
PickerKind sites() {
  PickerKind k = customers();
  k.master = Master::sites;
  k.area = model::Area::sites;
  k.name = "hyun";
  k.caption = "현장관리";
  k.title_select = "현  장 선택";
  k.title_manage = "현  장 관리";
  k.columns = {{"코드", "HCODE", 0, "", 50},
               {"현 장  명", "HYUNJANG", 1, "", 244},
               {"전화번호", "TEL", 2, "", 110},
               {"비고", "REMK", 3, "", 170}};
  k.code_field = "HCODE";
  k.second_order = "HYUNJANG";
  k.code_search = {"찾는번호?", "9999", find_code_tip, "HCODE", Match::begins, false};
  k.name_search = {"찾는업체?",   "",  "찾는현장명의 일부 또는 전부를 입력 하십시오!!!", "HYUNJANG",
                   Match::begins, true};
  k.esc_stops_edit = false;
  k.numbering = Numbering::sites;
  k.flag_file = "HYUN.$$$";
  k.choice_tooltip = "현장 관리 나가기";
  k.marked = &PickRequest::hyu_recno;
  return k;
}

PickerKind mixes() {
  PickerKind k = customers();
  k.master = Master::mixes;
  k.area = model::Area::mixes;
  k.name = "bhap";
  k.caption = "배합관리";
  k.title_select = "배  합 선택";
  k.title_manage = "배  합 관리";
  k.columns = {{"코드", "BCODE", 0, "9-999", 56}, {"골재", "BGMAX", 1, "99", 44},
               {"강도", "BHCGD", 2, "9x9", 44},   {"슬럼프", "BSLMP", 3, "999", 52},
               {"혼 화 제", "HONH", 4, "", 180},  {"구분", "REMK", 5, "", 90}};
  k.code_field = "BCODE";
  // TYPE has no column of its own in the grid, so sorting by it follows a value the operator
  // doesn't see as such.
  k.second_order = "TYPE";
  k.code_search = {"찾는번호?", "9-999", find_and_enter_tip, "BCODE", Match::begins, false};
  // With Match::designation the search cuts the typed text at its first blank: "25-21 -  " looks
  // for "25-21".
  k.name_search = {"찾는규격?", "99-999-99", find_and_enter_tip, "TYPE", Match::designation, false};
  k.focus_name_search = false;
  k.maximisable = true;
  k.shows_deleted = false;
  k.esc_stops_edit = false;
  // The copy still carries Numbering::customers; without the reset this picker would number by the
  // customers' rule.
  k.numbering.reset();
  k.check = CodeCheck::mix_question;
  k.flag_file = "BAEHAP.$$$";
  k.choice_tooltip = "";
  k.marked = &PickRequest::b_recno;
  return k;
}

PickerKind trucks() {
  PickerKind k = customers();
  k.master = Master::trucks;
  k.area = model::Area::trucks;
  k.name = "car";
  k.caption = "차량관리";
  k.title_select = "차량 관리";
  k.title_manage = "차량 관리";
  k.columns = {{"코드", "CNO", 0, "", 60}, {"기 사 명", "NAME", 1, "", 150}};
  k.code_field = "CNO";
  k.second_order = "NAME";
  // Match::ends compares the end of the number, so typing 34 can find 1234.
  k.code_search = {"찾는번호", "9999", find_and_enter_tip, "CNO", Match::ends, false};
  k.name_search = {"찾는이름", "", "", "NAME", Match::begins, true};
  k.focus_name_search = false;
  k.modal = true;
  k.shows_deleted = false;
  k.esc_stops_edit = false;
  k.starts_on_mark = true;
  k.appends_on_right_click = true;
  k.del_steps_back = false;
  k.header_shows_column = true;
  k.numbering.reset();
  k.check = CodeCheck::none;
  k.flag_file = "CAR.$$$";
  k.choice_tooltip = "";
  k.marked = &PickRequest::car_recno;
  return k;
}

/// Aggregates and cements: two fields by position, no search boxes, codes typed by hand.
PickerKind kinds(Master m) {
  // What stays from trucks(): no numbering, no code check, no view of deleted records, and Del
  // going to the last record. The truck picker's modal opening, start on the mark and right-click
  // append are switched off again below.
  PickerKind k = trucks();
  // Any value other than aggregates is treated as cements, so a further table needs more than
  // another call.
  bool gol = m == Master::aggregates;
  k.master = m;
  k.area = gol ? model::Area::aggregates : model::Area::cements;
  k.name = gol ? "gol" : "siment";
  k.caption = gol ? "골재관리" : "시멘트관리";
  k.title_select = k.title_manage = k.caption;
  k.columns = {{"코드", "", 0, "9", 44}, {gol ? "골 재 종 류" : "시멘트종류", "", 1, "", 170}};
  k.code_field = gol ? "GNO" : "SNO";
  k.second_order = gol ? "GOL" : "SIMENT";
  k.code_search = k.name_search = no_box;
  k.modal = false;
  k.starts_on_mark = false;
  k.appends_on_right_click = false;
  k.header_shows_column = false;
  k.flag_file = "";
  k.marked = &PickRequest::now_recno;
  return k;
}

}  // namespace

const PickerKind& picker_kind(Master m) {
  // The cast value of Master is the index, so the entries must stand in the order of its
  // enumerators. The table is built at the first call and lives until the program ends, which lets
  // callers keep the reference.
  static const PickerKind all[] = {
      customers(), sites(), mixes(), trucks(), kinds(Master::aggregates), kinds(Master::cements)};
  return all[static_cast<int>(m)];
}

}  // namespace common
