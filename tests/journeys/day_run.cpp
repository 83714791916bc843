#include "tests/journeys/day_run.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

#include "common/model/ch_ip.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "platform/host/clock.h"
#include "platform/store/table.h"
#include "platform/text/cp949.h"
#include "tests/journeys/day_checks.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;
using text::Decimal;

namespace journey {
namespace {

const char* const station_title = "레미콘 출하관리 시스템";
const char* const office_title = "레미콘 출하현황 시스템";

// Places on the two main forms, as the journeys click them.
constexpr int online_x[] = {40, 185}, online_y = 622, no_x = 36, corrections_x = 242, buttons_y = 652;
int order_y(int n) { return 335 + 30 * (n - 1); }
int queue_y(int plant, int slot) { return (plant == 1 ? 52 : 199) + 21 * (slot - 1); }
constexpr int office_volume_x = 643, today_entry_x = 755, entry_end_x = 832, office_buttons_y = 334;
int office_row_y(int n) { return 385 + 25 * (n - 1); }
constexpr int orders_shown = 6;  // the schedule rows both forms show whole

const char* const trucks[] = {"5845", "3749", "2296", "7871", "5697", "2609", "2887", "5250", "3863", "2228"};

enum class Kind { plain, returned, mortar };

double resident_mb(pid_t pid) {
  std::ifstream in(fmt::format("/proc/{}/status", pid));
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  return 0;
}

void pause_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

/// Clock ticks of processor time the program has used.
long cpu_ticks(pid_t pid) {
  std::ifstream in(fmt::format("/proc/{}/stat", pid));
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long user = 0, system = 0;
  for (int n = 3; fields >> field && n <= 15; ++n) {
    if (n == 14) user = std::stol(field);
    if (n == 15) system = std::stol(field);
  }
  return user + system;
}

/// Waits until the program has used next to no processor for half a second: its screen is built
/// and drawn, and a click reaches what it shows.
bool wait_idle(Journey& j, pid_t pid, double seconds) {
  long before = cpu_ticks(pid);
  return j.wait_until(
      [&] {
        pause_ms(500);
        long now = cpu_ticks(pid);
        return std::exchange(before, now) + 3 >= now;
      },
      seconds);
}

class Day {
 public:
  Day(Journey& j, const DayPlan& plan) : j_(j), plan_(plan), rng_(plan.seed) {}
  DayFigures run();

 private:
  using Step = std::function<void()>;
  fs::path day_file(const char* folder, const char* prefix) const {
    return j_.station() / folder / (std::string(prefix) + day_.stamp() + ".DBF");
  }
  fs::path plant() const { return j_.station().parent_path().parent_path().parent_path(); }
  int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }
  void open_day();
  void start_station();
  void go_online();
  void fault(const std::string& what) { f_.faults.push_back(what); }
  std::vector<store::Row> queue(int plant) const;
  bool queue_empty(int plant) const;
  std::vector<int> unconfirmed(int plant) const;
  int first_free(int plant) const;
  void wait_for_room(int plant, bool empty);
  int open_order(const Decimal& m3);
  std::vector<Step> load_steps(int load);
  void answer_dialogs();
  void clear_unconfirmed();
  void unstick();
  void correct();
  void office_edit(int code);
  void killed();
  void start_office();
  void office_killed();
  void share_away(bool away);
  void check_files(const std::string& when);
  void carried_on_tickets(const std::vector<store::Row>& tickets);
  void finish();
  void show_stuck();

