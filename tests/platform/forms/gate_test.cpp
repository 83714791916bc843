/*
 * Drives a gate without an event loop of Qt's: work posted to an idle gate runs before post
 * returns, and work posted while a handler or the error handler runs waits in a queue. Each test
 * writes its steps to a log, whose order is the result.
 */
#include "platform/forms/gate.h"

#include <gtest/gtest.h>

#include "platform/text/failure.h"

using forms::Gate;

TEST(Gate, EventsThatComeWhileAHandlerWaitsRunAfterItInOrder) {
  std::vector<std::string> log;
  Gate gate(
      [&](const text::Failure& f, const forms::Place&) { log.push_back(std::string("error:") + f.what()); });
  gate.run([&] {
    log.push_back("ask begins");
    // Inside the question's own event loop two replies and a timer arrive.
    gate.post([&] { log.push_back("reply 1"); });
    gate.post([&] { log.push_back("reply 2"); });
    gate.post([&] {
      log.push_back("timer");
      // Posted while the queue is being emptied, this goes to its end and still runs before run
      // returns.
      gate.post([&] { log.push_back("from timer"); });
    });
    EXPECT_EQ(gate.waiting(), 3u);
    log.push_back("ask ends");
  });
  EXPECT_EQ(
      log, (std::vector<std::string>{"ask begins", "ask ends", "reply 1", "reply 2", "timer", "from timer"}));
  EXPECT_FALSE(gate.busy());
}

TEST(Gate, AFailureGoesToTheErrorHandlerAndTheNextEventStillRuns) {
  std::vector<std::string> log;
  Gate gate([&](const text::Failure& f, const forms::Place&) {
    // An exception that is not a text::Failure reaches the handler as one numbered 9999.
    log.push_back(std::to_string(f.number()));
    gate.post([&] { log.push_back("waited through the dialog"); });
  });
  gate.post([&] { throw text::Failure(text::Fault::file_missing, "없음"); });
  gate.post([&] { throw std::runtime_error("plain"); });
  EXPECT_EQ(
      log, (std::vector<std::string>{"1", "waited through the dialog", "9999", "waited through the dialog"}));
}
