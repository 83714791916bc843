// rkuvo: the office's status program, or with --telbook the phone book alone.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "common/screens/maintenance.h"
#include "common/screens/program.h"
#include "common/screens/theme.h"
#include "office/screens/kuvo_form.h"
#include "office/screens/start.h"
#include "phonebook/screens/telbook.h"
#include "platform/forms/application.h"

namespace {

int run_office(QApplication& app) {
  common::ProgramSpec spec{
      .role = model::Role::office,
      .program = "rkuvo",
      .running_caption = "레미콘 출하현황 시스템",
      .before_main_form = office::reach_station,
      .main_form = [](forms::Kit& kit, common::Session& session, common::MainWindow& window) -> forms::Form* {
        return new office::KuvoForm(kit, session, window);
      },
      .maintenance_step = common::run_file_step,
      .at_end = office::leave_station,
  };
  return common::run_program(app, spec, std::filesystem::current_path());
}

}  // namespace

int main(int argc, char** argv) {
  bool telbook = argc == 2 && std::string_view(argv[1]) == "--telbook";
  if (argc > 1 && !telbook) {
    std::fprintf(stderr, "사용법: rkuvo [--telbook]\n");
    return 2;
  }
  forms::Application app(argc, argv);
  QTranslator korean;  // the stock dialogs (colours, files) in Korean
  if (korean.load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&korean);
  theme::apply(app);
  if (telbook) return phonebook::run_telbook(app, std::filesystem::current_path());
  return run_office(app);
}