  Journey& j_;
  DayPlan plan_;
  std::mt19937 rng_;
  text::Date day_ = host::SystemClock().now().date;
  int station_ = -1, office_ = -1;
  std::map<int, int> loads_of_;                 // order → loads entered for it
  std::map<int, Decimal> volumes_;              // order → the volume the office set last
  std::map<int, std::pair<int, int>> kill_at_;  // load → (its step, milliseconds after the step before)
  DayFigures f_;
  PrintedTickets printed_{plant() / "paper"};
};

void Day::start_station() {
  fs::path first_copy = j_.station() / "imsi" / "CHUL" / ("ye" + day_.stamp() + ".dbf");
  fs::remove(first_copy);
  station_ = j_.start("dispo", j_.station());
  if (!j_.wait_window(station_title, 20)) return fault("출하관리 창이 뜨지 않음");
  // The caption comes before the day is open: on a busy machine a switch clicked then is still
  // under the start-up cover and the plant stays off-line. The cover goes with the first totals.
  if (!j_.wait_until([&] { return fs::exists(first_copy); }, 30)) fault("출하관리가 하루를 열지 못함");
  j_.settle();
}

void Day::go_online() {
  for (int x : online_x) j_.click(station_title, x, online_y);
}

std::vector<store::Row> Day::queue(int plant) const {
  return store::Table::open(j_.station() / "MADBF" / fmt::format("CH_IP{}.DBF", plant))->rows();
}

bool Day::queue_empty(int plant) const {
  auto q = queue(plant);
  for (std::size_t s = 0; s < 3 && s < q.size(); ++s)
    if (q[s].get(ch_ip::CODE) != 0) return false;
  return true;
}

/// Slots that hold an order whose plant digit was never typed, last first; a mortar batch goes
/// with its load.
std::vector<int> Day::unconfirmed(int plant) const {
  auto q = queue(plant);
  std::vector<int> out;
  for (int s = std::min<int>(4, static_cast<int>(q.size())); s >= 1; --s) {
    const auto& slot = q[s - 1];
    bool batch_of_confirmed =
        s > 1 && q[s - 2].get(ch_ip::MOLTAL).find_first_of("123456789") == 0 && q[s - 2].get(ch_ip::CHK) != 0;
    if (slot.get(ch_ip::CODE) != 0 && slot.get(ch_ip::CHK) == 0 && !batch_of_confirmed) out.push_back(s);
  }
  return out;
}

int Day::first_free(int plant) const {
  auto q = queue(plant);
  for (std::size_t s = 0; s < 3; ++s)
    if (s >= q.size() || q[s].get(ch_ip::CODE) == 0) return static_cast<int>(s) + 1;
  return 0;
}

void Day::wait_for_room(int plant, bool empty) {
  auto room = [&] { return empty ? queue_empty(plant) : first_free(plant) != 0; };
  if (j_.wait_until(room, 20)) return;
  if (plan_.kills == 0) fault(fmt::format("{}호기 대기열이 20초 동안 비지 않음 (부하 {})", plant, f_.loads));
  unstick();  // after a kill, a load may wait for a reply that went to the dead station
  j_.wait_until(room, 20);
}

/// An order among those shown with room for `m3` more, raised at the office when none has.
int Day::open_order(const Decimal& m3) {
  auto orders = store::Table::open(day_file("YEDBF", "YE"))->rows();
  std::vector<int> open;
  for (int n = 1; n <= orders_shown && n <= static_cast<int>(orders.size()); ++n) {
    const auto& o = orders[n - 1];
    if (o.get(yejung::YE) - o.get(yejung::CH) > m3 + Decimal(12) && !o.get(yejung::SCODE).starts_with("2"))
      open.push_back(n);
  }
  if (!open.empty()) return open[pick(0, static_cast<int>(open.size()) - 1)];
  int n = pick(1, orders_shown);
  if (orders[n - 1].get(yejung::SCODE).starts_with("2")) n = 1;
  office_edit(n);
  return n;
}

/// The operator's steps for one load: plant, kind and volume drawn, the order chosen, the load
/// completed in the queue by keys and confirmed.
std::vector<Day::Step> Day::load_steps(int load) {
  int plant = pick(1, 2);
  Kind kind = load % 7 == 3 ? Kind::returned : load % 11 == 5 ? Kind::mortar : Kind::plain;
  Decimal m3(pick(kind == Kind::plain ? 2 : 3, kind == Kind::plain ? 6 : 4));
  std::string truck = trucks[pick(0, std::size(trucks) - 1)];
  std::vector<Step> steps;
  steps.push_back([=, this] { wait_for_room(plant, kind != Kind::plain); });
  int order = open_order(m3);
  steps.push_back([=, this] { j_.click(station_title, no_x, queue_y(plant, first_free(plant))); });
  if (kind == Kind::returned) {
    steps.push_back([=, this] {
      j_.keys({"F3"});
      if (!j_.wait_window("회차 생산", 5)) return fault("회차 생산 창이 뜨지 않음");
      j_.type("1.5");
      j_.keys({"Return", "Return"});
      ++f_.returned;
    });
  } else if (kind == Kind::mortar) {
    steps.push_back([=, this] {
      j_.keys({"F4"});
      if (!j_.wait_window("몰탈추가", 5)) return fault("몰탈추가 창이 뜨지 않음");
      j_.type("1");
      j_.keys({"Return"});
      j_.type("3");  // 1:3, a mortar of the mixes
      j_.keys({"Return", "Return"});
      ++f_.mortar;
    });
  }
  steps.push_back([=, this] {
    j_.settle();
    j_.click(station_title, 27, order_y(order));
    j_.keys({"Return"});  // into the plant's queue; the keyboard on its m3
    j_.type(m3.to_string(0));
    j_.keys({"Return", "Return"});  // m3, then the printed volume proposed
  });
  steps.push_back([=, this] {
    j_.type(truck);
    j_.keys({"Return", "Return", "Return"});  // truck, driver, time
  });
  steps.push_back([=, this] {
    j_.type(kind == Kind::mortar ? (plant == 1 ? "3" : "4") : std::to_string(plant));
    // Counted once the station has taken the digit, so that a kill after this step finds it taken.
    if (!j_.wait_until([&] { return unconfirmed(plant).empty(); }, 10))
      fault(fmt::format("{}호기 부하 {}의 확인이 입력되지 않음", plant, f_.loads));
    ++loads_of_[order];
    ++f_.loads;
    if (plant == 1 && j_.wait_window("아니오 예", 5)) j_.keys({"Escape"});  // printed at the finish
  });
  steps.push_back([] { pause_ms(300); });
  return steps;
}

/// A window the station left open over its main form (a question, a message, a picker): noted,
/// and answered by Return, as the operator would to go on.
void Day::answer_dialogs() {
  auto ids = testing_support::run({"/usr/bin/xdotool", "search", "--all", "--onlyvisible", "--pid",
                                   std::to_string(j_.pid(station_)), "--name", "."});
  std::istringstream in(ids.out);
  for (std::string id; in >> id;) {
    std::string name = testing_support::run({"/usr/bin/xdotool", "getwindowname", id}).out;
    if (name.find(station_title) != std::string::npos) continue;
    j_.screenshot(fmt::format("day-dialog-{}", f_.loads));
    fault(fmt::format("부하 {} 뒤에 창이 열려 있음: {}", f_.loads, name));
    testing_support::run({"/usr/bin/xdotool", "windowactivate", "--sync", id, "key", "Return"});
    j_.settle();
  }
}

/// Loads the station was killed in the middle of entering (their plant digit not taken) are taken
/// out of the queue, as the operator does after a restart.
void Day::clear_unconfirmed() {
  for (int plant : {1, 2}) {
    for (int s : unconfirmed(plant)) {
      j_.click(station_title, no_x, queue_y(plant, s));
      j_.keys({"Delete"});
      if (j_.wait_window("아니오 예", 3)) j_.keys({"Return"});
      j_.settle();
    }
  }
}

/// Half-entered loads out, and both queues sent to the panels again.
void Day::unstick() {
  clear_unconfirmed();
  j_.click(station_title, 27, order_y(1));
  j_.keys({"F11", "F12"});
}

/// A ticket put right in the correction list: deleted, restored or moved to the other plant.
void Day::correct() {
  j_.click(station_title, corrections_x, buttons_y);
  if (!j_.wait_window("송장관리", 5)) return fault("송장관리 창이 뜨지 않음");
  for (int n = pick(0, 4); n > 0; --n) j_.keys({"Down"});
  const char* keys[] = {"Delete", "Insert", "F5"};
  j_.keys({keys[f_.corrections % 3]});
  if (j_.wait_window("아니오 예", 3)) j_.keys({"Return"});
  j_.settle();
  j_.keys({"Escape"});
  j_.settle();
  ++f_.corrections;
}

/// The office sets order `code`'s volume to what it has shipped and 60 m³ more.
void Day::office_edit(int code) {
  auto order = store::Table::open(day_file("YEDBF", "YE"))->read(static_cast<store::RecNo>(code));
  Decimal volume(order.get(yejung::CH).whole() + 60 + pick(0, 20));
  j_.click(office_title, office_volume_x, office_row_y(code));
  j_.type(volume.to_string(0));
  j_.keys({"Return"});
  volumes_[code] = volume;
  ++f_.office_edits;
  bool landed = j_.wait_until(
      [&] {
        return store::Table::open(day_file("YEDBF", "YE"))
                   ->read(static_cast<store::RecNo>(code))
                   .get(yejung::YE) == volume;
      },
      10);
  if (!landed)
    fault(fmt::format("사무실에서 넣은 주문 {}의 예정량 {}이 예정 파일에 없음", code, volume.to_string(0)));
}

void Day::check_files(const std::string& when) {
  for (auto& t : tables_that_fail(j_.station())) fault(when + ": " + t);
  for (auto& t : tables_that_fail(j_.office())) fault(when + ": " + t);
  for (auto& t : printed_not_on_file(printed_, day_file("SODBF", "SO"))) fault(when + ": " + t);
}

void Day::killed() {
  j_.kill(station_);
  ++f_.kills;
  check_files(fmt::format("{}번째 강제 종료 뒤", f_.kills));
  // Half-entered loads go before the plants are on-line: a panel batches whatever its queue
  // frame holds, and an unfinished load sent to it would be batched and issued.
  start_station();
  clear_unconfirmed();
  go_online();
  unstick();
}

/// The office in its entry of today's orders.
void Day::start_office() {
  office_ = j_.start("rkuvo", j_.office());
  if (!j_.wait_window(office_title, 20)) return fault("출하현황 창이 뜨지 않음");
  // Its caption comes before its screen is built: a click then is lost, and entry stays closed.
  if (!wait_idle(j_, j_.pid(office_), 30)) fault("출하현황이 쉬지 않음");
  j_.click(office_title, today_entry_x, office_buttons_y);  // 금일예정: today's orders open to entry
}

void Day::office_killed() {
  j_.kill(office_);
  ++f_.office_kills;
  check_files(fmt::format("사무실 {}번째 강제 종료 뒤", f_.office_kills));
  start_office();
}

/// The office's way to the station's drive, taken away as a cable pulled and given back. The
/// office goes on showing what it read; the station ships on its own drive meanwhile.
void Day::share_away(bool away) {
  fs::path share = plant() / "network" / "출하" / "C", aside = plant() / "network" / "출하" / "C.away";
  if (away) {
    fs::rename(share, aside);
    ++f_.share_drops;
  } else {
    fs::rename(aside, share);
    pause_ms(4500);  // the office looks for the station every two seconds
  }
}

/// The panels, the office in its entry of today's orders, and the station on-line.
void Day::open_day() {
  fs::path ports = plant() / "ports";
  j_.start("panel-sim", plant(), {plant().string(), "--start", "200", "--every", "300", "--finish", "300"},
           plant() / "panels.txt");
  if (!j_.wait_until([&] { return fs::exists(ports / "COM1") && fs::exists(ports / "COM2"); }))
    fault("판넬이 뜨지 않음");
  start_office();
  start_station();
  go_online();
  auto orders = store::Table::open(day_file("YEDBF", "YE"))->rows();
  for (int n = 1; n <= orders_shown && n <= static_cast<int>(orders.size()); ++n)
    if (orders[n - 1].get(yejung::CODE) != n)
      fault(fmt::format("{}번째 주문의 번호가 {}", n, orders[n - 1].get(yejung::CODE)));
}

DayFigures Day::run() {
  std::vector<int> loads(plan_.loads);
  std::iota(loads.begin(), loads.end(), 0);
  std::shuffle(loads.begin(), loads.end(), rng_);
  for (int k = 0; k < plan_.kills && k < plan_.loads; ++k) kill_at_[loads[k]] = {pick(0, 7), pick(0, 1500)};
  auto started = std::chrono::steady_clock::now();
  open_day();
  int warm = std::max(5, plan_.loads / 10);
  for (int load = 0; load < plan_.loads; ++load) {
    if (load == warm) {
      f_.station_mb_start = resident_mb(j_.pid(station_));
      f_.office_mb_start = resident_mb(j_.pid(office_));
    }
    bool drop_share = plan_.kills > 0 && load % 13 == 6;
    auto steps = load_steps(load);
    if (drop_share) share_away(true);
    auto kill = kill_at_.find(load);
    for (std::size_t s = 0; s < steps.size(); ++s) {
      if (kill != kill_at_.end() && s == kill->second.first % steps.size()) {
        pause_ms(kill->second.second);
        killed();
        break;
      }
      steps[s]();
    }
    answer_dialogs();
    if (drop_share) share_away(false);
    if (plan_.kills > 0 && load % 17 == 7) office_killed();
    if (load % 9 == 8) correct();
    if (load % 6 == 2) office_edit(pick(1, orders_shown));
  }
  finish();
  f_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return f_;
}

/// Each returned-concrete and mortar load is on its ticket, and the corrections marked theirs.
void Day::carried_on_tickets(const std::vector<store::Row>& tickets) {
  int returned = 0, mortar = 0, marked = 0;
  for (const auto& t : tickets) {
    bool with_mortar = !text::trim(t.get(songjang::MOLTAL)).empty();
    mortar += with_mortar;
    returned += !with_mortar && !t.get(songjang::MOLLUBE).is_zero();
    marked += !text::trim(t.get(songjang::CHEK_CONT)).empty();
  }
  if (returned != f_.returned || mortar != f_.mortar)
    fault(fmt::format("회차 {}번, 몰탈 {}번에 회차 송장 {}장, 몰탈 송장 {}장", f_.returned, f_.mortar,
                      returned, mortar));
  if (f_.corrections > 0 && marked == 0) fault("송장관리에서 고친 송장이 하나도 없음");
}

/// What a queue that never emptied holds, and the panels' last words, to see who waited on whom.
void Day::show_stuck() {
  j_.screenshot("day-stuck");
  for (int plant : {1, 2}) {
    auto q = queue(plant);
    for (std::size_t s = 0; s < 4 && s < q.size(); ++s)
      fmt::print("{}호기 {}번: 주문 {} m3 {} 인쇄량 {} 차량 '{}' 확인 {}\n", plant, s + 1,
                 q[s].get(ch_ip::CODE), q[s].get(ch_ip::LUBE).to_string(2),
                 q[s].get(ch_ip::S_LUBE).to_string(2), q[s].get(ch_ip::CNO), q[s].get(ch_ip::BNO));
  }
  std::ifstream log(day_file("SEDBF", "SE").replace_extension(".TXT"), std::ios::binary);
  std::vector<std::string> received;
  for (std::string line; std::getline(log, line);) received.push_back(text::from_cp949(line));
  for (std::size_t i = received.size() > 20 ? received.size() - 20 : 0; i < received.size(); ++i)
    fmt::print("  출하관리 수신: {}\n", received[i]);
  for (const char* port : {"[COM1]", "[COM2]"}) {
    std::ifstream panels(plant() / "panels.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(panels, line);)
      if (line.starts_with(port)) lines.push_back(line);
    for (std::size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
      fmt::print("  {}\n", lines[i]);
  }
}

/// The tickets of `order` as a line each: number, plant digit, truck, m³, time, status.
std::string tickets_of(const std::vector<store::Row>& tickets, int order) {
  std::string out;
  for (const auto& t : tickets)
    if (t.get(songjang::CODE) == order)
      out += fmt::format("\n  송장 {} {}호기 {} {} m3 {} {}", t.get(songjang::CONO), t.get(songjang::BNO),
                         t.get(songjang::CNO), t.get(songjang::LUBE).to_string(2), t.get(songjang::TIME),
                         t.get(songjang::CHEK_CONT));
  return out;
}

void Day::finish() {
  if (!j_.wait_until([&] { return queue_empty(1) && queue_empty(2); }, 60)) {
    fault("대기열이 끝내 비지 않음");
    show_stuck();
  }
  pause_ms(1500);  // the last prints
  f_.station_mb_end = resident_mb(j_.pid(station_));
  f_.office_mb_end = resident_mb(j_.pid(office_));
  check_files("하루 끝");
  // Kills or not, every load has one ticket, printed once at most, and each order's books are
  // its tickets; a PDF that a kill cut short is no print, and a load killed in the middle of its
  // print may have none.
  for (auto& b : unbalanced_books(day_file("YEDBF", "YE"), day_file("SODBF", "SO"))) {
    fault(b);
    f_.unbalanced += b.starts_with("주문");
  }
  auto tickets = store::Table::open(day_file("SODBF", "SO"))->rows();
  auto per_order = tickets_per_order(day_file("SODBF", "SO"));
  j_.wait_until([&] { return printed_.read(), printed_.unread().empty(); }, plan_.kills == 0 ? 10 : 3);
  f_.printed = printed_.pdfs();
  f_.tickets = static_cast<int>(tickets.size());
  f_.printed_twice = static_cast<int>(printed_.twice().size());
  for (const auto& t : printed_.twice()) fault(t);
  if (static_cast<int>(tickets.size()) != f_.loads)
    fault(fmt::format("부하 {}개에 송장 {}장", f_.loads, tickets.size()));
  for (auto [order, loads] : loads_of_)
    if (per_order[order] != loads)
      fault(fmt::format("주문 {}: 부하 {}개, 송장 {}장{}", order, loads, per_order[order],
                        tickets_of(tickets, order)));
  if (plan_.kills == 0) {
    for (const auto& pdf : printed_.unread()) fault("읽을 수 없는 송장 인쇄: " + pdf);
    if (f_.printed != f_.loads || static_cast<int>(printed_.read().size()) != f_.loads)
      fault(
          fmt::format("부하 {}개에 인쇄된 송장 {}장 ({}가지)", f_.loads, f_.printed, printed_.read().size()));
    carried_on_tickets(tickets);
  }
  for (const auto& t : tickets)
    if (t.get(songjang::DATE) == day_.plus_days(1)) ++f_.after_midnight;
  if (plan_.across_midnight && f_.after_midnight == 0) fault("자정 뒤에 발행된 송장이 없음");
  for (const char* made : {"YEDBF/YE", "SODBF/SO"}) {
    fs::path next = j_.station() / (std::string(made) + day_.plus_days(1).stamp() + ".DBF");
    if (fs::exists(next)) fault("자정을 넘긴 프로그램이 다음 날 파일을 만듦: " + next.string());
  }
  auto orders = store::Table::open(day_file("YEDBF", "YE"))->rows();
  for (auto [code, volume] : volumes_)
    if (orders[code - 1].get(yejung::YE) != volume)
      fault(fmt::format("주문 {}: 사무실이 넣은 예정량 {}이 {}로 바뀜", code, volume.to_string(0),
                        orders[code - 1].get(yejung::YE).to_string(0)));
  j_.activate(station_title);
  if (j_.quit(station_) != 0) fault("출하관리가 정상 종료되지 않음");
  j_.click(office_title, entry_end_x, office_buttons_y);  // 예정입력끝
  if (j_.quit(office_) != 0) fault("출하현황이 정상 종료되지 않음");
}

}  // namespace

void trial_clock(double seconds_to_midnight) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  int start = seconds_to_midnight < 0 ? 10 * 3600 : 86400 - static_cast<int>(seconds_to_midnight);
  text::Date today(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  ::setenv(
      "KESTAL_TODAY",
      fmt::format("{} {:02}:{:02}:{:02}", today.text(), start / 3600, start / 60 % 60, start % 60).c_str(),
      1);
  ::setenv("KESTAL_TODAY_SINCE", std::to_string(now).c_str(), 1);
}

DayFigures run_day(Journey& j, const DayPlan& plan) { return Day(j, plan).run(); }

void write_figures(const DayFigures& f, const std::string& path) {
  std::ofstream faults(path + ".faults");
  for (const auto& line : f.faults) faults << line << "\n";
  std::ofstream out(path);
  out << fmt::format(
      "loads {}\nprinted {}\ntickets {}\nprinted_twice {}\nunbalanced {}\nreturned {}\nmortar {}\n"
      "corrections {}\noffice_edits {}\nkills {}\noffice_kills {}\nshare_drops {}\nafter_midnight {}\n"
      "seconds {:.1f}\nstation_mb_start {:.1f}\nstation_mb_end {:.1f}\noffice_mb_start {:.1f}\n"
      "office_mb_end {:.1f}\nfaults {}\n",
      f.loads, f.printed, f.tickets, f.printed_twice, f.unbalanced, f.returned, f.mortar, f.corrections,
      f.office_edits, f.kills, f.office_kills, f.share_drops, f.after_midnight, f.seconds, f.station_mb_start,
      f.station_mb_end, f.office_mb_start, f.office_mb_end, f.faults.size());
}

}  // namespace journey
