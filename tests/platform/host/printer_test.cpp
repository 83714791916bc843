/*
 * Sends raw bytes to whatever the site names as LPT1 and reads them back: a plain file, a
 * pseudo-terminal in the place of a device, and targets that must fail.
 */
#include "platform/host/printer_port.h"

#include <gtest/gtest.h>

#include "pty.h"
#include "scratch.h"
#include "thrown.h"

using namespace std::string_literals;
using text::Fault;

TEST(PrinterPort, AFileStandingInForThePortIsAppendedTo) {
  Scratch s;
  s.folder("paper");
  host::Site site;
  site.ports["LPT1"] = s.root() / "paper/station.lpt";
  host::print_raw(site, "\x1B@첫째\f");
  // The s suffix keeps the leading zero byte; a plain literal would end there.
  host::print_raw(site, "\x00둘째\f"s);
  EXPECT_EQ(s.read(s.root() / "paper/station.lpt"), "\x1B@첫째\f\x00둘째\f"s);
}

TEST(PrinterPort, ADeviceIsWrittenAsItIs) {
  Pty printer;
  host::Site site;
  site.ports["LPT1"] = printer.slave();
  host::print_raw(site, "\x1B@line\n");
  // Seven bytes are sent but eight are asked for, so an added CR would show; take() waits out its
  // time.
  EXPECT_EQ(printer.take(8), "\x1B@line\n");
}

TEST(PrinterPort, FailuresArePrinterFaults) {
  Scratch s;
  s.folder("paper");
  // A missing folder, a folder in place of a file, and /dev/full, which opens but fails on
  // writing.
  for (const std::filesystem::path& target :
       {s.root() / "no folder/station.lpt", s.root() / "paper", std::filesystem::path("/dev/full")}) {
    host::Site site;
    site.ports["LPT1"] = target;
    auto [fault, message] = thrown([&] { host::print_raw(site, "page\f"); });
    EXPECT_EQ(fault, Fault::printer) << target;
    EXPECT_NE(message.find("LPT1"), std::string::npos) << message;
  }
  EXPECT_EQ(thrown([] { host::print_raw(host::Site{}, "page\f"); }).first, Fault::printer);
}
