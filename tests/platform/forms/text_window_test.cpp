#include "platform/forms/text_window.h"

#include <gtest/gtest.h>

#include "platform/text/cp949.h"

TEST(TextWindow, KeepsControlBytesAndKoreanThroughAnEdit) {
  // A printer's record: an escape sequence, Korean lines, a form feed, CR LF line ends.
  std::string bytes =
      "\x1b@" + text::to_cp949("배합 기록") + "\r\n" + text::to_cp949("1호기\t6.00") + "\r\n\x0c";
  QString shown = forms::text_of_bytes(bytes);
  EXPECT_EQ(shown, QString::fromUtf8("\u241b@배합 기록\n1호기\t6.00\n\u240c"));
  EXPECT_EQ(forms::bytes_of_text(shown), bytes);
  QString edited = shown;
  edited.replace("6.00", "7.50");
  EXPECT_EQ(forms::bytes_of_text(edited),
            "\x1b@" + text::to_cp949("배합 기록") + "\r\n" + text::to_cp949("1호기\t7.50") + "\r\n\x0c");
  EXPECT_EQ(forms::bytes_of_text(forms::text_of_bytes("a\nb\n"), false), "a\nb\n");
}
