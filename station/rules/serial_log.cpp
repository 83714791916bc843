/*
 * Formats port events as text entries and appends them, stamped with the time, to one day's log
 * file. write takes the output of receive_entry or event_entry and wraps it with log_line.
 */
#include "station/rules/serial_log.h"

#include <fmt/format.h>

#include <fstream>

#include "common/model/day_files.h"

namespace station {

std::string receive_entry(std::string_view message) {
  return "event 2 receive : " + std::string(message) + " -> ";
}

std::string event_entry(int code) {
  if (code >= 1 && code <= 9) return fmt::format("event 1(send) greater than 9 : {} ->// ", code);
  // The code is right-aligned in ten places, so 1009 gets six spaces in front.
  return fmt::format("event ?? : {:>10} -> ..", code);
}

std::string log_line(const text::DateTime& at, std::string_view entry) {
  return fmt::format("//{:02}:{:02}:{:02}{}//\r\n", at.hour(), at.minute(), at.second(), entry);
}

// The path is fixed here from `day`, so entries written after midnight still go to the same file.
SerialLog::SerialLog(const std::filesystem::path& work, text::Date day, const host::Clock& clock,
                     host::Operator& op)
    : file_(model::day_file_path(work, model::DayFile::serial_log, day)),
      plant_name_(std::string(model::day_folder(model::DayFile::serial_log)) + "\\" +
                  model::day_file_name(model::DayFile::serial_log, day)),
      clock_(clock),
      operator_(op) {}

void SerialLog::write(std::string_view entry) {
  std::string line = log_line(clock_.now(), entry);
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  // Closed before the check, because buffered text may reach the file only now and fail doing so.
  out.close();
  bool failed = out.fail();
  if (failed && !failing_) operator_.message_line("시리얼 기록 파일에 쓸 수 없습니다: " + plant_name_);
  failing_ = failed;
}

}  // namespace station
