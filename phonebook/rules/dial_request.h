// A number to dial and what goes with it: the call-back number of a pager call, its voice
// mailbox, and the party the call log is to name.
#pragma once

#include <string>

namespace phonebook {

enum class CallType { telephone = 1, mobile = 2, pager = 3 };

/// Whom the call log names for a call; empty for a number typed by hand.
struct Party {
  std::string name;
  std::string company;
  int vms = 0;
  friend bool operator==(const Party&, const Party&) = default;
};

struct DialRequest {
  std::string number;
  std::string callback;  ///< sent after a pager number; empty for other calls
  int vms = 0;           ///< the pager has a voice mailbox: "1," goes before the call-back number
  CallType type = CallType::telephone;
  Party party;
  friend bool operator==(const DialRequest&, const DialRequest&) = default;
};

}  // namespace phonebook
