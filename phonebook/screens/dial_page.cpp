/*
 * Builds the dial pad beside the speed-dial groups and sends numbers from both to Hub::dial_text.
 * The display's text and party_ belong together: a call from a group sets both, a pad key or Clear
 * drops the party, and the call button sends whatever the two hold. One combo box floats over the
 * title of whichever group was right-clicked, and chooser_for_ points to that group from opening
 * until a title is chosen.
 */
#include "phonebook/screens/dial_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "phonebook/rules/book.h"
#include "phonebook/screens/hub.h"
#include "phonebook/screens/speed_dial_group.h"
#include "platform/forms/kit.h"

namespace phonebook {

DialPage::DialPage(Hub& hub, QWidget* parent) : QWidget(parent), hub_(hub) {
  setObjectName("page5");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(10);
  layout->addWidget(build_pad());
  for (int g = 1; g <= speed_dial_groups; ++g) {
    auto* group = new SpeedDialGroup(hub, g);
    group->clicked = [this](const std::string& text, const Party& party) { call(text, party); };
    group->title_right_clicked = [this](SpeedDialGroup& g) { open_chooser(g); };
    groups_[g - 1] = group;
    layout->addWidget(group, 1);
  }
  // A child of the page but in no layout, so place_chooser can lay it over any group's title.
  chooser_ = new QComboBox(this);
  chooser_->setObjectName("CBOGR1");
  chooser_->hide();
  // activated fires only for a user's choice, so the setCurrentIndex calls in open_chooser and
  // choose_title don't come back as choices.
  connect(chooser_, &QComboBox::activated, this, [this](int i) { hub_.run([this, i] { choose_title(i); }); });
}

QWidget* DialPage::build_pad() {
  auto* box = new QGroupBox("다이얼");
  box->setFixedWidth(230);
  auto* grid = new QGridLayout(box);
  grid->setSpacing(6);
  display_ = new QLineEdit;
  display_->setObjectName("txtDisplay");
  display_->setReadOnly(true);
  display_->setMinimumHeight(32);
  display_->setStyleSheet("QLineEdit { font-size: 16px; }");
  grid->addWidget(display_, 0, 0, 1, 3);
  const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
  for (int i = 0; i < 12; ++i) {
    QString key = keys[i];
    // The ampersand makes Alt with the digit a shortcut; * and # get none.
    bool digit = key[0].isDigit();
    auto* b = new QPushButton(digit ? "&" + key : key);
    b->setObjectName(digit ? "cmdDigit" + key : (key == "*" ? "cmdStar" : "cmdHash"));
    b->setMinimumSize(60, 44);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);  // the pad fills the page's height
    connect(b, &QPushButton::clicked, this, [this, key] { hub_.run([this, key] { press(key); }); });
    // Row 0 holds the display: index 9, the star, lands at row 4, column 0, and the zero beside it
    // at column 1.
    grid->addWidget(b, 1 + i / 3, i % 3);
  }
  auto* clear = new QPushButton("Clear");
  clear->setObjectName("cmdClearDisplay");
  clear->setToolTip("초기화");
  auto* dial = new QPushButton("전화걸기");
  dial->setObjectName("cmdCall");
  dial->setMinimumHeight(36);
  clear->setMinimumHeight(36);
  grid->addWidget(clear, 5, 0);
  grid->addWidget(dial, 5, 1, 1, 2);
  connect(clear, &QPushButton::clicked, this, [this] {
    hub_.run([this] {
      display_->clear();
      party_ = {};
    });
  });
  connect(dial, &QPushButton::clicked, this,
          [this] { hub_.run([this] { hub_.dial_text(display_->text().toStdString(), party_); }); });
  return box;
}

void DialPage::press(const QString& key) {
  party_ = {};  // a number changed by hand is nobody's
  display_->setText(display_->text() + key);
}

void DialPage::call(const std::string& text, const Party& party) {
  display_->setText(QString::fromStdString(text));
  party_ = party;
  hub_.dial_text(text, party_);
}

void DialPage::open_chooser(SpeedDialGroup& group) {
  chooser_for_ = &group;
  chooser_->clear();
  for (const auto& r : hub_.book().at(Area::group_names).rows())
    chooser_->addItem(QString::fromStdString(r.get(gr_code::NAME)));
  place_chooser();
  // findText gives -1 for a title that is not in the list, which leaves the box with nothing
  // selected.
  chooser_->setCurrentIndex(chooser_->findText(group.title().text().trimmed()));
  chooser_->show();
  chooser_->raise();
  chooser_->setFocus();
}

void DialPage::place_chooser() {
  QLabel& title = chooser_for_->title();
  // The title lies inside a group, so its corner is turned into page coordinates, the ones the
  // chooser's geometry uses.
  QPoint at = title.mapTo(this, QPoint(0, 0));
  chooser_->setGeometry(at.x(), at.y(), title.width(), title.height());
}

void DialPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (chooser_for_) place_chooser();
}

void DialPage::choose_title(int index) {
  if (chooser_for_ && index >= 0) chooser_for_->set_title(chooser_->itemText(index));
  chooser_->hide();
  chooser_->setCurrentIndex(-1);
  // With no group set, resizeEvent stops placing the chooser.
  chooser_for_ = nullptr;
}

}  // namespace phonebook
