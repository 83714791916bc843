// The office's steps around its main form: reaching the station's share after the configuration
// is read, and removing the mapping this PC made at the normal end.
#pragma once

namespace forms {
class Kit;
}
namespace common {
class MainWindow;
class Session;
}  // namespace common

namespace office {

/// Reaches the share, or takes the fallback, and points the session at the station's folder
/// there. False when the operator chose to end the program.
bool reach_station(forms::Kit& kit, common::Session& session, common::MainWindow& window);
void leave_station(forms::Kit& kit, common::Session& session);

}  // namespace office
