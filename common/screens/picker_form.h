// One master-data picker: a chooser (select mode) and an editor (manage mode) of one master
// table, shaped by its row of the pickers' table. It works on the table's own work area, marks
// the record a choice takes in the pick request, and writes the choice where the request and
// the issue flags say.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "common/screens/picker_kinds.h"
#include "common/screens/pickers.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"

class QLabel;
class QPushButton;

namespace forms {
class Box;
}

namespace common {

class MainForm;
class Session;

class PickerForm : public forms::Form {
 public:
  /// What a choice reaches outside the picker.
  struct Links {
    Session& session;
    MainForm& dispo;
    forms::Form* form_chk;  ///< the calling form, owner of the boxes a choice fills; may be none
    TruckTarget trucks;     ///< the station's selected queue slot
    TruckReturn returned;   ///< gets the truck picker's value once it has closed
  };

  PickerForm(forms::Kit& kit, const PickerKind& kind, Links links);
  ~PickerForm() override;

  /// The opening steps: find the record, set the mode, write the flag file, take the focus.
  void start();
  forms::Grid& grid() { return *grid_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  QWidget* search_row();
  forms::Box* search_box(const SearchBox& box, const char* object_name);
  std::vector<forms::Column> columns();
  /// The field whose order the header of `column` gives; empty for none.
  const char* order_of(int column) const;
  void set_mode(bool manage);
  void paint();
  void paint_headers();
  void mark_current();
  void place(store::RecNo recno);
  store::RecNo opening_record();

  // picker_keys.cpp
  bool on_key(int column, forms::Key key);
  void append_blank(int column);
  void delete_record();
  bool number_code();
  void check_code();
  void left_mix_place();
  void toggle_deleted_shown();

  // picker_search.cpp
  void search(const SearchBox& box, const QString& text);
  void sort_by(const char* field);

  // picker_choose.cpp
  void choose();
  void cement_click();
  void put_into_boxes(const std::vector<Assign>& boxes);
  void on_esc();
  void clean_up();

  store::Cursor& cursor();
  store::Table& table() { return cursor().table(); }
  std::filesystem::path flag_path() const;

  const PickerKind& kind_;
  Links links_;
  std::unique_ptr<forms::CursorSource> source_;
  forms::Grid* grid_ = nullptr;
  QLabel* title_ = nullptr;
  forms::Box* code_box_ = nullptr;
  forms::Box* name_box_ = nullptr;
  QPushButton* choice_ = nullptr;
  store::RecNo entered_ = 0;  ///< the record whose cell the cursor entered last
  std::string order_field_;   ///< the field whose order the table is in, as far as this picker set it
  std::string returns_;       ///< the truck picker's value
};

}  // namespace common
