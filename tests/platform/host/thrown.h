// What a call throws, so a table of cases can check the fault and the message of each.
#pragma once

#include <string>
#include <utility>

#include "platform/text/failure.h"

/// The fault and message of the Failure `call` throws; Fault{0} and "" when it throws none.
template <class Call>
std::pair<text::Fault, std::string> thrown(Call&& call) {
  try {
    call();
  } catch (const text::Failure& failure) {
    return {failure.fault(), failure.what()};
  }
  return {text::Fault{0}, ""};
}
