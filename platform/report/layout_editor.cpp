/*
 * Edits one report layout held in memory, with a panel of boxes beside a canvas that shows the
 * same selected item. A change in the panel goes through apply_panel() and a nudge through
 * move_by(); both fit the item to its band and call touch(), which marks the layout changed and
 * has the canvas lay itself out again. Refilling the panel sets the very boxes whose signals lead
 * to apply_panel(), so showing_ blocks that way back. Text not yet taken over is marked by
 * typing_, and save() and preview() take it in first.
 */
#include "platform/report/layout_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

#include "platform/forms/placing.h"
#include "platform/report/layout_canvas.h"
#include "platform/report/layout_reader.h"
#include "platform/report/layout_writer.h"
#include "platform/report/preview.h"
#include "platform/text/failure.h"

namespace report {
namespace {

// Two decimals, as the spin boxes hold, so that repeated nudges leave no binary remainders: 0.2 +
// 0.1 is kept as 0.3, not 0.30000000000000004.
double hundredth(double v) { return std::round(v * 100) / 100; }

/// Keeps the span from `at` to `at + size` inside [0, limit], shifting it, and shortening it
/// only when it is longer than the room.
void keep_span(double& at, double& size, double limit) {
  // A negative size is a line running left or up from `at`, so both signs are bounded. std::clamp
  // needs a limit that is not negative.
  size = std::clamp(size, -limit, limit);
  double lo = std::min(at, at + size), hi = std::max(at, at + size);
  // With the size no longer than the limit, at most one of the two shifts applies, so hi needs no
  // update after the first. With limit 132, a span at 120 of size 30 ends at 150 and moves to 102;
  // one at 5 of size -10 reaches -5 and moves to 10.
  if (lo < 0) at -= lo;
  if (hi > limit) at -= hi - limit;
  at = hundredth(at), size = hundredth(size);
}

QDoubleSpinBox* spin(QWidget* parent, const char* name, double low, double high) {
  auto* s = new QDoubleSpinBox(parent);
  s->setObjectName(name);
  s->setRange(low, high);
  s->setDecimals(2);
  s->setSingleStep(0.5);
  s->setSuffix(" mm");
  return s;
}

}  // namespace

Document sketch(const Layout& l) {
  Document doc{.name = l.name, .width = l.width, .height = l.height, .pages = {Page{}}};
  double y = l.top;
  for (int b : print_order(l)) {
    const Band& band = l.bands[b];
    // Without y > l.top, a band taller than the page would leave an empty page before it. With
    // height 210 and margins of 8, a band of 20 at y 198 would end at 218, past 202, and goes to
    // the next page at y 8. The 0.01 absorbs rounding in the sums.
    if (y + band.height > l.height - l.bottom + 0.01 && y > l.top) {
      doc.pages.push_back({});
      y = l.top;
    }
    band_ops(band, l.left, y, doc.pages.back().ops);
    y += band.height;
  }
  return doc;
}

// Reading the layout here relies on path_ being declared before layout_, since members are
// initialized in declaration order. A file that cannot be read throws before the canvas and panel
// are built.
LayoutEditor::LayoutEditor(std::filesystem::path path, PreviewData preview, QWidget* parent)
    : QWidget(parent), path_(std::move(path)), preview_(std::move(preview)), layout_(read_layout(path_)) {
  setObjectName("layout_editor");
  canvas_ = new LayoutCanvas(*this);
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(canvas_);
  scroll_->setAlignment(Qt::AlignHCenter);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->addWidget(scroll_, 0, 0);
  grid->addWidget(build_panel(), 0, 1);
  grid->setColumnStretch(0, 1);
  // Comes after build_panel(), which creates the boxes this call fills.
  show_selected();
  canvas_->setFocus();
}

LayoutEditor::~LayoutEditor() = default;

QWidget* LayoutEditor::build_panel() {
  auto* panel = new QWidget(this);
  panel->setFixedWidth(300);
  auto* form = new QFormLayout(panel);
  kind_ = new QLabel(panel);
  kind_->setObjectName("kind");
  form->addRow("항목", kind_);
  content_ = new QLineEdit(panel);
  content_->setObjectName("content");
  form->addRow("글 / 값", content_);
  picture_ = new QLineEdit(panel);
  picture_->setObjectName("picture");
  form->addRow("그림", picture_);
  x_ = spin(panel, "x", 0, 500), y_ = spin(panel, "y", 0, 500);
  w_ = spin(panel, "w", -500, 500), h_ = spin(panel, "h", -500, 500);
  form->addRow("가로 위치", x_);
  form->addRow("세로 위치", y_);
  form->addRow("너비", w_);
  form->addRow("높이", h_);
  font_ = new QLineEdit(panel);
  font_->setObjectName("font");
  form->addRow("글꼴", font_);
  size_ = spin(panel, "size", 1, 72);
  size_->setSuffix(" pt");
  form->addRow("크기", size_);
  bold_ = new QCheckBox("굵게", panel);
  italic_ = new QCheckBox("기울임", panel);
  form->addRow(bold_, italic_);
  align_ = new QComboBox(panel);
  align_->setObjectName("align");
  align_->addItems({"왼쪽", "가운데", "오른쪽"});
  form->addRow("정렬", align_);
  left_ = spin(panel, "left", 0, 500), top_ = spin(panel, "top", 0, 500);
  form->addRow("쪽 왼쪽 여백", left_);
  form->addRow("쪽 위 여백", top_);
  left_->setToolTip("쪽 전체를 좌우로 옮깁니다 (인쇄 폭은 그대로)");
  top_->setToolTip("쪽 전체를 위아래로 옮깁니다");

  for (auto* s : {x_, y_, w_, h_, size_})
    connect(s, &QDoubleSpinBox::valueChanged, this, [this] { apply_panel(); });
  for (auto* e : {content_, picture_, font_}) {
    // textEdited fires for the user's typing but not for setText(), so refilling the panel never
    // sets typing_.
    connect(e, &QLineEdit::textEdited, this, [this] { typing_ = true; });
    connect(e, &QLineEdit::editingFinished, this, [this] { finish_typing(); });
  }
  for (auto* c : {bold_, italic_}) connect(c, &QCheckBox::toggled, this, [this] { apply_panel(); });
  connect(align_, &QComboBox::currentIndexChanged, this, [this] { apply_panel(); });
  auto shift = [this](double Layout::*near, double Layout::*far, QDoubleSpinBox* box) {
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, near, far](double v) {
      if (showing_) return;
      // What one margin gains the opposite one loses, so the printable size stays the same and
      // items still fit. The move stops when the far margin reaches 0: with left and right at 8,
      // entering 20 moves by 8, giving 16 and 0, and show_selected() puts the 16 in the box.
      double moved = std::min(v - layout_.*near, layout_.*far);
      layout_.*near += moved, layout_.*far -= moved;
      touch();
      show_selected();
    });
  };
  shift(&Layout::left, &Layout::right, left_);
  shift(&Layout::top, &Layout::bottom, top_);

  auto button = [this, panel](const char* name, const char* caption, auto action) {
    auto* b = new QPushButton(caption, panel);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::TabFocus);
    // guard_ is looked up at the click, not copied here, so a guard set after construction also
    // covers these buttons.
    connect(b, &QPushButton::clicked, this, [this, action] { guard_(action); });
    return b;
  };
  auto* adds = new QGridLayout;
  adds->addWidget(button("add_text", "글 추가", [this] { add(Item::Kind::text); }), 0, 0);
  adds->addWidget(button("add_field", "값 추가", [this] { add(Item::Kind::field); }), 0, 1);
  adds->addWidget(button("add_line", "선 추가", [this] { add(Item::Kind::line); }), 1, 0);
  adds->addWidget(button("add_box", "상자 추가", [this] { add(Item::Kind::box); }), 1, 1);
  adds->addWidget(button("remove", "삭제 (Del)", [this] { remove_selected(); }), 2, 0);
  adds->addWidget(button("preview", "미리보기", [this] { preview(); }), 2, 1);
  adds->addWidget(button("save", "저장 (Ctrl+S)", [this] { save(); }), 3, 0);
  adds->addWidget(button("quit", "닫기", [this] { emit close_requested(); }), 3, 1);
  form->addRow(adds);
  auto* help = new QLabel("화살표: 0.5mm, Shift: 0.1mm, Ctrl: 5mm 이동", panel);
  help->setWordWrap(true);
  form->addRow(help);
  return panel;
}

