/*
 * Connects to the station's share at the start and lets go of it at the end, showing progress in
 * the window title; s.station is set only after the share is reached.
 */
#include "office/screens/start.h"

#include "common/rules/session.h"
#include "common/screens/program.h"
#include "office/rules/share.h"
#include "platform/forms/kit.h"

namespace office {

bool reach_station(forms::Kit& kit, common::Session& s, common::MainWindow& window) {
  window.setWindowTitle("출하실 연결작업중");
  ShareContext c{s.work, s.config, s.drives, kit.op(),
                 [&window](const std::string& t) { window.setWindowTitle(QString::fromStdString(t)); }};
  // Starts as quit, so only a result from reach_share lets the program go on.
  Share reached = Share::quit;
  kit.gate().run([&] { reached = reach_share(c); });
  if (reached == Share::quit) return false;
  kit.gate().run([&] { s.station = s.drives.host(share_prefix(s.config) + "DISPO"); });
  window.setWindowTitle("기초자료 검증중");
  return true;
}

void leave_station(forms::Kit& kit, common::Session& s) {
  leave_share({s.work, s.config, s.drives, kit.op(), {}});
}

}  // namespace office
