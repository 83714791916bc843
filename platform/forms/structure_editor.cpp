/*
 * Lets the operator edit a table's field list in a grid and rebuilds the table from it. Each grid
 * row carries the typed cells and, out of sight, the name of the old field it came from. On
 * saving, the rows become lines, the lines are checked and turned into field specifications, and
 * the losses are worked out and confirmed before the table is touched. A bad line throws
 * text::Failure, which ends the save before any change, so checking must stay ahead of rebuilding.
 */
#include "platform/forms/structure_editor.h"

#include <fmt/format.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>
#include <set>

#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/kit.h"
#include "platform/store/table.h"
#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace forms {
namespace {

using text::Failure;
using text::Fault;

/// Types whose width is fixed by the file format.
const std::map<char, int> fixed_widths{{'D', 8}, {'L', 1}, {'T', 8}, {'M', 4},
                                       {'G', 4}, {'I', 4}, {'Y', 8}, {'B', 8}};
// The letters an operator may type; C, N and F are the ones missing from `fixed_widths`, so only
// their typed width counts.
const std::string known_types = "CNFDLTMGIYB";

// An empty cell counts as 0, while text that is no whole number, or one too large for an int,
// throws. `line` counts from 1 and `what` names the column in the message.
int number_in(const QString& typed, int line, const char* what) {
  bool ok = false;
  int n = typed.trimmed().isEmpty() ? 0 : typed.trimmed().toInt(&ok);
  if (!ok && !typed.trimmed().isEmpty())
    throw Failure(Fault::bad_value, fmt::format("{}행: {}이 숫자가 아닙니다", line, what));
  return n;
}

// Checks run from name to type to numbers to ranges, and the first that fails is the one reported.
store::FieldSpec spec_of(const FieldLine& l, int line) {
  std::string name = l.name.trimmed().toStdString();
  if (name.empty()) throw Failure(Fault::bad_value, fmt::format("{}행: 필드 이름이 없습니다", line));
  // The limit is in code page 949 bytes, not characters: a Hangul syllable takes two, so five of
  // them fill a name.
  if (name.find_first_of(" \t") != std::string::npos || text::cp949_width(name) > 10)
    throw Failure(Fault::bad_value,
                  fmt::format("{}행: 필드 이름 {}은 빈칸 없이 10바이트까지입니다", line, name));
  QString type = l.type.trimmed().toUpper();
  // Small letters were raised above. A character outside Latin-1 turns into 0, which is not among
  // the known letters, so it is refused as well.
  if (type.size() != 1 || known_types.find(type[0].toLatin1()) == std::string::npos)
    throw Failure(Fault::bad_value, fmt::format("{}행: 형식은 {} 중 한 글자입니다", line, known_types));
  char t = type[0].toLatin1();
  store::FieldSpec spec{name, static_cast<store::Type>(t), number_in(l.width, line, "폭"),
                        number_in(l.decimals, line, "소수")};
  // The typed width and decimals are replaced here, but both have already been parsed, so they
  // must still be numbers or empty.
  if (auto fixed = fixed_widths.find(t); fixed != fixed_widths.end()) {
    spec.length = fixed->second;
    spec.decimals = 0;
    return spec;
  }
  // An empty width arrives here as 0 and is refused by the lower bound.
  int widest = t == 'C' ? 254 : 20;
  if (spec.length < 1 || spec.length > widest)
    throw Failure(Fault::bad_value, fmt::format("{}행: {}의 폭은 1에서 {}까지입니다", line, name, widest));
  if (t == 'C') spec.decimals = 0;
  // Decimals need room for the point and one digit before it: a width of 8 allows up to 6. With no
  // decimals the width alone decides, so a number of width 1 passes.
  if (spec.decimals < 0 || (spec.decimals > 0 && spec.decimals > spec.length - 2))
    throw Failure(Fault::bad_value, fmt::format("{}행: {}의 소수 자리가 폭에 맞지 않습니다", line, name));
  return spec;
}

// A cell that was never given an item has none, and reads as empty.
QString text_at(QTableWidget* grid, int row, int column) {
  auto* item = grid->item(row, column);
  return item ? item->text() : QString();
}

void add_line(QTableWidget* grid, int at, const store::FieldSpec& spec, const std::string& from) {
  grid->insertRow(at);
  QString cells[] = {QString::fromStdString(spec.name), QString(QChar(static_cast<char>(spec.type))),
                     QString::number(spec.length), QString::number(spec.decimals)};
  for (int c = 0; c < 4; ++c) grid->setItem(at, c, new QTableWidgetItem(cells[c]));
  // The old name is kept under its own role on the name cell, so retyping the name leaves it alone
  // and a renamed field can still be matched to its data.
  grid->item(at, 0)->setData(Qt::UserRole, QString::fromStdString(from));
}

// Rows are read from top to bottom, so the grid's order becomes the order of the fields.
std::vector<FieldLine> lines_of(QTableWidget* grid) {
  std::vector<FieldLine> lines;
  lines.reserve(grid->rowCount());
  for (int r = 0; r < grid->rowCount(); ++r)
    lines.push_back({text_at(grid, r, 0), text_at(grid, r, 1), text_at(grid, r, 2), text_at(grid, r, 3),
                     grid->item(r, 0) ? grid->item(r, 0)->data(Qt::UserRole).toString().toStdString() : ""});
  return lines;
}

}  // namespace