// The pointer leads into the band's vector, so adding or erasing items can leave it dangling;
// fetch it again after such a change.
Item* LayoutEditor::selected() {
  if (band_ < 0 || item_ < 0) return nullptr;
  return &layout_.bands[band_].items[item_];
}

void LayoutEditor::select(int band, int item) {
  band_ = band;
  // No band means no item, but a band may be selected without an item; add() then puts the new
  // item there.
  item_ = band >= 0 ? item : -1;
  show_selected();
  canvas_->update();
}

void LayoutEditor::show_selected() {
  // setValue(), setChecked() and setCurrentIndex() emit the signals that apply_panel() and the
  // margin boxes listen to. Without the flag, a half-filled panel would be written back over the
  // item.
  showing_ = true;
  Item* it = selected();
  // Indexed by Item::Kind, so the captions must stay in the order of its enumerators.
  static const char* kinds[] = {"글", "값", "선", "상자"};
  kind_->setText(it ? kinds[static_cast<int>(it->kind)] : "선택 없음");
  for (QWidget* w : std::initializer_list<QWidget*>{content_, picture_, x_, y_, w_, h_, font_, size_, bold_,
                                                    italic_, align_})
    w->setEnabled(it != nullptr);
  if (it) {
    bool text = it->kind == Item::Kind::text || it->kind == Item::Kind::field;
    content_->setText(QString::fromStdString(it->kind == Item::Kind::text ? it->text : it->value.source()));
    picture_->setText(QString::fromStdString(it->picture));
    x_->setValue(it->x), y_->setValue(it->y), w_->setValue(it->w), h_->setValue(it->h);
    font_->setText(QString::fromStdString(it->font.family));
    size_->setValue(it->font.size);
    bold_->setChecked(it->font.bold), italic_->setChecked(it->font.italic);
    align_->setCurrentIndex(static_cast<int>(it->align));
    for (QWidget* w : std::initializer_list<QWidget*>{content_, font_, size_, bold_, italic_, align_})
      w->setEnabled(text);
    picture_->setEnabled(it->kind == Item::Kind::field);
  }
  left_->setValue(layout_.left), top_->setValue(layout_.top);
  showing_ = false;
}

