// The yardstick of start-up: a bare Qt window with one table of the schedule's size.
#include <QApplication>
#include <QTableWidget>

#include "platform/forms/key_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  forms::KeyProbe probe;  // the same measure as the programs'
  QTableWidget table(99, 17);
  for (int r = 0; r < 99; ++r)
    for (int c = 0; c < 17; ++c) table.setItem(r, c, new QTableWidgetItem(QString::number(r * c)));
  table.setWindowTitle("bare window");
  table.resize(1020, 715);
  table.show();
  return app.exec();
}
