// Page 3 "통화기록": the call log, its deletions and tidy-up, and calling a number back.
#pragma once

#include <QWidget>
#include <memory>

namespace forms {
class CursorSource;
class Grid;
}  // namespace forms

namespace phonebook {

class Hub;

class LogPage : public QWidget {
 public:
  LogPage(Hub& hub, QWidget* parent = nullptr);
  ~LogPage() override;

  forms::Grid& grid() { return *grid_; }
  /// Binds the grid to the log as it is open now, and reads it afresh.
  void rebind();

 private:
  void sort_by(int column);
  void delete_record();
  void tidy();
  void call_back();

  Hub& hub_;
  forms::Grid* grid_ = nullptr;
  std::unique_ptr<forms::CursorSource> source_;
};

}  // namespace phonebook
