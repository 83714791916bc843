// The conversation with the modem: set-up, the dial string, and a wait of a few seconds for a
// busy line. The modem only dials; the call itself runs on the telephone set on the same line.
// The line and the passing of time are seams, so that a stand-in modem and a test's clock can
// take their place.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "phonebook/rules/dial_request.h"
#include "platform/host/serial_port.h"
#include "platform/host/site.h"

namespace phonebook {

/// The modem's serial line.
class ModemLine {
 public:
  virtual ~ModemLine() = default;
  /// Opens COM`port` at 9600,n,8,1; throws Failure(port) when it cannot.
  virtual void open(int port) = 0;
  virtual void close() = 0;
  virtual bool is_open() const = 0;
  virtual void write(std::string_view bytes) = 0;
  virtual std::size_t waiting() const = 0;
  virtual std::string read() = 0;
};

/// The line on a port of the site.
class SiteModemLine final : public ModemLine {
 public:
  explicit SiteModemLine(host::Site site) : site_(std::move(site)) {}
  void open(int port) override;
  void close() override { port_.close(); }
  bool is_open() const override { return port_.is_open(); }
  void write(std::string_view bytes) override { port_.write(bytes); }
  std::size_t waiting() const override { return port_.waiting(); }
  std::string read() override { return port_.read(); }

 private:
  host::Site site_;
  host::SerialPort port_;
};

/// What the dialler waits with. The screen keeps painting meanwhile and takes every key.
class Pacer {
 public:
  virtual ~Pacer() = default;
  /// Lets a moment pass; true when Esc was pressed in it.
  virtual bool moment() = 0;
};

enum class Outcome { placed, busy, cancelled };

struct DialTimes {
  std::chrono::milliseconds reply{10'000};  ///< how long a busy line is waited for
};

/// Replies are only read once more than this many bytes wait: a lone "OK" is never taken.
inline constexpr std::size_t reply_threshold = 6;

/// Sets the modem up, dials `request` and waits for "BUSY" until the time is up or Esc.
/// The line is left open: the caller closes it in its confirm or cancel step.
Outcome converse(ModemLine& line, int port, int speaker, const DialRequest& request,
                 std::string_view outside_digit, Pacer& pacer, const DialTimes& times = {});

}  // namespace phonebook
