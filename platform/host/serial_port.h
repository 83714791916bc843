// A serial port of the site (COM1..COM9) for the batching panels and the modem. It needs a
// running Qt event loop: bytes arrive, and a vanished device is noticed, while the loop runs.
// Callbacks run on the loop's thread, one burst of bytes at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/serial_settings.h"
#include "platform/host/site.h"
#include "platform/text/failure.h"

class QSerialPort;

namespace host {

class SerialPort {
 public:
  SerialPort();
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  /// Opens the device the site gives for `name` ("COM1"). Throws Failure(port), naming the port,
  /// when the site has no such port or its device cannot be opened with these settings.
  void open(const Site& site, std::string_view name, const SerialSettings& settings);
  void close();
  bool is_open() const;
  /// The port this control stands for, named in its failures also while it was never opened.
  void set_name(std::string_view name);

  /// Sends `bytes`; what the device does not take at once goes out as the loop runs.
  void write(std::string_view bytes);
  /// Takes everything received so far.
  std::string read();
  std::size_t waiting() const;

  /// Called after each burst of received bytes.
  void on_received(std::function<void()> handler) { received_ = std::move(handler); }
  /// Called when the port fails while open. A vanished device (a cable pulled, a panel gone)
  /// also closes the port.
  void on_failure(std::function<void(const text::Failure&)> handler) { failed_ = std::move(handler); }

 private:
  void report(int qt_error);

  std::unique_ptr<QSerialPort> port_;
  std::string name_;
  std::function<void()> received_;
  std::function<void(const text::Failure&)> failed_;
};

}  // namespace host
