/*
 * Shows the stored settings in groups of controls and writes a field back as its control is used.
 * The builders read the record through setting(), which copes with a closed table, and set their
 * radio buttons before connecting them. Colour and picture are written first and then read back
 * for the preview. The choice between local and long-distance lines is not stored: it stays in
 * kind_, where the form asks for it when an outside digit is needed. With the settings table
 * closed the groups are still built, but disabled, so the handlers may take an open record for
 * granted.
 */
#include "phonebook/screens/settings_page.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "phonebook/rules/book.h"
#include "phonebook/screens/bell.h"
#include "phonebook/screens/hub.h"
#include "platform/forms/bound_box.h"
#include "platform/forms/file_choice.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"

namespace phonebook {
namespace c = qmxconf;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

/// A setting as stored; empty while the settings table is closed.
template <class T>
T setting(Hub& hub, const store::Field<T>& field) {
  std::optional<store::Row> s = hub.book().settings_if_open();
  // The fallback is 0 for a number and an empty string for a path; 0 matches no radio button, as
  // their ids start at 1.
  return s ? s->get(field) : T{};
}

// Makes one exclusive group with ids 1, 2, 3 and so on in caption order. Pages store these ids in
// the record, so reordering the captions would change the meaning of values already stored.
QButtonGroup* radios(QWidget* owner, QLayout* into, const QStringList& captions, const char* name) {
  auto* group = new QButtonGroup(owner);
  group->setObjectName(name);
  int id = 0;
  for (const auto& caption : captions) {
    auto* b = new QRadioButton(caption);
    // The id is raised here, before addButton() uses it, so name and id agree: the first tone
    // button is TONEOPTGRP_1 with id 1.
    b->setObjectName(QString("%1_%2").arg(name).arg(++id));
    group->addButton(b, id);
    into->addWidget(b);
  }
  return group;
}

}  // namespace

SettingsPage::SettingsPage(Hub& hub, QWidget* parent) : QWidget(parent), hub_(hub) {
  setObjectName("page2");
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(12);
  layout->addWidget(build_background(), 0, 0);
  layout->addWidget(build_lines(), 0, 1);
  layout->addWidget(build_choice("소리 조절 :", "TONEOPTGRP", {"크게", "중간", "작게", "MUTE"}, c::TONE), 1,
                    0);
  layout->addWidget(
      build_choice("통신 포트 :", "PORTNOOPTGRP", {"COM1", "COM2", "COM3", "COM4", "COM5"}, c::PORTNO), 1, 1);
  layout->addWidget(build_sounds(), 2, 0, 1, 2);
  layout->setRowStretch(3, 1);
  // This comes last because findChildren() sees only boxes that are already in place. Disabling a
  // group box disables all it holds.
  if (!hub_.book().is_open(Area::settings))  // nothing to show and nowhere to keep a change
    for (auto* box : findChildren<QGroupBox*>()) box->setEnabled(false);
}

QWidget* SettingsPage::build_background() {
  auto* box = new QGroupBox("화면 배색 :");
  auto* layout = new QGridLayout(box);
  auto* options = new QVBoxLayout;
  QButtonGroup* group = radios(this, options, {"배경색", "배경그림"}, "BACKOPTGRP");
  layout->addLayout(options, 0, 0, 2, 1);
  swatch_ = new QPushButton;
  swatch_->setObjectName("shpbackcolor");
  swatch_->setFixedSize(90, 40);
  layout->addWidget(swatch_, 0, 1);
  picture_ = new QPushButton;
  picture_->setObjectName("imgback");
  picture_->setFixedSize(120, 80);
  // Set before show_picture(), which scales the picture to this icon size; 116 by 76 leaves two
  // pixels on each side of the button.
  picture_->setIconSize(QSize(116, 76));
  layout->addWidget(picture_, 0, 2, 2, 1);
  // Whatever is not 2 counts as plain colour, including the 0 that setting() gives for a closed
  // table.
  int kind = setting(hub_, c::BACK) == 2 ? 2 : 1;
  if (hub_.book().is_open(Area::settings)) group->button(kind)->setChecked(true);
  // The three calls below use swatch_ and picture_, so both buttons must exist by now.
  set_background_kind(kind);
  show_colour();
  show_picture();
  // idClicked comes from the user's click and not from setChecked(), so building the page writes
  // nothing to the record.
  connect(group, &QButtonGroup::idClicked, this, [this](int id) {
    hub_.run([this, id] {
      hub_.book().update_settings([&](store::Row& r) { r[c::BACK] = id; });
      set_background_kind(id);
    });
  });
  connect(swatch_, &QPushButton::clicked, this, [this] { hub_.run([this] { choose_colour(); }); });
  connect(picture_, &QPushButton::clicked, this, [this] { hub_.run([this] { choose_picture(); }); });
  return box;
}

