/*
 * Takes one call from opening the port to its outcome; the set-up strings go out before the dial
 * string.
 */
#include "phonebook/rules/modem.h"

#include "phonebook/rules/dial_strings.h"

namespace phonebook {

void SiteModemLine::open(int port) {
  port_.open(site_, "COM" + std::to_string(port), host::SerialSettings::parse("9600,n,8,1"));
}

Outcome converse(ModemLine& line, int port, int speaker, const DialRequest& request,
                 std::string_view outside_digit, Pacer& pacer, const DialTimes& times) {
  line.open(port);
  for (const auto& s : setup_strings(speaker)) line.write(s);
  line.read();
  line.write(dial_string(request, outside_digit));
  line.read();
  auto start = std::chrono::steady_clock::now();
  for (;;) {
    // With line ends around it "BUSY" is 8 bytes and passes the threshold of 6; "OK" is 6 and
    // stays waiting.
    if (line.waiting() > reply_threshold && line.read().find("BUSY") != std::string::npos)
      return Outcome::busy;
    // Silence until the time is up counts as placed.
    if (std::chrono::steady_clock::now() - start > times.reply) return Outcome::placed;
    if (pacer.moment()) return Outcome::cancelled;
  }
}

}  // namespace phonebook
