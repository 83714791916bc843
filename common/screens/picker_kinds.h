// The six master-data pickers as one form and this table of their differences: the table they
// work on, what they show and call themselves, how they search, number and check codes, and
// what a station picker leaves behind.
#pragma once

#include <optional>

#include "common/model/work_area.h"
#include "common/rules/code_numbering.h"
#include "common/rules/picker_choice.h"

namespace common {

struct PickerColumn {
  const char* caption;
  const char* field;  ///< by name; empty: the field at `position` of the table's own header
  int position;
  const char* mask;
  int width;
};

/// A search box beside the grid.
struct SearchBox {
  enum class Match { begins, ends, designation };  ///< designation: the text up to its first blank
  const char* label;                               ///< empty: the picker has no such box
  const char* mask;
  const char* tooltip;
  const char* field;  ///< the field searched, whose order the table takes
  Match match;
  bool on_enter;  ///< searches on Enter; otherwise when the box is left
};

enum class CodeCheck { none, exists, mix_question };
enum class KeyScheme { shared, own };  ///< the customer, site and mix pickers share one handler

struct PickerKind {
  Master master;
  model::Area area;
  const char* name;     ///< object name of the form
  const char* caption;  ///< window caption
  const char* title_select;
  const char* title_manage;
  std::vector<PickerColumn> columns;
  const char* code_field;    ///< also the field of the code order
  const char* second_order;  ///< the field of the other order, which the name header gives
  SearchBox code_search, name_search;
  bool focus_name_search;  ///< at opening in select mode; otherwise the grid
  bool modal;              ///< the caller waits for a return value
  bool maximisable;
  bool shows_deleted;   ///< a double-click on the title shows and hides deleted records
  bool esc_stops_edit;  ///< Esc also leaves manage mode
  bool starts_on_mark;  ///< opens on its marked record instead of searching the code
  bool appends_on_right_click;
  bool del_steps_back;       ///< Del leaves the cursor on the record before; otherwise on the last
  bool header_shows_column;  ///< a sorted column turns yellow and bold instead of only its header red
  std::optional<Numbering> numbering;
  CodeCheck check;
  const char* flag_file;  ///< written at the station while open, and blank codes cleaned up on
                          ///< closing; empty for neither
  const char* choice_tooltip;
  store::RecNo PickRequest::*marked;
};

const PickerKind& picker_kind(Master master);

}  // namespace common
