// The status screen's timers: whether the station runs, every 2 seconds, and the queues, totals
// and trucks read afresh every 30 seconds. When the share goes away the screen keeps what it
// read last and says so in red, without a dialog at every tick; when the share is back the
// tables are opened again and the screen goes on.
#include <QLineEdit>
#include <filesystem>

#include "common/rules/session.h"
#include "common/screens/schedule_grid.h"
#include "common/screens/theme.h"
#include "common/screens/trucks_panel.h"
#include "office/rules/share.h"
#include "office/screens/kuvo_form.h"
#include "office/screens/queue_view.h"
#include "platform/text/failure.h"

namespace office {
namespace {
const char* const share_gone = "출하관리 씨스템이 꺼졌슴.( 또는 연결이상)";
}  // namespace

WatchSight KuvoForm::look_at_share() const {
  auto there = [this](const std::string& plant_path) {
    try {
      return std::filesystem::exists(session_.drives.host(plant_path));
    } catch (const std::exception&) {
      return false;  // a drive that is gone holds nothing
    }
  };
  const auto& c = session_.config;
  return {.marker = there(share_prefix(c) + "DISPO\\CHUL.$$$"),
          .share_root = there(c.sha_d + "\\ws1.bat"),
          .local = c.sha_d == "C:"};
}

/// Whether the station's folder answers: while it does not, nothing is read through the share.
bool KuvoForm::station_reachable() const {
  try {
    return std::filesystem::is_directory(session_.drives.host(share_prefix(session_.config) + "DISPO"));
  } catch (const std::exception&) {
    return false;
  }
}

void KuvoForm::watch_tick() {
  WatchSight sight = look_at_share();
  if (!station_reachable()) {
    share_lost_ = true;
  } else if (share_lost_ && open_tables(true)) {
    share_lost_ = false;
    rebind_all();
  }
  WatchTick t = watch_.tick(sight);
  if (t.refresh_now) refresh();
  if (share_lost_) {
    set_message(share_gone, false);
  } else {
    set_message(QString::fromStdString(t.message), t.running);
  }
  banner_supplier_ = !banner_supplier_;
  banner_->setText(banner_supplier_ ? supplier_line() : QString::fromStdString(session_.config.nname_tel));
}

QString KuvoForm::supplier_line() const {
  auto tel = session_.site.texts.find("supplier_tel");
  return QString::fromStdString("바온 기술   ☏ " +
                                (tel == session_.site.texts.end() ? std::string() : tel->second));
}

void KuvoForm::refresh() {
  if (share_lost_) return;
  try {
    queues_[0]->grid().refresh();
    if (session_.config.two_plants()) queues_[1]->grid().refresh();
    if (modes_.editing || other_screen_) {
      // The totals and trucks wait, but the orders show what the station has shipped meanwhile.
      schedule_->grid().refresh();
      message(message_->text() + " --- 예정 작업중--- ");
      return;
    }
    message(message_->text() + "!!! ");
    tot_yejung();
    paint_message(true);  // the station's tables answered
    trucks_->rebuild({});
    if (watch_.take_rebind()) {
      schedule_->lay_out();  // the station is back: its rows as they are now, typing kept
      return;
    }
    schedule_->grid().refresh();
  } catch (const std::exception&) {
    lose_share();
  }
}

void KuvoForm::set_message(const QString& text, bool running) {
  message_->setText(text);
  paint_message(running);
}

void KuvoForm::paint_message(bool running) {
  QColor c = running ? theme::station_running : theme::station_stopped;
  message_->setStyleSheet(QString("QLineEdit { color: %1; }").arg(c.name()));
}

void KuvoForm::lose_share() {
  share_lost_ = true;
  set_message(share_gone, false);
}

void KuvoForm::rebind_all() {
  schedule_->rebind();
  for (auto* q : queues_) q->rebind();
  trucks_->rebuild({});
  tot_yejung();
}

}  // namespace office
