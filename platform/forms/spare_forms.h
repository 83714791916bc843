// Small pieces both programs carry though no screen opens them: a toolbar of a few controls, a
// blank form captioned for ticket management, and an empty always-on-top form.
#pragma once

class QDialog;
class QToolBar;
class QWidget;

namespace forms {

class Form;
class Kit;

/// "Toolbar1": two buttons without captions, a text box, the check button "Check1" and a combo
/// box; nothing is connected to them.
QToolBar* make_toolbar(QWidget* parent = nullptr);

/// The form "송장관리", captioned "레미콘 송장관리", with no controls.
Form* make_ticket_management_form(Kit& kit);

/// "form1": modal, always on top, movable, without caption or control box, hidden, holding one
/// hidden label "Label1".
QDialog* make_empty_form(QWidget* parent = nullptr);

}  // namespace forms
