#include "common/screens/picker_form.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "common/rules/lookup.h"
#include "common/rules/picker_upkeep.h"
#include "common/rules/session.h"
#include "common/screens/theme.h"
#include "platform/forms/box.h"
#include "platform/forms/kit.h"

namespace common {
using forms::Key;

PickerForm::PickerForm(forms::Kit& kit, const PickerKind& kind, Links links)
    : forms::Form(kit, kind.name), kind_(kind), links_(std::move(links)) {
  setAttribute(Qt::WA_DeleteOnClose);
  Qt::WindowFlags flags =
      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;
  if (kind.maximisable) flags |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);
  if (kind.modal) setWindowModality(Qt::ApplicationModal);
  setWindowTitle(kind.caption);
  source_ = std::make_unique<forms::CursorSource>(cursor());
  build();
  on_close = [this] { clean_up(); };
}

PickerForm::~PickerForm() = default;

store::Cursor& PickerForm::cursor() { return links_.session.at(kind_.area); }

std::filesystem::path PickerForm::flag_path() const {
  return *kind_.flag_file ? links_.session.work / kind_.flag_file : std::filesystem::path();
}

void PickerForm::build() {
  title_ = new QLabel(this);
  title_->setObjectName("Label1");
  title_->setAlignment(Qt::AlignCenter);
  QFont big = title_->font();
  big.setPixelSize(16);
  big.setBold(true);
  title_->setFont(big);
  title_->installEventFilter(this);
  grid_ = new forms::Grid(kit().gate(), this);
  grid_->setObjectName("Grid1");
  grid_->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
  grid_->verticalHeader()->setDefaultSectionSize(22);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->set_columns(columns());
  grid_->spread_room(true);  // the names take the room of a wider form
  grid_->set_source(source_.get());
  grid_->set_row_colours({.background =
                              [this](const store::Row& r) {
                                if (links_.session.pick.isediting) return QColor();
                                bool marked = r.recno() == links_.session.pick.*kind_.marked;
                                return marked ? theme::marked_row : theme::list_row;
                              },
                          .text = [](const store::Row&) { return theme::list_text; }});
  int width = grid_->verticalHeader()->width() + 2 * grid_->frameWidth() + 20;
  for (const auto& c : kind_.columns) width += c.width;
  grid_->setMinimumWidth(width);
  choice_ = new QPushButton(this);
  choice_->setObjectName("Command1");
  choice_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  choice_->setIconSize({24, 24});
  choice_->setMinimumSize(44, 34);
  choice_->setToolTip(kind_.choice_tooltip);
  connect(choice_, &QPushButton::clicked, this, [this] { kit().gate().run([this] { choose(); }); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  layout->addWidget(title_);
  layout->addWidget(grid_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(search_row(), 1);
  bottom->addWidget(choice_);
  layout->addLayout(bottom);
  resize(width + 12, 460);
}

QWidget* PickerForm::search_row() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto add = [&](const SearchBox& b, const char* name, const char* hint) -> forms::Box* {
    if (!*b.label) return nullptr;
    layout->addWidget(new QLabel(b.label, row));
    forms::Box* box = search_box(b, name);
    layout->addWidget(box);
    if (kind_.master == Master::mixes) layout->addWidget(new QLabel(hint, row));
    return box;
  };
  code_box_ = add(kind_.code_search, "Text1", "(F3)");
  name_box_ = add(kind_.name_search, "Text2", "(F4)");
  layout->addStretch(1);
  return row;
}

forms::Box* PickerForm::search_box(const SearchBox& b, const char* object_name) {
  auto* box = new forms::Box(this);
  box->setObjectName(object_name);
  box->set_format(b.mask, false);
  box->set_value("");
  box->setToolTip(b.tooltip);
  box->setFixedWidth(*b.mask ? 80 : 130);
  // Enter searches in either kind of box and gives the grid the focus, rather than passing it on
  // through the other box, whose own search would put the list in its order.
  connect(box, &forms::Box::key, this, [this, box, &b](QKeyEvent* e) {
    if (forms::key_of(*e) != Key::enter) return;
    e->accept();
    kit().gate().run([this, box, &b] { search(b, box->value()); });
  });
  if (!b.on_enter) on_leave(box, [this, box, &b](Key) { search(b, box->value()); });
  return box;
}

std::vector<forms::Column> PickerForm::columns() {
  const auto& schema = *table().schema();
  std::vector<forms::Column> cols;
  for (int i = 0; i < static_cast<int>(kind_.columns.size()); ++i) {
    const PickerColumn& pc = kind_.columns[i];
    QString field =
        *pc.field ? QString(pc.field) : QString::fromStdString(schema.fields().at(pc.position).name);
    forms::Column c{
        .caption = pc.caption, .field = field, .mask = pc.mask, .width = pc.width, .editable = false};
    c.on_enter = [this, i] {
      mark_current();
      if (!links_.session.pick.isediting && i != 0)  // in select mode only the code cell takes the cursor
        QTimer::singleShot(0, grid_, [this] { grid_->go_column(0); });
    };
    bool passes_keys = !(kind_.master == Master::mixes && i == 5);  // the classification column
    if (passes_keys) c.on_key = [this, i](Key k) { return on_key(i, k); };
    cols.push_back(std::move(c));
  }
  cols[0].on_leave = [this](Key) { check_code(); };
  if (kind_.master == Master::mixes)
    for (int i : {1, 2, 3}) cols[i].on_leave = [this](Key) { left_mix_place(); };
  if (kind_.master == Master::trucks) cols[0].tooltip = "추가 하려면 오른쪽 마우스를 클릭하세요";
  if (kind_.appends_on_right_click)
    for (auto& c : cols) c.on_right_click = [this] { append_blank(grid_->current_column()); };
  if (kind_.master == Master::cements) cols[0].on_double_click = [this] { cement_click(); };
  for (int i = 0; i < static_cast<int>(cols.size()); ++i)
    if (*order_of(i)) cols[i].on_header_click = [this, i] { sort_by(order_of(i)); };
  return cols;
}

const char* PickerForm::order_of(int column) const {
  if (column == 0) return kind_.code_field;
  if (kind_.master == Master::mixes) return column <= 3 ? kind_.second_order : "";
  return column == 1 ? kind_.second_order : "";
}

void PickerForm::set_mode(bool manage) {
  links_.session.pick.isediting = manage;
  title_->setText(manage ? kind_.title_manage : kind_.title_select);
  paint();
}

void PickerForm::paint() {
  bool manage = links_.session.pick.isediting;
  for (int c = 0; c < grid_->column_count(); ++c) {
    auto& col = grid_->column(c);
    col.editable = manage;
    col.background = manage && c > 0 ? theme::picker_plain : theme::picker_column;
    bool sorted = *order_of(c) && order_field_ == order_of(c);
    col.header_colour = sorted ? theme::sorted_header : theme::list_text;
    if (kind_.header_shows_column) {
      // Once a header ordered the list, the column that does not order it is plain white.
      if (sorted) col.background = theme::sorted_column;
      if (!sorted && !order_field_.empty() && *order_of(c)) col.background = theme::picker_plain;
      col.bold = col.header_bold = sorted;
    }
  }
  grid_->set_cell_colour(manage ? theme::manage_cell : theme::marked_row);
  grid_->horizontalHeader()->viewport()->update();
  grid_->viewport()->update();
}

void PickerForm::mark_current() {
  store::RecNo at = grid_->current_recno();
  entered_ = at;
  if (!at) return;
  links_.session.pick.*kind_.marked = at;
  cursor().go(at);  // callers read the record the picker left current
  grid_->viewport()->update();
}

void PickerForm::place(store::RecNo recno) { grid_->place(recno, 0); }

void PickerForm::start() {
  auto& pick = links_.session.pick;
  links_.session.select(kind_.area);  // a picker works in its table's own area
  if (kind_.shows_deleted) grid_->show_delete_marks(!links_.session.ws.hide_deleted);
  const auto& rows = source_->rows();
  store::RecNo first = rows.empty() ? 0 : rows.front().recno();
  if (kind_.starts_on_mark) {
    store::RecNo& mark = pick.*kind_.marked;
    if (!pick.isediting) mark = std::clamp<store::RecNo>(mark, 1, std::max<store::RecNo>(table().count(), 1));
    place(pick.isediting ? cursor().recno() : mark);
  } else {
    pick.*kind_.marked = first;
    place(first);
  }
  set_mode(pick.isediting);
  picker_opened(links_.session.role, flag_path());
  if (!kind_.starts_on_mark) {
    sort_by(kind_.code_field);
    auto found = first_containing(cursor(), store::Field<std::string>(kind_.code_field),
                                  without_blanks(code_asked(pick.look_code)));
    if (found) place(found->recno());
  }
  if (kind_.focus_name_search && name_box_) {
    name_box_->setFocus(Qt::OtherFocusReason);
  } else {
    grid_->go(grid_->current_recno(), 0);
  }
}

void PickerForm::keyPressEvent(QKeyEvent* e) {
  Key k = forms::key_of(*e);
  if (k == Key::esc) {
    e->accept();
    return kit().gate().run([this] { on_esc(); });
  }
  // With no record the grid has no cell to pass its keys: the mode and the insert key still work.
  if ((k == Key::f2 || k == Key::ins) && grid_->hasFocus() && !grid_->current_recno()) {
    e->accept();
    return kit().gate().run([this, k] { on_key(0, k); });
  }
  forms::Form::keyPressEvent(e);
}

void PickerForm::closeEvent(QCloseEvent* e) {
  forms::Form::closeEvent(e);
  if (links_.returned) kit().gate().run([this] { links_.returned(returns_); });
}

bool PickerForm::eventFilter(QObject* watched, QEvent* e) {
  if (watched == title_ && e->type() == QEvent::MouseButtonDblClick && kind_.shows_deleted) {
    kit().gate().run([this] { toggle_deleted_shown(); });
    return true;
  }
  return forms::Form::eventFilter(watched, e);
}

}  // namespace common
