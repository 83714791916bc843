// The phone book on its own: its tables opened in the working folder, its form shown, and the
// event loop run until the form closes.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "phonebook/rules/book.h"
#include "phonebook/rules/modem.h"
#include "phonebook/screens/telbook_form.h"

class QApplication;

namespace phonebook {

/// The phone book as it stands open: what its form works on, and the form.
struct OpenTelbook {
  std::optional<Book> book;
  std::unique_ptr<SiteModemLine> line;
  std::unique_ptr<TelbookForm> form;  ///< none when the form could not be built
};

/// Opens the tables of the working folder `work` and builds the form on them, every failure
/// going to the error dialog of `kit`: a table that cannot be opened is left closed on "예".
OpenTelbook open_telbook(forms::Kit& kit, const std::filesystem::path& work);

/// Returns the program's exit code: 0 after the form closed, 1 when it could not be opened.
int run_telbook(QApplication& app, const std::filesystem::path& work);

}  // namespace phonebook
