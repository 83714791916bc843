#include "office/rules/station_watch.h"

namespace office {

WatchTick StationWatch::tick(const WatchSight& sight) {
  WatchTick t;
  if (sight.marker) {
    t.running = true;
    if (state_ == State::absent) {
      state_ = State::back;
      t.refresh_now = true;
      t.message = "출하관리 시스템이 작동중(자료확인중...)";
    } else {
      t.message = "출하관리 시스템이 작동중";
    }
    return t;
  }
  state_ = State::absent;
  t.message = sight.share_root && !sight.local ? "출하 중지" : "출하관리 씨스템이 꺼졌슴.( 또는 연결이상)";
  return t;
}

bool StationWatch::take_rebind() {
  if (state_ != State::back) return false;
  state_ = State::refreshed;
  return true;
}

}  // namespace office