// Writes the whole panel back whichever box changed. An expression that does not parse leaves the
// old value while the other boxes still apply, and an empty font name keeps the old family.
void LayoutEditor::apply_panel() {
  Item* it = selected();
  if (showing_ || !it) return;
  if (it->kind == Item::Kind::field) {
    try {
      it->value = Expr::parse(content_->text().toStdString());
      content_->setStyleSheet({});
    } catch (const text::Failure&) {
      content_->setStyleSheet("background: #ffd0d0;");  // kept as it was until it reads
    }
    it->picture = picture_->text().toStdString();
  } else if (it->kind == Item::Kind::text) {
    it->text = content_->text().toStdString();
  }
  it->x = x_->value(), it->y = y_->value(), it->w = w_->value(), it->h = h_->value();
  if (!font_->text().trimmed().isEmpty()) it->font.family = font_->text().trimmed().toStdString();
  it->font.size = size_->value();
  it->font.bold = bold_->isChecked(), it->font.italic = italic_->isChecked();
  it->align = static_cast<Align>(align_->currentIndex());
  Item before = *it;
  keep_inside(*it, layout_.bands[band_]);
  touch();
  // The panel is refilled only when fitting changed the numbers, for example x 120 with w 30 on a
  // width of 132 becoming 102.
  if (it->x != before.x || it->y != before.y || it->w != before.w || it->h != before.h) show_selected();
}

