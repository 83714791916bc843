/*
 * Starts a D-Bus daemon and then fcitx5 or ibus as child processes, with configuration, runtime
 * folder and logs in a temporary folder. The environment variables are set before each child is
 * spawned, because a child takes a copy of the environment at that moment. Readiness is found by
 * polling: small command-line tools are run again and again until they give the expected answer or
 * the time is up. The number of names on the input method's bus is noted once it has started, and
 * a later, larger number means that a program has connected. Destruction stops the input method,
 * then the bus, and then puts the environment back.
 */
#include "tests/support/input_method.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/support/run.h"

extern char** environ;

namespace testing_support {
namespace fs = std::filesystem;

namespace {

// Starts a program without waiting for it and returns its pid, or -1 when it could not be started.
// The first argument must be a full path, since posix_spawn does not search PATH. The caller owns
// the child and has to reap it, which stop() does.
pid_t spawn(std::vector<std::string> argv, const fs::path& log) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers lead into the strings of argv, which is a copy of this function's own, so they
  // hold until the spawn call has returned.
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // The actions run in the order they were added, so standard error follows standard output into
  // the log opened just before.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Asks done() every 50 ms until it is true or the time has passed. The time is checked between
// calls only, so a slow done() can make the wait longer than `seconds`.
bool wait_for(const std::function<bool()>& done, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // One last look after the deadline, so that a condition met during the final sleep still counts,
  // and so that done() is asked at least once even with zero seconds.
  return done();
}

// Creates the missing parent folders first, because an ofstream does not make them. The stream is
// a temporary, so the text is written out and the file closed before the function returns.
void write_file(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

void stop(pid_t pid) {
  // A pid of -1 marks a child that never started. Passed on to kill() it would signal every
  // process the test may signal, and 0 would signal the test's own group.
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  // waitpid with WNOHANG both asks and reaps: it gives the pid once the child has ended. A child
  // still running after five seconds is killed and then reaped with a blocking wait, so no zombie
  // stays behind.
  if (wait_for([&] { return ::waitpid(pid, nullptr, WNOHANG) == pid; }, 5)) return;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

/// The words of a D-Bus reply as dbus-send prints them: `string ":1.4"` gives :1.4.
std::vector<std::string> reply_values(const std::string& out) {
  std::vector<std::string> values;
  std::istringstream in(out);
  for (std::string type, value; in >> type;) {
    // Passes over the words of the reply's header line and the brackets of an array, which are no
    // type names. Values are taken as single words, which bus names and booleans are.
    if (type != "string" && type != "uint32" && type != "boolean") continue;
    in >> value;
    if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
    values.push_back(value);
  }
  return values;
}

// Calls a method of the bus itself on the bus at address `bus`. Arguments carry their type in
// front, as in "string:org.fcitx.Fcitx5". A failed call gives an empty list, which callers read as
// no answer yet.
std::vector<std::string> bus_call(const std::string& bus, const std::string& method,
                                  const std::vector<std::string>& args = {}) {
  std::vector<std::string> argv{"/usr/bin/dbus-send",    "--bus=" + bus,
                                "--print-reply",         "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus." + method};
  argv.insert(argv.end(), args.begin(), args.end());
  Output o = run(argv);
  if (o.status != 0) return {};
  return reply_values(o.out);
}

}  // namespace

InputMethod::InputMethod(Kind kind, bool hangul) : kind_(kind) {
  // Everything the input method and the programs look up goes to this test's own folder.
  set_env("XDG_CONFIG_HOME", (dir_ / "config").string());
  set_env("XDG_CACHE_HOME", (dir_ / "cache").string());
  fs::create_directories(dir_ / "run");
  // The XDG base directory specification wants the runtime folder open to its owner alone.
  fs::permissions(dir_ / "run", fs::perms::owner_all);
  set_env("XDG_RUNTIME_DIR", (dir_ / "run").string());
  // Returning here leaves ready_ false. The destructor still runs, since construction completes,
  // and puts back the variables set so far.
  if (!start_bus()) return;
  ready_ = kind == Kind::fcitx5 ? start_fcitx5(hangul) : start_ibus(hangul);
  // The count that wait_client() compares with. It has to be taken before any program under test
  // starts, or that program would already be part of it.
  clients_ = clients();
  set_env("QT_IM_MODULE", kind == Kind::fcitx5 ? "fcitx" : "ibus");
}

// The input method goes first, while its bus still runs. The temporary folder is a member and is
// removed after this body, when neither process writes to it any more.
InputMethod::~InputMethod() {
  stop(im_pid_);
  stop(bus_pid_);
  for (auto it = saved_env_.rbegin(); it != saved_env_.rend(); ++it) {  // the first value last
    // An empty optional means the variable did not exist before, and it is removed again rather
    // than left as an empty string.
    if (it->second) {
      setenv(it->first.c_str(), it->second->c_str(), 1);
    } else {
      unsetenv(it->first.c_str());
    }
  }
}

void InputMethod::set_env(const std::string& name, const std::string& value) {
  const char* was = getenv(name.c_str());
  // The old value is copied before setenv runs, which may invalidate the pointer that getenv
  // returned.
  saved_env_.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
  setenv(name.c_str(), value.c_str(), 1);
}

bool InputMethod::start_bus() {
  // A bus that starts no service on demand: only the input method started here answers.
  fs::path socket = dir_ / "bus";
  write_file(dir_ / "bus.conf",
             "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
             "<busconfig><type>session</type><listen>unix:path=" +
                 socket.string() +
                 "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                 "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                 "<allow own=\"*\"/></policy></busconfig>\n");
  // With --nofork the daemon stays the process that was spawned, so bus_pid_ is the one to stop.
  bus_pid_ = spawn({"/usr/bin/dbus-daemon", "--nofork", "--config-file=" + (dir_ / "bus.conf").string()},
                   dir_ / "dbus.log");
  bus_ = "unix:path=" + socket.string();
  set_env("DBUS_SESSION_BUS_ADDRESS", bus_);
  // The socket file is looked for first, which saves running dbus-send while nothing can listen.
  // After that a non-empty ListNames shows that the daemon answers.
  return bus_pid_ > 0 &&
         wait_for([&] { return fs::exists(socket) && !bus_call(bus_, "ListNames").empty(); }, 10);
}

bool InputMethod::start_fcitx5(bool hangul) {
  // The group lists the plain keyboard first and hangul second. ActiveByDefault in the next file
  // decides which of the two a program begins with.
  write_file(dir_ / "config/fcitx5/profile",
             "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=hangul\n\n"
             "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
             "[Groups/0/Items/1]\nName=hangul\nLayout=\n\n"
             "[GroupOrder]\n0=Default\n");
  // Hangul from the first key, or only once asked for.
  write_file(dir_ / "config/fcitx5/config", std::string("[Behavior]\nShareInputState=All\nActiveByDefault=") +
                                                (hangul ? "True" : "False") + "\n");
  im_pid_ = spawn(
      {"/usr/bin/fcitx5", "--disable", "all", "--enable", "dbus,dbusfrontend,xcb,keyboard,hangul", "--keep"},
      dir_ / "fcitx5.log");
  return im_pid_ > 0 && wait_for(
                            [&] {
                              // Two steps, as owning the name comes before having loaded the input
                              // methods: first the bus must say "true", then fcitx5-remote must
                              // name the one expected. With `hangul` false that is keyboard-us, so
                              // a wrong starting state ends as not ready.
                              auto owned = bus_call(bus_, "NameHasOwner", {"string:org.fcitx.Fcitx5"});
                              if (owned.empty() || owned[0] != "true") return false;
                              auto name = run({"/usr/bin/fcitx5-remote", "-n"});
                              return name.status == 0 && name.out == (hangul ? "hangul\n" : "keyboard-us\n");
                            },
                            15);
}

bool InputMethod::start_ibus(bool hangul) {
  // The Hangul engine reads its settings through GSettings: a key file here, in Hangul mode.
  set_env("GSETTINGS_BACKEND", "keyfile");
  // GLib's key file backend looks in glib-2.0/settings under XDG_CONFIG_HOME, which the
  // constructor pointed at this folder. Values are written in GVariant text form, hence the single
  // quotes around the mode.
  write_file(dir_ / "config/glib-2.0/settings/keyfile",
             std::string("[org/freedesktop/ibus/engine/hangul]\ninitial-input-mode='") +
                 (hangul ? "hangul" : "latin") + "'\n");
  im_pid_ =
      spawn({"/usr/bin/ibus-daemon", "--panel=disable", "--xim=false", "--config=/usr/libexec/ibus-memconf"},
            dir_ / "ibus.log");
  return im_pid_ > 0 && wait_for(
                            [&] {
                              // Selecting the engine fails while the daemon is still coming up, so
                              // each look tries again and then reads the name back. The engine is
                              // hangul in both cases; Latin or Hangul typing is a mode inside it,
                              // set by the key file above.
                              if (run({"/usr/bin/ibus", "engine", "hangul"}).status != 0) return false;
                              return run({"/usr/bin/ibus", "engine"}).out == "hangul\n";
                            },
                            15);
}

std::string InputMethod::im_bus() const {
  if (kind_ == Kind::fcitx5) return bus_;
  // ibus keeps a bus of its own and writes its address where its clients look for it.
  fs::path folder = dir_ / "config/ibus/bus";
  // The folder appears once ibus has started. Until then there is no address and clients() gives
  // 0.
  if (!fs::is_directory(folder)) return {};
  for (const auto& f : fs::directory_iterator(folder)) {
    std::ifstream in(f.path());
    // The address is what follows the 13 characters of "IBUS_ADDRESS=". The configuration folder
    // is this test's own, so an address found here belongs to the ibus started above.
    for (std::string line; std::getline(in, line);)
      if (line.starts_with("IBUS_ADDRESS=")) return line.substr(13);
  }
  return {};
}

std::size_t InputMethod::clients() const {
  std::string bus = im_bus();
  return bus.empty() ? 0 : bus_call(bus, "ListNames").size();  // the asking call's own name too
}

bool InputMethod::wait_client(double seconds) const {
  // The asking connection is in both counts and cancels out: with 5 names noted at the start, a
  // program's connection makes it 6 and ends the wait.
  return wait_for([&] { return clients() > clients_; }, seconds);
}

}  // namespace testing_support