std::vector<store::NewField> structure_of(const std::vector<FieldLine>& lines) {
  std::vector<store::NewField> fields;
  std::set<std::string> names;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    store::FieldSpec spec = spec_of(lines[i], static_cast<int>(i) + 1);
    // Names are compared in upper case, so "Code" and "CODE" clash; the later line is the one
    // reported.
    if (!names.insert(QString::fromStdString(spec.name).toUpper().toStdString()).second)
      throw Failure(Fault::bad_value, fmt::format("{}행: 필드 {}가 두 번 있습니다", i + 1, spec.name));
    // No old name marks a field added in the editor, with no earlier data to carry over.
    fields.push_back({spec, lines[i].from.empty() ? std::nullopt : std::optional(lines[i].from)});
  }
  if (fields.empty()) throw Failure(Fault::bad_value, "필드가 하나는 있어야 합니다");
  return fields;
}

std::string losses_question(const store::Losses& losses) {
  std::string text = "구조를 바꾸면 다음 자료가 잘리거나 없어집니다.\n";
  for (const auto& [field, count] : losses.cut)
    text += fmt::format("  {}: {}건이 잘리거나 비워집니다\n", field, count);
  for (const auto& field : losses.dropped)
    text += fmt::format("  {}: 필드가 빠져 자료가 없어집니다\n", field);
  return text + "계속하시겠습니까?";
}

// `kit` and `held` are kept by reference in the save action, so both must outlive the window. The
// form deletes itself on closing, which ends the use of the returned pointer.
Form* open_structure_editor(Kit& kit, Form* owner, const store::Table& held, std::function<void()> closed) {
  auto* form = new Form(kit, "modistru");
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowTitle(QString::fromStdString("테이블 구조 - " + held.path().filename().string()));
  auto* grid = new QTableWidget(0, 4, form);
  grid->setObjectName("Grid1");
  grid->setHorizontalHeaderLabels({"필드명", "형식", "폭", "소수"});
  grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  // At the start each line's old name equals its present one.
  for (const auto& f : held.schema()->fields()) add_line(grid, grid->rowCount(), f, f.name);
  auto button = [form](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, form);
    b->setObjectName(name);
    stands_for_key(*b);
    return b;
  };
  QPushButton* add = button("Command1", "추가(Ins)");
  QPushButton* remove = button("Command2", "삭제(Ctrl+Del)");
  QPushButton* save = button("Command3", "확인(Ctrl+S)");
  QPushButton* cancel = button("Command4", "취소(Esc)");
  auto* buttons = new QHBoxLayout;
  for (auto* b : {add, remove}) buttons->addWidget(b);
  buttons->addStretch();
  for (auto* b : {save, cancel}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(form);
  layout->addWidget(grid);
  layout->addLayout(buttons);

  auto on_add = [grid] {
    // With no current row, currentRow() is -1 and the new line goes in at 0, the top; otherwise it
    // goes below the cursor.
    int at = grid->currentRow() + 1;
    add_line(grid, at, {"", store::Type::text, 10, 0}, "");
    grid->setCurrentCell(at, 0);
    grid->setFocus();
  };
  // Only the grid's line goes here; the table keeps the field until the save.
  auto on_remove = [grid] {
    if (grid->currentRow() >= 0) grid->removeRow(grid->currentRow());
  };
  const store::Table* table = &held;
  auto on_save = [&kit, form, grid, table] {
    kit.gate().run([&] {
      // A value still being typed counts: moving the cursor off its cell stores it.
      QModelIndex at = grid->currentIndex();
      grid->setCurrentIndex(QModelIndex());
      // The cursor returns to its cell, so the operator is still there if the save is refused or
      // declined.
      grid->setCurrentIndex(at);
      std::vector<store::NewField> fields = structure_of(lines_of(grid));
      store::Losses losses = store::restructure_losses(*table, fields);
      // Declining leaves the window open with the lines as typed and the table unchanged.
      if (losses.any() && !kit.op().ask(losses_question(losses), "구조 변경", host::Icon::stop)) return;
      store::restructure(*table, fields);
      // Reached only when the rebuild did not throw; after a failure the window stays open for
      // correction.
      form->close();
    });
  };
  // Buttons and shortcuts share the same actions. `form` as context ends each connection when the
  // form is destroyed.
  QObject::connect(add, &QPushButton::clicked, form, on_add);
  QObject::connect(remove, &QPushButton::clicked, form, on_remove);
  QObject::connect(save, &QPushButton::clicked, form, on_save);
  QObject::connect(cancel, &QPushButton::clicked, form, &QWidget::close);
  QObject::connect(new QShortcut(Qt::Key_Insert, form), &QShortcut::activated, form, on_add);
  QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), form), &QShortcut::activated, form,
                   on_remove);
  QObject::connect(new QShortcut(QKeySequence::Save, form), &QShortcut::activated, form, on_save);
  QObject::connect(new QShortcut(Qt::Key_Escape, form), &QShortcut::activated, form, &QWidget::close);
  form->on_close = std::move(closed);
  form->resize(520, 480);
  form->open_child(form, owner);
  // Starting on the first field means that an immediate Ins adds a line at row 1, right below it.
  grid->setCurrentCell(0, 0);
  grid->setFocus();
  return form;
}

}  // namespace forms
