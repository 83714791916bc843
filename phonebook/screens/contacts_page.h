// Page 1 "전체자료": the contacts list, the current contact's details, the call buttons and the
// buttons that move through the names by their first consonant.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "phonebook/rules/dial_request.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace forms {
class BoundBox;
class Grid;
}  // namespace forms

namespace phonebook {

class ContactsSource;
class Hub;
class MemoBox;

class ContactsPage : public QWidget {
 public:
  ContactsPage(Hub& hub, QWidget* parent = nullptr);
  ~ContactsPage() override;

  forms::Grid& grid() { return *grid_; }
  /// Reads the contacts afresh and shows the current one.
  void redraw();
  /// "전체자료보기" may be used while a search result is shown.
  void set_filter_shown(bool shown);
  /// The call buttons, hidden while a number is dialled.
  void show_call_buttons(bool shown);
  void enable_redial() { set_redial(true); }
  /// The call-back numbers afresh, on the current one.
  void reload_callbacks();

  std::function<void()> redial;

 protected:
  /// The rows are read before the grid takes the focus: the search, the seeks and the speed-dial
  /// lookups may have moved the contacts while the page was hidden.
  void showEvent(QShowEvent* event) override;

 private:
  void build_list();
  void build_details(QWidget* box);
  QWidget* build_calls();
  QWidget* build_seeks();
  void arrive();
  void show_details();
  void sort_by(int column);
  /// The column of the contacts' order shows red and bold over yellow cells.
  void mark_sort();
  void copy_contact();
  void seek(const QString& text, bool by_name);
  void show_all();
  Party party();
  void call(int kind);
  void set_redial(bool enabled);

  Hub& hub_;
  std::unique_ptr<ContactsSource> source_;
  forms::Grid* grid_ = nullptr;
  std::vector<forms::BoundBox*> boxes_;
  MemoBox* comment_ = nullptr;
  QCheckBox* voice_mail_ = nullptr;
  QComboBox* callbacks_ = nullptr;
  QWidget* call_buttons_ = nullptr;
  QPushButton* pager_ = nullptr;
  QPushButton* redial_ = nullptr;
  QPushButton* show_all_ = nullptr;
};

}  // namespace phonebook
