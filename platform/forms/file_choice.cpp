/*
 * Asks for one existing file; the null argument means the filter picked is not reported back.
 */
#include "platform/forms/file_choice.h"

#include <QFileDialog>

namespace forms {

QString choose_file_to_open(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) {
  return QFileDialog::getOpenFileName(parent, caption, folder, filter, nullptr, QFileDialog::ReadOnly);
}

}  // namespace forms
