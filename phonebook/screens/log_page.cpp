/*
 * Shows the call log in a grid through a CursorSource that the page owns and the grid only points
 * to. rebind makes that source anew for the log as it is open, and leaves the grid with none when
 * the log is closed. Sorting and deleting change the log first, then refresh the source and the
 * grid in that order, so the grid draws rows already read.
 */
#include "phonebook/screens/log_page.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>

#include "phonebook/rules/book.h"
#include "phonebook/rules/call_log.h"
#include "phonebook/rules/tidy.h"
#include "phonebook/screens/hub.h"
#include "platform/forms/file_choice.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"

namespace phonebook {

LogPage::LogPage(Hub& hub, QWidget* parent) : QWidget(parent), hub_(hub) {
  setObjectName("page3");
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  grid_ = new forms::Grid(hub.kit().gate());
  grid_->setObjectName("grdLog");
  grid_->horizontalHeader()->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->verticalHeader()->setDefaultSectionSize(24);
  std::vector<forms::Column> columns{
      {.caption = "성  명", .field = "NAME", .width = 120},
      {.caption = "상  호", .field = "COMPANY", .width = 190},
      {.caption = "상대전화", .field = "OTHERTEL", .width = 170},
      {.caption = "나의전화", .field = "MYTEL", .width = 140},
      {.caption = "VMS", .field = "VMS", .width = 44, .check = true},
      {.caption = "통화일시", .field = "NALJA", .width = 160, .editable = false},
  };
  for (int c : {0, 1, 2, 5}) columns[c].on_header_click = [this, c] { sort_by(c); };
  grid_->set_columns(std::move(columns));
  layout->addWidget(grid_, 0, 0, 1, 4);
  struct Def {
    const char *caption, *name;
    void (LogPage::*act)();
  } defs[] = {{"자료삭제", "cmdDel", &LogPage::delete_record},
              {"자료정리", "cmdPack", &LogPage::tidy},
              {"전화걸기", "cmdCall", &LogPage::call_back}};
  int column = 1;
  for (const auto& d : defs) {
    auto* b = new QPushButton(d.caption);
    b->setObjectName(d.name);
    b->setMinimumSize(100, 32);
    auto act = d.act;
    connect(b, &QPushButton::clicked, this,
            [this, act] { hub_.kit().gate().run([this, act] { (this->*act)(); }); });
    layout->addWidget(b, 1, column++);
  }
  layout->setColumnStretch(0, 1);
  rebind();
}

// Defined here, where CursorSource is a complete type, as unique_ptr needs it to delete one.
LogPage::~LogPage() = default;

void LogPage::rebind() {
  // The grid lets go of the source before it is destroyed, or it would keep a dangling pointer.
  grid_->set_source(nullptr);
  source_.reset();
  if (!hub_.book().is_open(Area::log)) return;
  source_ = std::make_unique<forms::CursorSource>(hub_.book().at(Area::log));
  grid_->set_source(source_.get());
  grid_->refresh();
}

void LogPage::sort_by(int column) {
  store::Cursor& log = hub_.book().at(Area::log);
  // Remembered by record number because the new order moves the rows; 0 means there is no current
  // row to return to.
  store::RecNo at = grid_->current_recno();
  // Indexed by grid column: 통화일시 is 5 and takes nalja(); 3 and 4 are blank because their headers
  // get no click handler.
  store::KeyFn keys[] = {log_order::name(), log_order::company(), log_order::other_tel(), {}, {},
                         log_order::nalja()};
  log.set_order(keys[column]);
  source_->refresh();
  grid_->refresh();
  if (at) grid_->go(at, column);
}

void LogPage::delete_record() {
  store::RecNo at = grid_->current_recno();
  if (!at) return;
  source_->set_deleted(at, true);
  source_->refresh();
  grid_->refresh();
  grid_->setFocus();
}

void LogPage::tidy() {
  // The grid holds no source on the log while tidy_log works; rebind then takes up the log as it
  // is open afterwards.
  grid_->set_source(nullptr);
  source_.reset();
  tidy_log(hub_.book(), [this] {
    return forms::choose_file_to_open(this, "열기", {}, "DBF (*.dbf *.DBF)").toStdString();
  });
  rebind();
}

void LogPage::call_back() {
  auto row = grid_->current_row();
  if (!row) return;
  // Qualified, since the plain name would find this member function instead of the free one.
  hub_.dial(phonebook::call_back(*row));
}

}  // namespace phonebook
