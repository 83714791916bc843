// Speed figures of the programs, each beside its yardstick measured in the same run. Exits
// non-zero when a figure misses its target. Needs an X display (./bench provides one).
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/host/clock.h"
#include "tools/bench/past_dates_speed.h"
#include "tools/bench/plant.h"
#include "tools/bench/process.h"
#include "tools/bench/reply_speed.h"
#include "tools/bench/report_speed.h"
#include "tools/bench/weighing_speed.h"
#include "tools/bench/whole_day.h"

namespace fs = std::filesystem;
extern char** environ;

namespace {

fs::path bin() { return fs::canonical("/proc/self/exe").parent_path(); }

int run(std::vector<std::string> argv) {
  std::vector<char*> c;
  c.reserve(argv.size() + 1);
  for (auto& a : argv) c.push_back(a.data());
  c.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, c[0], nullptr, nullptr, c.data(), environ) != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Figure {
  std::string name;
  double value, yardstick, target;
  std::string unit, rule;
  bool at_least = false;  ///< the target is a floor
  bool ok() const { return at_least ? value >= target : value <= target; }
};

void print(const Figure& f) {
  fmt::print("{:<44} {:>9.3f} {:<3} yardstick {:>9.3f} {:<3} target {} {:.3f} ({}) {}\n", f.name, f.value,
             f.unit, f.yardstick, f.unit, f.at_least ? "≥" : "≤", f.target, f.rule, f.ok() ? "ok" : "MISSED");
}

/// Prints the figures; 1 when one missed its target.
int print_all(const std::vector<Figure>& figures) {
  bool missed = false;
  for (const auto& f : figures) {
    print(f);
    missed |= !f.ok();
  }
  return missed ? 1 : 0;
}

/// The figures of a whole day's run beside their bounds: every load shipped but those a kill cut
/// short, every kill made, nothing that failed to hold, the wall time, and memory after warm-up
/// against the end.
void whole_day_figures(std::vector<Figure>& figures, const std::string& what, int loads, int kills) {
  unsigned seed = std::random_device()();
  auto day = bench::whole_day(bin(), kills ? "*Killed*" : "*AcrossMidnight*", loads, kills, seed);
  auto at = [&](const char* name) { return day.contains(name) ? day.at(name) : -1.0; };
  figures.push_back({fmt::format("{} (seed {}): loads", what, seed), at("loads"), 0, double(loads - kills),
                     "", kills ? "all but those a kill cut short" : "all of them", true});
  if (kills) {
    figures.push_back({"  kills of the station", at("kills"), 0, double(kills), "", "all of them", true});
    figures.push_back(
        {"  kills of the office", at("office_kills"), 0, double(loads / 17), "", "one in 17 loads", true});
    figures.push_back({"  its share taken away and given back", at("share_drops"), 0, double(loads / 13), "",
                       "one in 13 loads", true});
    figures.push_back({"  orders off their tickets or 잔량", at("unbalanced"), 0, 0, "",
                       "none: a cut booking is undone at start"});
  }
  figures.push_back({"  tickets on file", at("tickets"), at("loads"), at("loads"), "", "one a load", true});
  figures.push_back({"  tickets on file, beyond the loads", at("tickets") - at("loads"), 0, 0, "", "none"});
  figures.push_back({"  tickets printed twice", at("printed_twice"), 0, 0, "", "none"});
  figures.push_back(
      {"  faults: books, tickets, files, windows", day.empty() ? 1e9 : at("faults"), 0, 0, "", "none"});
  figures.push_back({"  wall time", at("seconds"), 0, 8.0 * loads, "s", "8 s a load"});
  // The killed station is a new process each time: only the office runs the whole day through.
  for (const char* program : {"station", "office"}) {
    if (kills && program == std::string("station")) continue;
    double start = at(fmt::format("{}_mb_start", program).c_str()),
           end = at(fmt::format("{}_mb_end", program).c_str());
    figures.push_back({fmt::format("  {} memory at the end", program), end, start, start * 1.05 + 8, "MB",
                       "after warm-up + 5 % + 8 MB"});
  }
}

/// Seconds from start until the station's day is open and its first export copies are written.
double station_start(const fs::path& station, const std::string& stamp) {
  fs::remove(station / "imsi/CHUL" / ("ye" + stamp + ".dbf"));
  double t0 = bench::now();
  bench::Process dispo(bin() / "dispo", station);
  while (!fs::exists(station / "imsi/CHUL" / ("ye" + stamp + ".dbf")) && bench::now() - t0 < 30)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  bench::wait_window("레미콘 출하관리 시스템", 30);
  return bench::now() - t0;
}

double bare_start() {
  double t0 = bench::now();
  bench::Process bare(bin() / "bench-bare-window", fs::temp_directory_path());
  bench::wait_window("bare window", 30);
  return bench::now() - t0;
}

/// The slowest of `keys` through the program, from each key's X event to the screen painted after
/// it. The program is started in `folder` with `args` and measured once `ready` exists (when given)
/// and its window whose title contains `title` shows; `peak_mb`, when given, gets its peak memory.
double key_latency(const fs::path& program, const fs::path& folder, const std::string& title,
                   const std::vector<std::string>& keys, std::vector<std::string> args = {},
                   const fs::path& ready = {}, double* peak_mb = nullptr) {
  fs::path log = fs::temp_directory_path() / fmt::format("kestal-keys-{}.txt", ::getpid());
  fs::remove(log);
  ::setenv("KESTAL_KEY_LOG", log.c_str(), 1);
  bench::Process p(program, folder, std::move(args));
  ::unsetenv("KESTAL_KEY_LOG");
  for (double t0 = bench::now(); !ready.empty() && !fs::exists(ready) && bench::now() - t0 < 900;)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  bench::wait_window(title, 30);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  for (const auto& key : keys) {
    run({"/usr/bin/xdotool", "key", key});
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  if (peak_mb) *peak_mb = p.peak_mb();
  std::ifstream in(log);
  double worst = 0;
  for (double ms; in >> ms;) worst = std::max(worst, ms);
  fs::remove(log);
  return worst;
}

/// Twelve arrow keys down a grid and twelve back.
std::vector<std::string> arrows() {
  std::vector<std::string> keys(12, "Down");
  keys.insert(keys.end(), 12, "Up");
  return keys;
}

/// Down a year of tickets by pages, then by lines, to its end and back to its start.
std::vector<std::string> scrolling() {
  std::vector<std::string> keys(20, "Next");
  keys.insert(keys.end(), 10, "Down");
  keys.insert(keys.end(), {"ctrl+End", "Prior", "Prior", "Up", "ctrl+Home"});
  return keys;
}

/// The year's copy beside its yardstick, and the office's own view over one, three and five years:
/// its peak memory, and the first year's list scrolled.
void past_dates_figures(std::vector<Figure>& figures, const fs::path& dir, double bare_key) {
  fs::create_directories(dir / "year");
  bench::PastDatesSpeed p = bench::past_dates_speed(bin() / "bench", dir / "year");
  figures.push_back({fmt::format("{} days of {} tickets copied, twenty orders", 365, p.tickets), p.ours,
                     p.sqlite, p.sqlite / 2, "s", "half of sqlite3 copying stored rows and indexing"});
  for (int years : {1, 3, 5}) {
    fs::path ready = dir / "year/ready";
    fs::remove(ready);
    double peak = 0;
    text::Date first = bench::first_year_day(), last = first.plus_days(365 * years - 1);
    double scroll = key_latency(bin() / "bench-scroll-year", dir, "송장관리", scrolling(),
                                {(dir / "year").string(), first.text(), last.text()}, ready, &peak);
    figures.push_back(
        {fmt::format("  the view over {} year{}: peak resident memory", years, years > 1 ? "s" : ""), peak, 0,
         300, "MB", "under 300 MB"});
    if (years == 1)
      figures.push_back(
          {"  the year's ticket list scrolled (slowest key)", scroll, bare_key, 16, "ms", "within 16 ms"});
  }
}

/// A month of tickets gathered and its slowest report built, beside sqlite3 grouping the same rows.
void month_figures(std::vector<Figure>& figures, const fs::path& dir) {
  fs::create_directories(dir / "month");
  bench::ReportSpeed r = bench::report_speed(dir / "month");
  figures.push_back({fmt::format("month of {} tickets gathered, a report built", r.tickets), r.ours, r.sqlite,
                     r.sqlite / 2, "s", "half of sqlite3 grouping the stored rows"});
}

/// The keys on the station of the busy plant in `station`; the bare window's slowest key.
double key_figures(std::vector<Figure>& figures, const fs::path& station) {
  double bare_key =
      key_latency(bin() / "bench-bare-window", fs::temp_directory_path(), "bare window", arrows());
  double dispo_key = key_latency(bin() / "dispo", station, "레미콘 출하관리 시스템", arrows());
  figures.push_back(
      {"key answered on screen (slowest of 24)", dispo_key, bare_key, 16, "ms", "within 16 ms"});
  return bare_key;
}

/// The panel's replies on the busy plant made in `dir`: 600 tickets in the day.
void reply_figures(std::vector<Figure>& figures, const fs::path& dir) {
  bench::Replies reply = bench::reply_latency(bin(), dir, 5);
  figures.push_back({"panel reply B: ticket, copies, screen (of 5)", reply.recorded, 200, 225, "ms",
                     "the 200 ms gap that ends a message + 25 ms"});
  figures.push_back({"panel reply N: ticket printed, next load (of 5)", reply.printed, 200, 225, "ms",
                     "the 200 ms gap that ends a message + 25 ms"});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--copy-year") return bench::copy_year(argv[2]);
  if (argc == 4 && std::string(argv[1]) == "--day") {  // a whole day of the length given alone
    std::vector<Figure> day;
    whole_day_figures(day, "whole day", std::atoi(argv[2]), std::atoi(argv[3]));
    return print_all(day);
  }
  if (argc == 2 && std::string(argv[1]) == "--past-dates") {  // the year's copy and the view alone
    fs::path dir = fs::temp_directory_path() / fmt::format("kestal-bench-{}", ::getpid());
    std::vector<Figure> figures;
    past_dates_figures(
        figures, dir,
        key_latency(bin() / "bench-bare-window", fs::temp_directory_path(), "bare window", arrows()));
    int missed = print_all(figures);
    fs::remove_all(dir);
    return missed;
  }
  if (argc == 2 && std::string(argv[1]) == "--month") {  // the month's report alone
    fs::path dir = fs::temp_directory_path() / fmt::format("kestal-bench-{}", ::getpid());
    std::vector<Figure> figures;
    month_figures(figures, dir);
    int missed = print_all(figures);
    fs::remove_all(dir);
    return missed;
  }
  // --speed: the speed figures alone, without the two whole days (which take over an hour).
  const bool days = !(argc == 2 && std::string(argv[1]) == "--speed");
  fs::path dir = fs::temp_directory_path() / fmt::format("kestal-bench-{}", ::getpid());
  if (run({(bin() / "mkplant").string(), dir.string(), "--sample"}) != 0) return 2;
  fs::path station = dir / "station/kestal/DISPO";
  text::Date today = host::SystemClock().now().date;
  bench::make_busy(station, today, {});
  std::vector<Figure> figures;
  const std::string alone = argc == 2 ? argv[1] : "";
  if (alone == "--replies" || alone == "--keys") {  // the panel's replies or the keys alone
    if (alone == "--replies") reply_figures(figures, dir);
    if (alone == "--keys") key_figures(figures, station);
    int missed = print_all(figures);
    fs::remove_all(dir);
    return missed;
  }

  double bare = 0, dispo = 0;
  for (int i = 0; i < 3; ++i) {  // the best of three, for both
    double b = bare_start(), d = station_start(station, today.stamp());
    bare = i == 0 ? b : std::min(bare, b);
    dispo = i == 0 ? d : std::min(dispo, d);
  }
  figures.push_back({"start with 99 orders, 600 tickets, 5000 customers", dispo, bare, 3 * bare + 0.1, "s",
                     "3 × bare window + 0.1 s"});

  double bare_key = key_figures(figures, station);

  {
    bench::Process idle(bin() / "dispo", station);
    bench::wait_window("레미콘 출하관리 시스템", 30);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    double c0 = idle.cpu_seconds(), t0 = bench::now();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    double share = 100 * (idle.cpu_seconds() - c0) / (bench::now() - t0);
    figures.push_back({"idle station: share of a core", share, 0, 1, "%", "under 1 %"});
    figures.push_back({"idle station: resident memory", idle.resident_mb(), 0, 100, "MB", "under 100 MB"});
  }

  reply_figures(figures, dir);

  month_figures(figures, dir);

  {
    bench::WeighingSpeed w = bench::weighing_speed(dir, 300);
    figures.push_back({fmt::format("day of {} loads weighed, recorded, printed", w.loads),
                       w.ours < 0 ? 1e9 : w.ours, w.write, 50, "ms", "within 50 ms"});
    past_dates_figures(figures, dir, bare_key);
  }

  if (days) {
    whole_day_figures(figures, "whole day across midnight", 600, 0);
    whole_day_figures(figures, "whole day, station killed", 600, 100);
  }

  int missed = print_all(figures);
  fs::remove_all(dir);
  return missed;
}
