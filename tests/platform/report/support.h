// Small helpers of the report tests: a Qt application, rows from plain texts, layout files
// and what poppler reads back out of a PDF.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/result.h"

namespace report_test {

/// The application Qt's fonts and printing need; made once for the whole test program.
void ensure_app();

/// A result table of `fields` with one row per entry of `values` (texts as the table shows
/// them: "6.50", "2026.01.05").
store::Result table(const std::vector<store::FieldSpec>& fields,
                    const std::vector<std::vector<std::string>>& values);

void write_file(const std::filesystem::path& path, const std::string& text);

/// pdftotext of page `page` (0: all pages), laid out as on paper.
std::string pdf_text(const std::filesystem::path& pdf, int page = 0);

/// `s` without its blanks. PDF readers lose the blank between two Hangul words when the font's
/// blank is narrow, so texts are compared without them; line breaks stay.
std::string squeeze(std::string s);

/// Each word of the PDF with its box in points, as pdftotext -bbox reads it.
struct Word {
  double x_min, y_min, x_max, y_max;
  std::string text;
};
std::vector<Word> pdf_words(const std::filesystem::path& pdf);

constexpr double points_per_mm = 72 / 25.4;

}  // namespace report_test
