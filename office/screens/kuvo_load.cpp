// Opening the office's day: today's files on the share, made when the station has not made them
// yet, and every table the screens and the shared modules address by area.
#include <functional>

#include "common/model/day_files.h"
#include "common/rules/day_tables.h"
#include "common/rules/session.h"
#include "common/screens/program.h"
#include "office/screens/kuvo_form.h"
#include "platform/forms/kit.h"
#include "platform/text/failure.h"

namespace office {
using model::Area;

void KuvoForm::load_day() {
  session_.day = clock_.now().date;
  entry_ = {session_.day, true};
  open_tables(false);
  window_.setWindowTitle("레미콘 출하현황 시스템");
}

/// Each step under its caption; a failure shows the error dialog, whose "예" goes on with the next
/// step. Quietly (after the share came back) the first failure ends the steps and says so.
bool KuvoForm::open_tables(bool quiet) {
  struct Step {
    const char* caption;
    std::function<void()> work;
  };
  auto open = [this](Area a) { return [this, a] { session_.open(a); }; };
  // A new day's file as at the station's start: the schedule with its one order numbered 1, the
  // tickets empty; another day's are plain copies of the templates.
  auto make = [this](model::DayFile kind) {
    return [this, kind] {
      if (entry_.today) {
        model::create_day_file(session_.station, kind, entry_.day);
      } else if (kind == model::DayFile::schedule) {
        model::prepare_other_day(session_.station, entry_.day);
      }
    };
  };
  const Step steps[] = {
      {"예정 자료 초기화 작업중", make(model::DayFile::schedule)},
      {"금일 예정 자료 초기화 작업중", [this] { common::open_schedule(session_, entry_.day); }},
      {"송장 자료 초기화 작업중", make(model::DayFile::tickets)},
      {"금일 송장 자료 초기화 작업중", [this] { so_pos_ = common::open_tickets(session_, entry_.day); }},
      {"1호기입력 자료 초기화 작업중", open(Area::queue1)},
      {"2호기입력 자료 초기화 작업중", open(Area::queue2)},
      {"차량 자료 초기화 작업중", open(Area::trucks)},
      {"규격 자료 초기화 작업중", open(Area::mixes)},
      {"거래처 자료 초기화 작업중", open(Area::customers)},
      {"현장 자료 초기화 작업중", open(Area::sites)},
      {"기초 자료 초기화 작업중", open(Area::ticket_settings)},
      {"골재 자료 초기화 작업중", open(Area::aggregates)},
      {"시멘트 자료 초기화 작업중", open(Area::cements)},
      {"그래프 자료 초기화 작업중",
       [this] {
         for (Area a : {Area::chart, Area::chart1, Area::chart2}) session_.open(a);
       }},
      {"송장인쇄 자료 초기화 작업중", open(Area::print_own)},
      {"임시 예정 자료 초기화 작업중", [] {}},
      {"현황 자료 초기화 작업중", open(Area::office_side)},
  };
  for (const auto& step : steps) {
    if (quiet) {
      try {
        step.work();
      } catch (const text::Failure&) {
        return false;
      }
      continue;
    }
    window_.setWindowTitle(step.caption);
    kit().gate().run({.screen = "레미콘 출하현황 시스템", .action = step.caption}, step.work);
  }
  return true;
}

}  // namespace office
