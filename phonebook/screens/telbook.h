// The phone book on its own: its tables opened in the working folder, its form shown, and the
// event loop run until the form closes.
#pragma once

#include <filesystem>

class QApplication;

namespace phonebook {

/// Returns the program's exit code: 0 after the form closed, 1 when its tables could not open.
int run_telbook(QApplication& app, const std::filesystem::path& work);

}  // namespace phonebook
