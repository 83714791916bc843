// The files of one day: their names, and their creation from the templates. A day file is made
// whole beside its place and moved in only when none is there, so two programs starting together
// on a new day make one set, and an existing day file is never replaced or changed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/model/role.h"
#include "platform/text/date.h"

namespace model {

enum class DayFile { schedule, tickets, water_trips, serial_log };

/// Folder of the kind under the working folder: YEDBF, SODBF, WADBF, SEDBF.
std::string_view day_folder(DayFile kind);
/// "YE260105.DBF", "SO260105.DBF", "WA260105.DBF", "SE260105.TXT".
std::string day_file_name(DayFile kind, text::Date day);
/// The file in the working folder `work`.
std::filesystem::path day_file_path(const std::filesystem::path& work, DayFile kind, text::Date day);
/// The day a day file is named for ("YE260105.DBF" in any letter case), or nothing.
std::optional<text::Date> day_of_file_name(std::string_view file_name);

/// The template each day file is made from: YEDBF\YEJUNG.DBF, SODBF\SONGJANG.DBF, WADBF\WATOR.DBF.
std::filesystem::path template_path(const std::filesystem::path& work, DayFile kind);

/// Which files a call made; false where the file was there already (or another program was first).
struct MadeDayFiles {
  bool schedule = false;
  bool tickets = false;
  bool water_trips = false;
};

/// At the start of a program on `day`: the schedule with one blank row numbered 1 and an empty
/// ticket file; the station also gets an empty water-trip file. `work` is the station's folder.
/// Throws text::Failure when a template is missing or damaged.
MadeDayFiles open_day(const std::filesystem::path& work, text::Date day, Role role);
/// One day file of a new day (the schedule with its one blank row), when it is missing.
bool create_day_file(const std::filesystem::path& work, DayFile kind, text::Date day);

/// The office's schedule entry for another day: plain copies of the schedule and ticket templates.
MadeDayFiles prepare_other_day(const std::filesystem::path& work, text::Date day);

}  // namespace model
