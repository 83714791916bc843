// The table-structure editor: a table's fields listed with their type, width and decimals, to be
// added, removed, renamed, retyped and resized. Saving rebuilds the table with every row; a change
// that would cut or drop data asks first.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/store/restructure.h"

class QTableWidget;

namespace store {
class Table;
}

namespace forms {

class Form;
class Kit;

/// One line of the editor as typed: the field's name, type letter, width and decimals, and the
/// old field it came from (empty for a field added here).
struct FieldLine {
  QString name, type, width, decimals;
  std::string from;
};

/// The new structure the lines describe. A name left empty, named twice or too long, an unknown
/// type or a width out of range gives text::Failure (bad_value) naming the line. Types of a fixed
/// width (D, L, M, G, T, I, Y) take their own width whatever is typed.
std::vector<store::NewField> structure_of(const std::vector<FieldLine>& lines);

/// What `losses` would cost, as the question put before saving.
std::string losses_question(const store::Losses& losses);

/// Opens the editor on `held`, which this program holds for exclusive use, disabling `owner`.
/// Ctrl+S (or "확인") saves and closes; Esc (or "취소") closes without a change. `closed` runs
/// when the window closes, saved or not; open the table again to see its new structure.
Form* open_structure_editor(Kit& kit, Form* owner, const store::Table& held,
                            std::function<void()> closed = {});

}  // namespace forms
