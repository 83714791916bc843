/*
 * Builds three small widgets with fixed object names and hands each back unshown, leaving it to
 * the caller to show it and, where no parent is given, to delete it.
 */
#include "platform/forms/spare_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

#include "platform/forms/form.h"

namespace forms {

QToolBar* make_toolbar(QWidget* parent) {
  auto* bar = new QToolBar("Toolbar1", parent);
  bar->setObjectName("mytoolbar1");
  for (const char* name : {"Command1", "Command2"}) {
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    bar->addWidget(b);
  }
  auto* text = new QLineEdit(bar);
  text->setObjectName("Text1");
  bar->addWidget(text);
  // A checkable tool button stands in for a check box, so its state is read with isChecked().
  auto* check = new QToolButton(bar);
  check->setObjectName("Check1");
  check->setText("Check1");
  check->setCheckable(true);
  bar->addWidget(check);
  auto* combo = new QComboBox(bar);
  combo->setObjectName("Combo1");
  bar->addWidget(combo);
  return bar;
}

Form* make_ticket_management_form(Kit& kit) {
  auto* form = new Form(kit, "송장관리");
  form->setWindowTitle("레미콘 송장관리");
  return form;
}

QDialog* make_empty_form(QWidget* parent) {
  auto* form = new QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  form->setObjectName("form1");
  // Modality takes effect when the dialog is next shown, so it is set while the dialog is still
  // hidden.
  form->setModal(true);
  auto* label = new QLabel("Label1", form);
  label->setObjectName("Label1");
  // Hidden explicitly, because Qt shows a child along with its parent unless the child itself was
  // hidden.
  label->hide();
  form->hide();
  return form;
}

}  // namespace forms
