// The start-up cycle both programs run: environment, configuration, marker, the office's share,
// main form, event loop, and again from the top when the maintenance editor chose a file kind. Each cycle has
// a Session of its own, so a new cycle starts with its start values by construction.
#pragma once

#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "common/model/role.h"

class QApplication;

namespace forms {
class Form;
class Kit;
}  // namespace forms

namespace common {

class Session;

/// The program's window: 1020 × 715 at start (the whole of a smaller screen), no close box, no
/// menu or status bar; the main form fills it.
class MainWindow : public QMainWindow {
 public:
  MainWindow();
  /// Lets the window close: only the main form's quit paths end the program; a close asked for
  /// by the desktop goes to the main form's quit.
  void allow_close() { closable_ = true; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool closable_ = false;
};

struct ProgramSpec {
  model::Role role;
  QString program;               ///< the name the error dialog gives ("dispo")
  QString running_caption;       ///< "레미콘 출하관리 시스템"
  std::filesystem::path marker;  ///< file that tells the other PC this program runs; may be empty
  /// Between the configuration and the main form: the office reaches the station's share here.
  /// False ends the program at once.
  std::function<bool(forms::Kit&, Session&, MainWindow&)> before_main_form;
  /// Builds the main form; its opening (load step) runs inside.
  std::function<forms::Form*(forms::Kit&, Session&, MainWindow&)> main_form;
  /// After the event loop, with every table closed, when the maintenance editor left a file
  /// kind: its file step (run_file_step).
  std::function<void(forms::Kit&, Session&)> maintenance_step;
  /// At the normal end of the last cycle: the office removes the mapping it made.
  std::function<void(forms::Kit&, Session&)> at_end;
};

/// Runs cycles until one ends without a maintenance choice; returns the exit code.
int run_program(QApplication& app, const ProgramSpec& spec, const std::filesystem::path& work);

}  // namespace common