QWidget* SettingsPage::build_lines() {
  auto* box = new QGroupBox("외부 회선을 사용할 때 처음 누를 번호 :");
  auto* layout = new QGridLayout(box);
  auto* options = new QHBoxLayout;
  QButtonGroup* group = radios(this, options, {"시내 통화", "시외 통화"}, "LINEOPTGRP");
  layout->addLayout(options, 0, 0, 1, 2);
  hub_.book().settings_if_open();  // the boxes stand on the one record
  store::Area settings = hub_.book().area(Area::settings);
  line1_ = new forms::BoundBox(hub_.form(), settings, "LINE1");
  line1_->setObjectName("txtLine1");
  line2_ = new forms::BoundBox(hub_.form(), settings, "LINE2");
  line2_->setObjectName("txtLine2");
  for (auto* b : {line1_, line2_}) {
    b->setFixedWidth(40);
    b->setStyleSheet("QLineEdit:disabled { background: #e4e8ec; }");  // the other line kind's digit
  }
  layout->addWidget(line1_, 1, 0);
  layout->addWidget(line2_, 1, 1);
  // setChecked() does not raise idClicked, so the line kind is set by hand on the next line to
  // match the button. Each new page starts on local calls.
  group->button(1)->setChecked(true);
  set_line_kind(LineKind::local);
  connect(group, &QButtonGroup::idClicked, this, [this](int id) {
    hub_.run([this, id] { set_line_kind(id == 1 ? LineKind::local : LineKind::long_distance); });
  });
  return box;
}

// Ties a row of radio buttons to a number field: the stored value is the button's id, so port 3
// checks COM3 and a click on COM3 stores 3.
QWidget* SettingsPage::build_choice(const char* title, const char* name, const QStringList& captions,
                                    const store::Field<int>& field) {
  auto* box = new QGroupBox(title);
  auto* layout = new QHBoxLayout(box);
  QButtonGroup* group = radios(this, layout, captions, name);
  layout->addStretch(1);
  // A value without a button, such as 0, yields null here and leaves the group unchecked.
  if (auto* b = group->button(setting(hub_, field))) b->setChecked(true);
  // The field is captured by value, so the handler does not depend on the caller's reference.
  connect(group, &QButtonGroup::idClicked, this, [this, field](int id) {
    hub_.run([this, field, id] { hub_.book().update_settings([&](store::Row& r) { r[field] = id; }); });
  });
  return box;
}

