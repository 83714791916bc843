#include "common/screens/program.h"

#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include <fstream>

#include "common/rules/session.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/forms/message_box.h"
#include "platform/forms/placing.h"
#include "platform/text/failure.h"

namespace common {
namespace fs = std::filesystem;

MainWindow::MainWindow() {
  setObjectName("main_window");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint);
  const QSize size(1020, 715);
  resize(size);
  setMinimumSize(size);
  // A screen with no room for that and a title bar (1020 × 715 itself) gets the window maximised
  // within it, so that the message line at the bottom stays in sight.
  const QSize room = forms::window_room().size() + QSize(forms::side_borders, 0);
  if (room.height() < size.height() || room.width() < size.width()) {
    setMinimumSize(size.boundedTo(room));
    setWindowState(Qt::WindowMaximized);
  }
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (closable_) return e->accept();
  e->ignore();
  // Alt+F4 is the main form's own quit, with its question.
  auto* form = qobject_cast<forms::Form*>(centralWidget());
  if (e->spontaneous() && form) QTimer::singleShot(0, form, [form] { form->request_close(); });
}

namespace {

/// "아니오" in the error dialog: the program ends at once and the marker stays behind.
[[noreturn]] void quit_now() { ::_exit(1); }

/// A missing record is told and the settings are still read; settings that cannot be read go to
/// the error dialog, and "예" goes on with the record's values.
void read_configuration(Session& s, forms::Kit& kit) {
  kit.gate().run([&] {
    auto read = model::read_config(s.work, s.role);
    s.config = read.config;
    if (read.record_missing)
      forms::tell_ok(forms::active_window(), " 환경 화일 열기 실패 ", "", host::Icon::none);
    if (read.settings_failure) throw *read.settings_failure;
  });
}

/// The error dialog asks with an exclamation mark at the station, a question mark at the office.
host::Icon error_icon(model::Role role) {
  return role == model::Role::station ? host::Icon::exclamation : host::Icon::question;
}

/// One cycle; returns true when another is to follow.
bool run_cycle(QApplication& app, const ProgramSpec& spec, const fs::path& work, int& code) {
  Session session(spec.role, work);
  forms::Kit kit(spec.program, quit_now, error_icon(spec.role));
  kit.file_names = [&session](const std::string& text) { return session.drives.plant_names(text); };
  MainWindow window;
  window.setWindowTitle("기초 자료 정리중");
  window.show();
  read_configuration(session, kit);
  if (!spec.marker.empty()) std::ofstream(work / spec.marker, std::ios::trunc);
  session.pick.look_code.clear();
  if (spec.before_main_form && !spec.before_main_form(kit, session, window)) return false;
  window.setWindowTitle(spec.running_caption);
  forms::Form* form = nullptr;
  kit.gate().run([&] { form = spec.main_form(kit, session, window); });
  if (!form) return false;
  code = app.exec();
  window.allow_close();
  delete form;
  session.ws.close_all();
  if (!spec.marker.empty()) fs::remove(work / spec.marker);
  if (session.pick.look_code.empty() || !spec.maintenance_step) {
    if (spec.at_end) kit.gate().run([&] { spec.at_end(kit, session); });
    return false;
  }
  window.setWindowTitle("Program Edit.");
  kit.gate().run([&] { spec.maintenance_step(kit, session); });
  return true;
}

}  // namespace

int run_program(QApplication& app, const ProgramSpec& spec, const fs::path& work) {
  int code = 0;
  while (run_cycle(app, spec, work, code)) {
  }
  return code;
}

}  // namespace common
