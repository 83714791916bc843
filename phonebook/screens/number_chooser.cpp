/*
 * Offers the parts of a telephone text in a list and hands the picked one on through chosen. offer
 * fills the list and keeps the party, which choose joins to the cleaned number. The user's clicks
 * go through run, and do nothing while it is unset.
 */
#include "phonebook/screens/number_chooser.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "phonebook/rules/dial_strings.h"

namespace phonebook {

NumberChooser::NumberChooser(QWidget* parent) : QFrame(parent) {
  setObjectName("cntTelNo");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("전화번호선택");
  title->setStyleSheet("QLabel { font-weight: bold; color: #14406e; }");
  layout->addWidget(title);
  layout->addWidget(new QLabel("원하시는 번호를 선택 하세요"));
  list_ = new QListWidget;
  list_->setObjectName("lstTel");
  list_->setContextMenuPolicy(Qt::NoContextMenu);  // the chooser's own right-click closes it
  layout->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  auto* pick = new QPushButton("전화번호선택");
  pick->setObjectName("cmdChoose");
  auto* cancel = new QPushButton("전화걸기취소");
  cancel->setObjectName("cmdCancelChoose");
  buttons->addWidget(pick);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // Tests run at the click, not at construction, when it is still empty.
  auto guarded = [this](const std::function<void()>& f) {
    return [this, f] {
      if (run) run(f);
    };
  };
  connect(pick, &QPushButton::clicked, this, guarded([this] { choose(); }));
  connect(list_, &QListWidget::itemDoubleClicked, this, guarded([this] { choose(); }));
  connect(cancel, &QPushButton::clicked, this, guarded([this] { close_chooser(); }));
  hide();
}

void NumberChooser::offer(const std::string& text, const Party& party) {
  party_ = party;
  list_->clear();
  for (const auto& part : split_numbers(text)) list_->addItem(QString::fromStdString(part));
  // Selects the first number; an empty list has no current item, and choose then does nothing.
  list_->setCurrentRow(0);
  show();
  raise();
  list_->setFocus();
}

void NumberChooser::close_chooser() {
  lower();
  hide();
}

void NumberChooser::contextMenuEvent(QContextMenuEvent* event) {
  // Accepted so that the right-click isn't passed on to the parent widget.
  event->accept();
  if (run) run([this] { close_chooser(); });
}

void NumberChooser::choose() {
  QListWidgetItem* item = list_->currentItem();
  if (!item) return;
  // Closing only hides the list, so item is still valid below; the chooser is out of the way
  // before chosen runs.
  close_chooser();
  if (chosen) chosen({.number = clean_entry(item->text().toStdString()), .party = party_});
}

}  // namespace phonebook
