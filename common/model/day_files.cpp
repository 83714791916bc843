/*
 * Names the files of a day and makes them from templates. Names and paths all come from one table
 * of kinds. open_day and create_day_file go through make, which takes only a template's structure,
 * while prepare_other_day copies templates with their rows. Each creating call reports whether it
 * made the file.
 */
#include "common/model/day_files.h"

#include <cctype>
#include <functional>

#include "common/model/wator.h"
#include "common/model/yejung.h"
#include "platform/store/table.h"

namespace model {
namespace fs = std::filesystem;

namespace {

struct Kind {
  std::string_view folder, prefix, extension, template_file;
};

// Indexed by the enum's value, so the rows must stay in the order of DayFile. The serial log has
// no template.
const Kind& kind_of(DayFile k) {
  static constexpr Kind kinds[] = {{"YEDBF", "YE", ".DBF", "YEJUNG.DBF"},
                                   {"SODBF", "SO", ".DBF", "SONGJANG.DBF"},
                                   {"WADBF", "WA", ".DBF", "WATOR.DBF"},
                                   {"SEDBF", "SE", ".TXT", ""}};
  return kinds[static_cast<int>(k)];
}

/// Built from the template's structure only: rows a template may hold never reach the day.
bool make(const fs::path& work, DayFile k, text::Date day, bool first_row) {
  std::function<void(std::vector<store::Row>&, const store::Row&)> fill;
  // For other kinds fill stays an empty function, and no row is supplied.
  if (first_row)
    fill = [](std::vector<store::Row>& rows, const store::Row& blank) {
      rows.push_back(blank);
      rows.back()[yejung::CODE] = 1;
    };
  bool made = store::Table::create_from(template_path(work, k), day_file_path(work, k, day), fill);
  // Only the call that made the file writes its index; when the file was there already, its index
  // is left alone.
  if (made && k == DayFile::water_trips) {
    auto table = store::Table::open(day_file_path(work, k, day));
    table->set_tags(wator::tags());
    table->write_index();
  }
  return made;
}

}  // namespace

std::string_view day_folder(DayFile k) { return kind_of(k).folder; }

std::string day_file_name(DayFile k, text::Date day) {
  const Kind& kind = kind_of(k);
  return std::string(kind.prefix) + day.stamp() + std::string(kind.extension);
}

fs::path day_file_path(const fs::path& work, DayFile k, text::Date day) {
  return work / std::string(day_folder(k)) / day_file_name(k, day);
}

std::optional<text::Date> day_of_file_name(std::string_view name) {
  // "YE260105.DBF" is 2 + 6 + 1 + 3 = 12 characters with the dot at index 8. Prefix and extension
  // are not compared, so letter case does not matter.
  if (name.size() != 12 || name[8] != '.') return std::nullopt;
  for (char c : name.substr(2, 6))
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  // Two-digit years: the day files of this system are all of this century.
  return text::Date::from_dbf("20" + std::string(name.substr(2, 6)));
}

fs::path template_path(const fs::path& work, DayFile k) {
  return work / std::string(day_folder(k)) / std::string(kind_of(k).template_file);
}

bool create_day_file(const fs::path& work, DayFile kind, text::Date day) {
  return make(work, kind, day, kind == DayFile::schedule);
}

MadeDayFiles open_day(const fs::path& work, text::Date day, Role role) {
  MadeDayFiles made;
  made.schedule = make(work, DayFile::schedule, day, true);
  made.tickets = make(work, DayFile::tickets, day, false);
  // At the office water_trips stays false because the file is not attempted, not because it
  // exists.
  if (role == Role::station) made.water_trips = make(work, DayFile::water_trips, day, false);
  return made;
}

MadeDayFiles prepare_other_day(const fs::path& work, text::Date day) {
  // Plain copies: whatever rows the templates hold come along.
  auto copy = [&](DayFile k) {
    return store::Table::copy_new(template_path(work, k), day_file_path(work, k, day));
  };
  // water_trips is not set here and keeps its default, false.
  return {.schedule = copy(DayFile::schedule), .tickets = copy(DayFile::tickets)};
}

}  // namespace model
