// Choosing a file to open with the stock dialog, which then changes nothing on disk: as it comes,
// it offers to delete and rename files and folders and to make new ones, and one right-click
// too many removes a plant's folder.
#pragma once

#include <QString>

class QWidget;

namespace forms {

/// The file chosen, or empty when the dialog was cancelled.
QString choose_file_to_open(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter);

}  // namespace forms
