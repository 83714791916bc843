// The layout editor, whose real job is lining a delivery ticket up with its pre-printed paper.
// The page is drawn with its bands in print order; an item is selected by a click, dragged with
// the mouse or nudged by the arrow keys (0.5 mm; with Shift 0.1 mm, with Ctrl 5 mm); its text or
// field, position, size and font are edited beside the page; items are added and removed; the
// page is previewed and the layout saved, standing on its own (see layout_writer.h).
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>

#include "platform/report/document.h"
#include "platform/report/layout.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace report {

class LayoutCanvas;

/// What the preview shows for the layout as it stands; none: each band once, in print order,
/// every field showing what it prints.
using PreviewData = std::function<Document(const Layout&)>;

/// The page as the canvas shows it before any data: each band once, fields as their expressions.
Document sketch(const Layout& layout);

class LayoutEditor : public QWidget {
  Q_OBJECT

 public:
  /// Reads `path` (text::Failure with the file and line when it is broken).
  LayoutEditor(std::filesystem::path path, PreviewData preview = {}, QWidget* parent = nullptr);
  ~LayoutEditor() override;

  const Layout& layout() const { return layout_; }
  bool modified() const { return modified_; }
  /// Takes into the selected item what is still being typed in the panel's text boxes.
  void finish_typing();
  /// The selected item's band and index; -1 when none.
  int band() const { return band_; }
  int item() const { return item_; }
  void select(int band, int item);
  /// Moves the selected item by (dx, dy) mm, kept within its band and the printable width.
  void move_by(double dx, double dy);
  void add(Item::Kind kind);
  void remove_selected();
  /// Writes the file (text::Failure when it cannot, the file left as it was).
  void save();
  void preview();
  /// The arrow keys nudge the selected item, Delete removes it; false for any other key.
  bool key(QKeyEvent* event);
  /// Every action of the buttons runs through `guard`, which reports its failures.
  void set_guard(std::function<void(const std::function<void()>&)> guard) { guard_ = std::move(guard); }

 signals:
  void close_requested();

 private:
  QWidget* build_panel();
  void show_selected();
  void apply_panel();
  void touch();
  Item* selected();
  /// Keeps `it` inside band `b` and the printable width.
  void keep_inside(Item& it, const Band& b) const;

  std::filesystem::path path_;
  PreviewData preview_;
  std::function<void(const std::function<void()>&)> guard_ = [](const std::function<void()>& f) { f(); };
  Layout layout_;
  int band_ = -1, item_ = -1;
  bool modified_ = false, showing_ = false, typing_ = false;
  LayoutCanvas* canvas_;
  QScrollArea* scroll_;
  QLabel* kind_;
  QLineEdit *content_, *picture_, *font_;
  QDoubleSpinBox *x_, *y_, *w_, *h_, *size_, *left_, *top_;
  QCheckBox *bold_, *italic_;
  QComboBox* align_;
};

}  // namespace report