void LayoutEditor::keep_inside(Item& it, const Band& b) const {
  // The reader refuses a width or height of 0 or less except for lines, which may be flat or run
  // backwards.
  if (it.kind != Item::Kind::line) it.w = std::max(it.w, 0.5), it.h = std::max(it.h, 0.5);
  keep_span(it.x, it.w, layout_.width - layout_.left - layout_.right);
  keep_span(it.y, it.h, b.height);
}

void LayoutEditor::move_by(double dx, double dy) {
  Item* it = selected();
  if (!it) return;
  it->x += dx, it->y += dy;
  keep_inside(*it, layout_.bands[band_]);
  touch();
  show_selected();
}

void LayoutEditor::add(Item::Kind kind) {
  if (layout_.bands.empty()) layout_.bands.push_back({.kind = Band::Kind::detail, .height = 20});
  int b = band_ >= 0 ? band_ : print_order(layout_).front();
  Item it{.kind = kind, .w = 30, .h = kind == Item::Kind::line ? 0.0 : 6.0};
  // Read before the push_back below, which may move the items and invalidate the pointer.
  if (Item* near = selected()) it.font = near->font;
  if (kind == Item::Kind::text) it.text = "글";
  if (kind == Item::Kind::field) it.value = Expr::parse("'값'");
  keep_inside(it, layout_.bands[b]);
  layout_.bands[b].items.push_back(std::move(it));
  select(b, static_cast<int>(layout_.bands[b].items.size()) - 1);
  touch();
}

void LayoutEditor::remove_selected() {
  if (!selected()) return;
  auto& items = layout_.bands[band_].items;
  items.erase(items.begin() + item_);
  // Drops the index of the erased item but keeps the band, so the next added item lands in the
  // same one.
  select(band_, -1);
  touch();
}

// Call after every change to layout_, or the change is neither counted as unsaved nor laid out on
// the canvas.
void LayoutEditor::touch() {
  modified_ = true;
  canvas_->relayout();
}

void LayoutEditor::finish_typing() {
  // editingFinished also fires when a box is merely left; without this test, tabbing through would
  // mark the layout modified.
  if (!typing_) return;
  typing_ = false;
  apply_panel();
}

void LayoutEditor::save() {
  finish_typing();  // the buttons take no focus: a text still being typed counts too
  save_layout(layout_, path_);
  // Reached only when save_layout() did not throw, so a failed save still counts as modified.
  modified_ = false;
}

void LayoutEditor::preview() {
  finish_typing();
  auto* window = new PreviewWindow(preview_ ? preview_(layout_) : sketch(layout_));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QString::fromStdString("미리보기 - " + path_.filename().string()));
  // Over the editor, and as tall as the screen lets the page show.
  window->resize(900, 1000);
  forms::place_over(*window, this);
  window->show();
}

bool LayoutEditor::key(QKeyEvent* e) {
  // Saving can throw, so it runs through guard_ as the button does. Here and below, the comma runs
  // the action and then returns true to mark the key as handled, even with nothing selected.
  if (e->key() == Qt::Key_S && e->modifiers() & Qt::ControlModifier) return guard_([this] { save(); }), true;
  if (e->key() == Qt::Key_Delete) return remove_selected(), true;
  // Shift is tested first, so with both Shift and Ctrl held the step is 0.1.
  double step = e->modifiers() & Qt::ShiftModifier ? 0.1 : e->modifiers() & Qt::ControlModifier ? 5 : 0.5;
  switch (e->key()) {
    case Qt::Key_Left:
      return move_by(-step, 0), true;
    case Qt::Key_Right:
      return move_by(step, 0), true;
    case Qt::Key_Up:
      return move_by(0, -step), true;
    case Qt::Key_Down:
      return move_by(0, step), true;
    default:
      return false;
  }
}

}  // namespace report