QWidget* SettingsPage::build_sounds() {
  auto* box = new QGroupBox("소리 설정 :");
  auto* layout = new QGridLayout(box);
  struct Row {
    const char* caption;
    const char* name;
    const store::Field<std::string>& field;
  } rows[] = {{"기        본", "txtwav1", c::DEFWAV},
              {"프로그램시작", "txtwav2", c::STARTWAV},
              {"프로그램종료", "txtwav3", c::ENDWAV},
              {"페   이   지", "txtwav4", c::PAGEWAV}};
  int at = 0;
  for (const auto& row : rows) {
    auto* path = new QLineEdit(q(setting(hub_, row.field)));
    path->setObjectName(row.name);
    path->setReadOnly(true);
    auto* open = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), "");
    open->setObjectName(QString(row.name) + "Open");
    open->setToolTip("열기");
    auto* play = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), "");
    play->setObjectName(QString(row.name) + "Play");
    play->setToolTip("듣기");
    layout->addWidget(new QLabel(row.caption), at, 0);
    layout->addWidget(path, at, 1);
    layout->addWidget(open, at, 2);
    layout->addWidget(play, at, 3);
    // The reference names the field in qmxconf, not an element of the local rows array, so the
    // handlers can keep it after this function returns.
    const store::Field<std::string>& field = row.field;
    connect(open, &QPushButton::clicked, this, [this, path, &field] {
      hub_.run([this, path, &field] {
        // The dialog opens in the folder of the present sound: for sounds/a.wav that is sounds.
        QString folder = QFileInfo(hub_.host_file(path->text().toStdString())).path();
        QString file = forms::choose_file_to_open(this, "열기", folder, "WAV (*.wav *.WAV)");
        // A cancelled dialog returns an empty name, and both the box and the record stay as they
        // were.
        if (file.isEmpty()) return;
        path->setText(file);
        hub_.book().update_settings([&](store::Row& r) { r[field] = file.toStdString(); });
      });
    });
    connect(play, &QPushButton::clicked, this, [this, path] {
      // The path is read from the box at each click, so a file just chosen is the one heard.
      hub_.run([this, path] { hub_.bell().ring(hub_.host_file(path->text().toStdString())); });
    });
    ++at;
  }
  layout->setColumnStretch(1, 1);
  return box;
}

// Only the control of the kind in force can be used: the swatch for 1, the picture for 2.
void SettingsPage::set_background_kind(int kind) {
  swatch_->setEnabled(kind == 1);
  picture_->setEnabled(kind == 2);
}

// Keeps kind_ and the two boxes in step, so the digit that can be edited is the one for the chosen
// kind of line.
void SettingsPage::set_line_kind(LineKind kind) {
  kind_ = kind;
  line1_->setEnabled(kind == LineKind::local);
  line2_->setEnabled(kind == LineKind::long_distance);
}

void SettingsPage::show_colour() {
  auto rgb = colour_of(setting(hub_, c::BACKCOLOR));
  // White stands in when the stored text yields no colour, and also while the table is closed.
  QColor colour = rgb ? QColor(rgb->red, rgb->green, rgb->blue) : QColor(Qt::white);
  swatch_->setStyleSheet(
      QString("QPushButton { background: %1; border: 1px solid #607080; }").arg(colour.name()));
}

void SettingsPage::show_picture() {
  QPixmap p(hub_.host_file(setting(hub_, c::BACKIMAGE)));
  // A picture that cannot be loaded gives a blank button. Others are stretched to fill the icon,
  // whatever their proportions.
  picture_->setIcon(p.isNull() ? QIcon() : QIcon(p.scaled(picture_->iconSize(), Qt::IgnoreAspectRatio)));
}

void SettingsPage::choose_colour() {
  // Read from the record directly, without setting()'s fallback: the swatch cannot be clicked
  // while the table is closed.
  auto rgb = colour_of(hub_.book().settings().get(c::BACKCOLOR));
  QColor now = rgb ? QColor(rgb->red, rgb->green, rgb->blue) : QColor(Qt::white);
  QColor chosen = QColorDialog::getColor(now, this);
  // Cancelling the dialog gives an invalid colour, and nothing is written.
  if (!chosen.isValid()) return;
  std::string digits = digits_of({chosen.red(), chosen.green(), chosen.blue()});
  // Stored before the swatch is redrawn, because show_colour() takes the colour from the record.
  hub_.book().update_settings([&](store::Row& r) { r[c::BACKCOLOR] = digits; });
  show_colour();
}

void SettingsPage::choose_picture() {
  QString file = forms::choose_file_to_open(this, "열기", {}, "BMP (*.bmp *.BMP)");
  if (file.isEmpty()) return;
  // The record must be written first, as show_picture() reads the path from there.
  hub_.book().update_settings([&](store::Row& r) { r[c::BACKIMAGE] = file.toStdString(); });
  show_picture();
}

}  // namespace phonebook
