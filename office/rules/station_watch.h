// Whether the station runs, as the office sees it every two seconds: the station's marker file
// in its folder on the share. When the station comes back, the office refreshes at once and binds
// its schedule afresh at the next refresh of the status display.
#pragma once

#include <string>

namespace office {

/// What the share shows at a tick.
struct WatchSight {
  bool marker;      ///< <sha_d>\<def_dir>DISPO\CHUL.$$$ is there
  bool share_root;  ///< <sha_d>\ws1.bat answers
  bool local;       ///< sha_d is "C:": the office runs on its own drive
};

/// The message line of a tick and what is to follow it.
struct WatchTick {
  std::string message;
  bool running = false;      ///< blue; red otherwise
  bool refresh_now = false;  ///< the station has just come back: refresh at once
};

class StationWatch {
 public:
  WatchTick tick(const WatchSight& sight);
  /// A refresh of the status display ran: true once after the station came back, when the
  /// schedule is to be bound afresh.
  bool take_rebind();
  bool running() const { return state_ != State::absent; }

 private:
  enum class State { absent, back, refreshed };  ///< ext_cnt 3, 1, 0
  State state_ = State::absent;
};

}  // namespace office
