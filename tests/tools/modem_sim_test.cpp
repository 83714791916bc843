// The simulated modem's side of the conversation.
#include <gtest/gtest.h>

#include "tools/modem-sim/modem.h"

namespace {

TEST(ModemSim, AnswersEachCommandAndEchoesUntilToldNotTo) {
  modem_sim::Modem modem;
  EXPECT_EQ(modem.take("AT&C1X3L2\r"), "AT&C1X3L2\r\r\nOK\r\n");
  EXPECT_EQ(modem.take("ATE0\r"), "ATE0\r\r\nOK\r\n");  // the echo goes after this line
  EXPECT_EQ(modem.take("ATDT9,02-"), "");               // a command is answered at its CR
  EXPECT_EQ(modem.take("555-1234\r"), "\r\nOK\r\n");
  EXPECT_EQ(modem.dialled(), "9,02-555-1234");
  EXPECT_EQ(modem.take("hello\r"), "\r\nERROR\r\n");
  EXPECT_EQ(modem.commands().size(), 4u);
}

TEST(ModemSim, ABusyModemAnswersEveryDialBusy) {
  modem_sim::Modem modem(true);
  modem.take("ATE0\r");
  EXPECT_EQ(modem.take("ATDT012-555-1234,,,,,1,031-999-0000*,*\r"), "\r\nBUSY\r\n");
}

}  // namespace
