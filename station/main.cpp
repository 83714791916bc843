// dispo: the shipping-room station.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <filesystem>

#include "common/screens/maintenance.h"
#include "common/screens/program.h"
#include "common/screens/theme.h"
#include "platform/forms/application.h"
#include "station/screens/dispo_form.h"

// app comes first, since Qt wants the application object before translators and widgets.
int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  QTranslator korean;  // the stock dialogs (colours, files) in Korean
  // A missing translation is no failure: the stock dialogs then keep Qt's own language.
  // installTranslator takes no ownership, so korean has to live here until run_program returns.
  if (korean.load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&korean);
  theme::apply(app);
  common::ProgramSpec spec{
      .role = model::Role::station,
      .program = "dispo",
      .running_caption = "레미콘 출하관리 시스템",
      .marker = "CHUL.$$$",
      .main_form = [](forms::Kit& kit, common::Session& session, common::MainWindow& window) -> forms::Form* {
        // The form is built only when this is called, with the kit, session and window handed in.
        return new station::DispoForm(kit, session, window);
      },
      .maintenance_step = common::run_file_step,
  };
  return common::run_program(app, spec, std::filesystem::current_path());
}
