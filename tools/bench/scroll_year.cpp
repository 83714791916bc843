// The past-dates view over a year of tickets, for the bench to scroll: the range is copied, the
// ticket list takes the keyboard, and the file `ready` in the folder says so. The keys come from
// the bench through the X display; the kit's key probe writes how long each took to show.
#include <QApplication>
#include <filesystem>
#include <fstream>

#include "common/rules/session.h"
#include "common/screens/pickers.h"
#include "common/screens/quiet_main_form.h"
#include "office/screens/past_dates_form.h"
#include "platform/forms/box.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 4) return 2;  // folder, first and last day (yyyy.mm.dd)
  QApplication app(argc, argv);
  fs::path dir = argv[1];
  auto first = text::Date::from_text(argv[2]), last = text::Date::from_text(argv[3]);
  if (!first || !last) return 2;
  forms::Kit kit("rkuvo", [] { QApplication::exit(1); });
  common::Session session(model::Role::office, dir / "DISPO");
  common::QuietMainForm main(kit, "kuvo");
  main.form().show();
  auto pickers = common::make_pickers(kit, session, main);
  auto* view = office::open_past_dates(kit, session, main, *pickers, *last);
  const char* names[] = {"YY1", "MM1", "DD1", "YY2", "MM2", "DD2"};
  int parts[] = {first->year(), first->month(), first->day(), last->year(), last->month(), last->day()};
  for (int i = 0; i < 6; ++i) view->findChild<forms::Box*>(names[i])->set_value(QString::number(parts[i]));
  view->fill_from_boxes();
  view->ticket_grid().setFocus();
  std::ofstream(dir / "ready") << view->ticket_grid().model()->rowCount();
  return QApplication::exec();
}
