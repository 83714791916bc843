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

TEST(TextWindow, ALoneCrBreaksTheLineOnScreenAndStaysACr) {
  // Lines ended by CR alone, a printer's escape, then lines ended by LF.
  std::string bytes = "page\r\x1bU\x01\rline 1\rline 2\r\n\ntotal\n";
  QString shown = forms::text_of_bytes(bytes);
  EXPECT_EQ(shown, QString::fromUtf8("page\u2028\u241bU\u2401\u2028line 1\u2028line 2\n\ntotal\n"));
  EXPECT_EQ(forms::bytes_of_text(shown), "page\r\x1bU\x01\rline 1\rline 2\r\n\r\ntotal\r\n");
  QString raw = shown;  // as the editor's document holds it: its lines parted by U+2029
  raw.replace('\n', QChar(QChar::ParagraphSeparator));
  EXPECT_EQ(forms::bytes_of_text(raw, false), "page\r\x1bU\x01\rline 1\rline 2\n\ntotal\n");
}

TEST(TextWindow, TellsUtf8FromCodePage949AndKeepsEitherThroughAnEdit) {
  struct Case {
    std::string bytes;
    forms::Encoding encoding;
  } cases[] = {
      {"text x=1 \"거 래 처\"\n", forms::Encoding::utf8},                // a layout
      {text::to_cp949("거래처 한글") + "\r\n", forms::Encoding::cp949},  // a plant's text file
      {"plain ascii\r\n", forms::Encoding::cp949},
      {"\xEA\xB1", forms::Encoding::cp949},  // a UTF-8 character cut off
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(forms::encoding_of(c.bytes), c.encoding);
    bool crlf = c.bytes.find("\r\n") != std::string::npos;
    EXPECT_EQ(forms::bytes_of_text(forms::text_of_bytes(c.bytes, c.encoding), crlf, c.encoding), c.bytes);
  }
  EXPECT_EQ(forms::text_of_bytes("\"거 래 처\"", forms::Encoding::utf8), QString::fromUtf8("\"거 래 처\""));
}
