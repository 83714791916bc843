#include "platform/forms/application.h"

#include <QTimer>
#include <cstdio>
#include <optional>

#include "platform/forms/gate.h"
#include "platform/text/failure.h"

namespace forms {

int& Application::answers_in_step(int& argc) {
  // Read by the input methods' Qt plugins when the application object loads them.
  qputenv("FCITX_QT_USE_SYNC", "1");
  qputenv("IBUS_ENABLE_SYNC_MODE", "1");
  return argc;
}

bool Application::notify(QObject* receiver, QEvent* event) {
  std::optional<text::Failure> caught;
  try {
    return QApplication::notify(receiver, event);
  } catch (const text::Failure& f) {
    caught = f;
  } catch (const std::exception& e) {
    caught = text::Failure(text::Fault::program, e.what());
  }
  QTimer::singleShot(0, this, [this, f = *caught] {
    if (gate_) return gate_->run({.screen = {}, .action = "화면 처리"}, [&f] { throw f; });
    std::fprintf(stderr, "%s\n", f.what());  // no kit yet or any more: nothing to show it on
  });
  return true;
}

}  // namespace forms
