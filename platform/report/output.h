// Sends a composed report to paper without a dialog: to a printer, or, when the site keeps its
// print jobs as files, to a new PDF file in a folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/report/document.h"

namespace report {

struct Destination {
  /// When set, the job becomes a new PDF file here, named after the document; no file there
  /// is ever replaced.
  std::optional<std::filesystem::path> pdf_folder{};
  /// The printer by name; empty for the system's default printer.
  std::string printer{};
};

/// Prints every page. Returns the PDF file written, or an empty path for a printer. A printer
/// that is missing or fails, or a PDF folder that cannot take the file, gives text::Failure
/// with Fault::printer.
std::filesystem::path print(const Document& doc, const Destination& to);

}  // namespace report
