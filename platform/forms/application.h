// The programs' application object. Qt hands out every event through notify(); a failure that
// no gate caught on its way out of a handler (a paint, a model's data, a timer of Qt's own) would
// end the program through std::terminate. It is caught here and shown in the error dialog once
// the event is over, and the program goes on.
#pragma once

#include <QApplication>

namespace forms {

class Gate;

class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv) : QApplication(answers_in_step(argc), argv) {}
  bool notify(QObject* receiver, QEvent* event) override;

  /// The gate whose error dialog tells what was caught: the running cycle's kit sets it.
  void set_gate(Gate* gate) { gate_ = gate; }
  Gate* gate() const { return gate_; }

 private:
  /// Has the input methods answer each key before the program reads on, so that their answers
  /// are in hand when a click that followed the key is handled. Returns `argc`.
  static int& answers_in_step(int& argc);

  Gate* gate_ = nullptr;
};

}  // namespace forms
