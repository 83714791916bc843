// rkuvo: the office program. For now it starts only the phone book, alone: rkuvo --telbook.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "common/screens/theme.h"
#include "phonebook/screens/telbook.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string_view(argv[1]) != "--telbook") {
    std::fprintf(stderr, "사용법: rkuvo --telbook\n");
    return 2;
  }
  QApplication app(argc, argv);
  QTranslator korean;  // the stock dialogs (colours, files) in Korean
  if (korean.load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&korean);
  theme::apply(app);
  return phonebook::run_telbook(app, std::filesystem::current_path());
}
