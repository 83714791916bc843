/*
 * Builds one row of captioned boxes, each bound to a field of the settings record through the
 * form. The table of definitions fixes both the order on screen and the order in boxes_, and later
 * steps rely on that order. Right-clicking the first box and leaving either of the first two call
 * back to the owner, if it has set a handler.
 */
#include "station/screens/settings_panel.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

#include "platform/forms/bound_box.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"

namespace station {

SettingsPanel::SettingsPanel(forms::Form& form, store::Area settings, QWidget* parent) : QWidget(parent) {
  struct Def {
    const char *name, *field, *caption, *mask;
    int width;
  } defs[] = {{"Text7", "배치수1", "1호기M3", "9.99", 40}, {"Text6", "배치수2", "2호기M3", "9.99", 40},
              {"Text9", "air1", "공기량(%)", "9.9", 34},   {"Text10", "air2", "±", "9.9", 34},
              {"Text11", "yum", "염화물", "", 112},        {"Text12", "출하자", "출하자 확인", "", 64},
              {"Text13", "표특", "표특구분", "", 76},      {"Text14", "모래", "모  래", "", 52},
              {"Text15", "비고1", "비    고 1", "", 100}};
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setHorizontalSpacing(4);
  int column = 0;
  for (const auto& d : defs) {
    auto* box = new forms::BoundBox(form, settings, d.field, d.mask, this);
    box->setObjectName(d.name);
    box->setFixedWidth(d.width);
    auto* label = new QLabel(d.caption, this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, 0, column++);
    grid->addWidget(box, 0, column++);
    boxes_.push_back(box);
  }
  // The remark takes what the row has left: the row fits 1020 pixels, and a wider window shows
  // more of the remark.
  boxes_.back()->setMinimumWidth(60);
  // setFixedWidth fixed the minimum and the maximum alike, so both have to be released before the
  // box can stretch.
  boxes_.back()->setMaximumWidth(QWIDGETSIZE_MAX);
  // After nine label and box pairs column is 18, so column - 1 is 17, the remark's own column.
  grid->setColumnStretch(column - 1, 1);
  boxes_[0]->setToolTip("배치당 루베량을 입력 하세요!!");
  boxes_[1]->setToolTip("배치당 루베량을 입력 하세요!!");
  boxes_[0]->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(boxes_[0], &QWidget::customContextMenuRequested, this, [this, &form] {
    if (on_maintenance) form.kit().gate().run(on_maintenance);
  });
  // Indexes 0 and 1 are the two batch boxes; reordering defs would move this handler to other
  // fields.
  for (int i : {0, 1})
    form.on_leave(boxes_[i], [this](forms::Key) {
      if (on_batch_box_left) on_batch_box_left();
    });
}

void SettingsPanel::reload() {
  for (auto* b : boxes_) b->reload();
}

}  // namespace station
