// Line settings of a serial port as the plant writes them: "9600,N,8,1".
#pragma once

#include <string_view>

namespace host {

/// In the order of their letters N E O M S.
enum class Parity { none, even, odd, mark, space };
enum class StopBits { one, one_and_half, two };

struct SerialSettings {
  int speed = 9600;  ///< bits per second
  Parity parity = Parity::none;
  int data_bits = 8;  ///< 5 to 8
  StopBits stop_bits = StopBits::one;

  /// "speed,parity,data bits,stop bits": parity one of N E O M S, stop bits 1, 1.5 or 2. Blanks
  /// around a part are ignored. As on the plant's PCs, 1.5 stop bits go only with 5 data bits
  /// and 2 never do. Throws Failure(bad_value) saying which part is wrong.
  static SerialSettings parse(std::string_view text);
  friend bool operator==(const SerialSettings&, const SerialSettings&) = default;
};

}  // namespace host
