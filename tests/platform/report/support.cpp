/*
 * Turns plain values into the inputs of report tests, and printed PDFs back into values a test can
 * compare. Both PDF readers run pdftotext and take its standard output, one as laid-out text, the
 * other as words with boxes parsed from HTML.
 */
#include "tests/platform/report/support.h"

#include <QApplication>

#include <fstream>
#include <regex>
#include <stdexcept>

#include "tests/support/run.h"

namespace report_test {

void ensure_app() {
  // QApplication keeps references to argc and argv, so they are static like the application and
  // outlive this call.
  static int argc = 1;
  static char name[] = "report_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);  // lives as long as the test program
  (void)app;
}

store::Result table(const std::vector<store::FieldSpec>& fields,
                    const std::vector<std::vector<std::string>>& values) {
  store::Result r(fields);
  for (const auto& v : values) {
    store::Row& row = r.add();
    // Texts are matched to fields by position, so a row needs at least as many texts as there are
    // fields.
    for (std::size_t c = 0; c < fields.size(); ++c) {
      switch (fields[c].type) {
        case store::Type::number:
          row.set_value(static_cast<int>(c), text::Decimal::from_text(v[c]));
          break;
        case store::Type::date: {
          auto day = text::Date::from_text(v[c]);
          if (!day) throw std::invalid_argument("not a date: " + v[c]);
          row.set_value(static_cast<int>(c), *day);
          break;
        }
        default:
          row.set_value(static_cast<int>(c), v[c]);
      }
    }
  }
  return r;
}

void write_file(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

std::string pdf_text(const std::filesystem::path& pdf, int page) {
  std::vector<std::string> argv{"/usr/bin/pdftotext", "-layout"};
  // Page 2 adds "-f 2 -l 2", first and last page alike; page 0 adds nothing, which reads the whole
  // PDF.
  if (page > 0) argv.insert(argv.end(), {"-f", std::to_string(page), "-l", std::to_string(page)});
  argv.insert(argv.end(), {pdf.string(), "-"});
  return testing_support::run(argv).out;
}

std::string squeeze(std::string s) {
  std::erase(s, ' ');
  return s;
}

std::vector<Word> pdf_words(const std::filesystem::path& pdf) {
  std::string html = testing_support::run({"/usr/bin/pdftotext", "-bbox", pdf.string(), "-"}).out;
  // Groups 1 to 4 are the box in the order of Word's members, group 5 the text.
  std::regex word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<Word> out;
  for (std::sregex_iterator it(html.begin(), html.end(), word), end; it != end; ++it)
    out.push_back(
        {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
  return out;
}

}  // namespace report_test
