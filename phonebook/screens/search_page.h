// Page 4 "자료찾기/코드관리": the search of the contacts, and the two code lists (my call-back
// numbers, the names of speed-dial groups).
#pragma once

#include <QWidget>
#include <memory>

class QButtonGroup;
class QComboBox;

namespace forms {
class CursorSource;
class Grid;
}  // namespace forms

namespace phonebook {

class Hub;

class SearchPage : public QWidget {
 public:
  SearchPage(Hub& hub, QWidget* parent = nullptr);
  ~SearchPage() override;

  QComboBox& search_box() { return *text_; }
  forms::Grid& codes() { return *codes_; }
  /// The names offered in the search box, read afresh.
  void reload_names();
  /// The page activated: its names afresh, and the focus that came back to the search box moved
  /// to the field choice, so that a result stands until the user enters the box.
  void arrive();

 private:
  QWidget* build_search();
  QWidget* build_codes();
  void search();
  void clear();
  void show_list(int which);
  void add();
  void remove();

  Hub& hub_;
  QButtonGroup* fields_ = nullptr;
  QComboBox* text_ = nullptr;
  QComboBox* list_choice_ = nullptr;
  forms::Grid* codes_ = nullptr;
  std::unique_ptr<forms::CursorSource> source_;
};

}  // namespace phonebook
