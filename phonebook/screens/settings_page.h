// Page 2 "환경설정": background, outside-line digits, modem speaker and port, and the sound files.
// Every control writes the one settings record as soon as it changes.
#pragma once

#include <QWidget>

#include "phonebook/rules/settings.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace forms {
class BoundBox;
}

namespace phonebook {

class Hub;

class SettingsPage : public QWidget {
 public:
  SettingsPage(Hub& hub, QWidget* parent = nullptr);

  /// The line kind chosen for this opening of the form.
  LineKind line_kind() const { return kind_; }

 private:
  QWidget* build_background();
  QWidget* build_lines();
  QWidget* build_choice(const char* title, const char* name, const QStringList& captions,
                        const store::Field<int>& field);
  QWidget* build_sounds();
  void set_background_kind(int kind);
  void set_line_kind(LineKind kind);
  void choose_colour();
  void choose_picture();
  void show_colour();
  void show_picture();

  Hub& hub_;
  LineKind kind_ = LineKind::local;
  QPushButton* swatch_ = nullptr;   ///< shpbackcolor
  QPushButton* picture_ = nullptr;  ///< imgback
  forms::BoundBox* line1_ = nullptr;
  forms::BoundBox* line2_ = nullptr;
};

}  // namespace phonebook
