// A batching panel as the station sees it: it takes frames, and after a frame whose first slot
// holds a load it weighs that load batch by batch, saying "B" for each batch and "N" when the
// truck is full. Time is passed in, so the same panel runs under the tool's loop and in tests.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace panel_sim {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// One slot of a frame as the panel reads it.
struct SlotView {
  char table = '0';    ///< mix-design table digit
  std::string mix;     ///< mix number, 3 digits
  int hundredths = 0;  ///< m³ × 100
  std::string truck;   ///< 4 characters

  bool holds_load() const { return hundredths > 0; }
};

struct FrameView {
  int plant = 0;  ///< 1 (46 bytes) or 2 (49 bytes)
  std::array<SlotView, 3> slots;
};

/// A frame from STX to ETX; nothing when it is of neither plant's form.
std::optional<FrameView> decode(std::string_view frame);
/// Readable lines: the plant, then one line per slot.
std::vector<std::string> describe(const FrameView& frame);
/// Batches of a load: its volume divided by the m³ of one batch, rounded up.
int batches(int hundredths, int per_batch_hundredths);

/// Cuts what arrives into frames (STX … ETX) and whatever lies between them.
class FrameReader {
 public:
  struct Piece {
    bool frame;
    std::string bytes;
  };
  std::vector<Piece> feed(std::string_view bytes);

 private:
  std::string pending_;
};

struct Timing {
  milliseconds start{1500};   ///< frame to first "B"
  milliseconds every{4000};   ///< between batches
  milliseconds finish{3000};  ///< last "B" to "N"
  int per_batch_hundredths = 200;
  bool end_letter = false;  ///< an "E" between the last batch and the "N"
  bool noise = false;       ///< line noise around every reply
};

class Panel {
 public:
  explicit Panel(const Timing& timing) : timing_(timing) {}

  /// Starts the load of slot 1 unless one is being weighed. Returns what the panel says about it.
  std::string take(const FrameView& frame, Clock::time_point now);
  /// The replies due by `now`, in order; each with a note for the screen.
  std::vector<std::pair<std::string, std::string>> due(Clock::time_point now);
  /// When the next reply is due; nothing when idle.
  std::optional<Clock::time_point> next() const;
  int finished_loads() const { return finished_; }

 private:
  struct Planned {
    Clock::time_point at;
    char letter;
    std::string note;
  };
  Timing timing_;
  std::vector<Planned> plan_;
  int finished_ = 0;
};

/// Bytes that a panel's line might pick up; none of them is a reply letter.
std::string line_noise();

}  // namespace panel_sim
