// Random keys and clicks, as a careless hand gives them, to whatever window of this program is on
// top: a dialog, a form opened over another, or the form under test. Each input comes from a
// timer of its own, so input keeps coming while a dialog or a waiting form runs its own loop.
// The run is seeded: KESTAL_MONKEY_SEED sets the seed, and the run prints the one it used.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace monkey {

/// The seed of a run: KESTAL_MONKEY_SEED when set, else `fallback`; printed either way.
unsigned seed(unsigned fallback);

class Monkey {
 public:
  /// `reopen` gives the form under test, first and again whenever the keys closed it; `busy`
  /// says whether a handler runs; `base` is the window the form was opened over, which gets no
  /// input.
  Monkey(unsigned seed, std::function<QWidget*()> reopen, std::function<bool()> busy,
         QWidget* base = nullptr);

  /// Gives `count` inputs, then closes every window the run left over `home` (by Esc, then by
  /// closing it) and returns. False when windows would not close: they are in `stuck`.
  bool run(int count);

  QWidget* home() const { return home_; }
  std::vector<std::string> stuck;  ///< titles of windows that stayed open
  std::vector<std::string> boxes;  ///< texts of the message boxes seen
  std::set<std::string> windows;   ///< titles of the windows that got input
  int reopened = 0;

 private:
  void step();
  QWidget* target();
  void key(QWidget* window);
  void click(QWidget* window);
  void note_box(QWidget* window);
  void wind_down();
  bool is_home(const QWidget* w) const;

  QObject context_;  ///< the timers end with the run
  std::mt19937 rng_;
  std::function<QWidget*()> reopen_;
  std::function<bool()> busy_;
  QPointer<QWidget> home_;
  QWidget* base_;
  int left_ = 0, winding_ = 0;
  bool done_ = false;
  std::vector<const QWidget*> noted_;
};

}  // namespace monkey
