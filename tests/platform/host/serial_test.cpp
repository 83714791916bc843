/*
 * Checks the reading of the settings text and a port's life over a pseudo-terminal. The port
 * reports through two callbacks, one for bytes received and one for failures, which run from the
 * Qt event loop; the tests therefore turn the loop until the expected result is there. Errors in a
 * direct call, such as open or write, are thrown instead.
 */
#include "platform/host/serial_port.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

#include "pty.h"
#include "thrown.h"

using host::Parity;
using host::SerialPort;
using host::SerialSettings;
using host::StopBits;
using text::Fault;

namespace {

/// Runs the event loop until `done` or two seconds have passed.
bool loop_until(const std::function<bool()>& done) {
  QDeadlineTimer deadline(2000);
  // WaitForMoreEvents sleeps until something happens, so without this a silent port would hold the
  // loop past the deadline.
  QTimer tick;  // wakes the loop to look at the deadline
  tick.start(10);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Asked once more, so that a result arriving just as the time ran out still counts.
  return done();
}

}  // namespace

TEST(SerialSettings, ParsesThePlantsSettingsText) {
  struct Case {
    const char* text;
    SerialSettings want;
  };
  for (const auto& [text, want] : {
           Case{"9600,N,8,1", {9600, Parity::none, 8, StopBits::one}},
           Case{"9600    ,N,8,1", {9600, Parity::none, 8, StopBits::one}},
           Case{" 19200 , e , 7 , 2 ", {19200, Parity::even, 7, StopBits::two}},
           Case{"2400,O,6,1", {2400, Parity::odd, 6, StopBits::one}},
           Case{"1200,M,5,1.5", {1200, Parity::mark, 5, StopBits::one_and_half}},
           Case{"115200,S,8,1", {115200, Parity::space, 8, StopBits::one}},
       })
    EXPECT_EQ(SerialSettings::parse(text), want) << text;

  // Some of these are wrong only in combination: 1.5 stop bits are refused with 8 data bits and 2
  // with 5, though each is accepted with another width. "96OO" has letters in place of zeros.
  for (const char* bad :
       {"", "9600,N,8", "9600,N,8,1,1", "96OO,N,8,1", "0,N,8,1", "-9600,N,8,1", "9600,X,8,1", "9600,NN,8,1",
        "9600,N,4,1", "9600,N,9,1", "9600,N,8,3", "9600,N,8,1.5", "9600,N,5,2", "9600,N,8,"}) {
    auto [fault, message] = thrown([&] { SerialSettings::parse(bad); });
    EXPECT_EQ(fault, Fault::bad_value) << bad;
    EXPECT_NE(message.find(bad), std::string::npos) << message;
  }
}

TEST(SerialPort, BytesGoBothWaysAndAVanishedDeviceIsReported) {
  Pty panel;
  ASSERT_FALSE(panel.slave().empty());
  host::Site site;
  site.ports["COM1"] = panel.slave();
  SerialPort port;
  std::string received;
  int bursts = 0;
  // The bytes may come in one burst or several, so they are gathered and the test compares the
  // whole.
  port.on_received([&] {
    ++bursts;
    EXPECT_GT(port.waiting(), 0u);
    received += port.read();
  });
  std::vector<text::Failure> failures;
  port.on_failure([&](const text::Failure& f) { failures.push_back(f); });
  // The site has the port as "COM1"; the name is found whatever its case, and the failure below
  // gives it in capitals.
  port.open(site, "com1", SerialSettings::parse("9600,N,8,1"));

  // The length is given because the second byte is zero and would otherwise end the string.
  const std::string frame("\x02\x00\xFF\xC3\xE2\xC7\xCF\r\n\x03", 10);  // binary and CP949 bytes
  panel.send(frame);
  EXPECT_TRUE(loop_until([&] { return received.size() >= frame.size(); }));
  EXPECT_EQ(received, frame);
  EXPECT_GE(bursts, 1);
  EXPECT_EQ(port.waiting(), 0u);

  port.write(frame);
  EXPECT_EQ(panel.take(frame.size()), frame);

  panel.hang_up();
  EXPECT_TRUE(loop_until([&] { return !failures.empty(); }));
  // One lost device is one report, although the loop may go round several times.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].fault(), Fault::port);
  EXPECT_NE(std::string(failures[0].what()).find("COM1"), std::string::npos) << failures[0].what();
  EXPECT_FALSE(port.is_open());
  // After the failure the port has closed itself, and a write throws to its caller.
  EXPECT_EQ(thrown([&] { port.write("x"); }).first, Fault::port);
}

TEST(SerialPort, AMissingPortIsAFailureNamingIt) {
  host::Site site;
  site.ports["COM2"] = "/nonexistent/ttyS1";
  SerialPort port;
  // COM2 is listed but its device does not exist; COM3 is not listed at all. Both must give the
  // same fault.
  for (const char* name : {"COM2", "COM3"}) {
    auto [fault, message] = thrown([&] { port.open(site, name, SerialSettings{}); });
    EXPECT_EQ(fault, Fault::port) << name;
    EXPECT_NE(message.find(name), std::string::npos) << message;
    EXPECT_FALSE(port.is_open());
  }
}
