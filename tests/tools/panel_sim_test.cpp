// panel-sim as the station meets it: a real program behind pseudo-terminals in a plant folder.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/temp_dir.h"
#include "tools/panel-sim/panel.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

extern char** environ;

namespace {

/// The station's end of a link: opened by its path as a serial port would be.
class StationSide {
 public:
  explicit StationSide(const fs::path& link) : fd_(::open(link.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    termios raw{};
    ::tcgetattr(fd_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(fd_, TCSANOW, &raw);
  }
  ~StationSide() { ::close(fd_); }
  bool ok() const { return fd_ >= 0; }
  void send(const std::string& bytes) const {
    EXPECT_EQ(::write(fd_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }
  /// Everything that arrives until an "N" and a little after, or until the time is up.
  std::string until_finished() const {
    std::string got;
    auto until = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < until && got.find('N') == std::string::npos) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      char buffer[256];
      ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
  }

 private:
  int fd_;
};

struct Sim {
  pid_t pid = -1;
  int wait() const {
    int status = -1;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

Sim start(std::vector<std::string> args, const fs::path& out) {
  args.insert(args.begin(), PANEL_SIM);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Sim sim;
  EXPECT_EQ(posix_spawn(&sim.pid, PANEL_SIM, &files, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&files);
  return sim;
}

bool appears(const fs::path& link) {
  for (int i = 0; i < 300 && !fs::exists(link); ++i) std::this_thread::sleep_for(10ms);
  return fs::exists(link);
}

std::string letters(const std::string& bytes) {
  std::string out;
  for (char c : bytes)
    if (c == 'B' || c == 'N' || c == 'E') out += c;
  return out;
}

std::string text_of(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::string zeros(11, '0');

}  // namespace

TEST(PanelSim, AFrameInGivesABatchReplyPerBatchThenTheFinish) {
  struct Case {
    std::vector<std::string> flags;
    const char* port;
    std::string frame;
    const char* want;
    const char* shown;
  };
  for (const auto& [flags, port, frame, want, shown] : {
           Case{{"--m3", "2"},
                "COM1",
                "\x02"
                "12345500123" +
                    zeros + "20155000087" + zeros + "\x03",
                "BBBN",
                "1번: 배합 1-234  5.50 m3  차량 0123"},
           Case{{"--m3", "1.5", "--end", "--noise"},
                "COM2",
                "\x02"
                "80\x14"
                "20153000087" +
                    zeros + zeros + zeros + "\x03",
                "BBEN",
                "1번: 배합 2-015  3.00 m3  차량 0087"},
       }) {
    testing_support::TempDir plant;
    std::vector<std::string> args{plant.path().string(), "--fast", "--loads", "1"};
    args.insert(args.end(), flags.begin(), flags.end());
    Sim sim = start(args, plant / "shown.txt");
    fs::path link = plant / "ports" / port;
    ASSERT_TRUE(appears(link)) << port;
    StationSide station(link);
    ASSERT_TRUE(station.ok());

    station.send(frame.substr(0, 20));  // a frame split across writes
    std::this_thread::sleep_for(5ms);
    station.send(frame.substr(20));
    station.send(frame);  // sent again while the load is weighed: no second load
    std::string got = station.until_finished();
    EXPECT_EQ(letters(got), want) << port;
    if (std::string(port) == "COM2") {
      EXPECT_GT(got.size(), 4u) << "noise around the replies";
    }

    EXPECT_EQ(sim.wait(), 0);
    EXPECT_NE(text_of(plant / "shown.txt").find(shown), std::string::npos) << text_of(plant / "shown.txt");
    EXPECT_FALSE(fs::exists(fs::symlink_status(plant / "ports" / "COM1")));  // its links go with it
  }
}

TEST(PanelSim, AStaleLinkIsReplacedAndAnEmptySlotOneGetsNoReply) {
  testing_support::TempDir plant;
  fs::create_directories(plant / "ports");
  fs::create_symlink("/nonexistent/pts/99", plant / "ports" / "COM1");
  Sim sim = start({plant.path().string(), "--fast", "--loads", "1"}, plant / "shown.txt");
  fs::path link = plant / "ports" / "COM1";
  ASSERT_TRUE(appears(link));  // exists() follows the link: it leads to a live terminal now
  StationSide station(link);
  station.send("\x02" + zeros + zeros + "12346000123" + zeros + "\x03");  // only slot 2 holds a load
  station.send(
      "\x02"
      "12340500123" +
      zeros + zeros + zeros + "\x03");
  EXPECT_EQ(letters(station.until_finished()), "BN");
  EXPECT_EQ(sim.wait(), 0);
}

TEST(PanelSim, BatchesAreTheVolumeOverTheBatchSizeRoundedUp) {
  struct Case {
    int hundredths, per_batch, want;
  };
  for (const auto& [h, per, want] : {Case{600, 200, 3}, Case{550, 200, 3}, Case{1, 200, 1},
                                     Case{999, 100, 10}, Case{0, 200, 0}, Case{300, 150, 2}})
    EXPECT_EQ(panel_sim::batches(h, per), want) << h << "/" << per;
}
