// Writes a composed report as a PDF file: its pages of boxes, lines and text, set exactly as the
// printer sets them, every font embedded as the subset of glyphs the document draws. A ticket
// is printed while its truck waits at the plant, so a document costs only what it draws: a
// subset is cut from the font's tables, read once per face, and the text the reader extracts
// comes from the glyphs drawn.
#pragma once

#include <filesystem>

#include "platform/report/document.h"

namespace report {

/// Writes every page of `doc` to `file`. A file that cannot be written gives text::Failure
/// with Fault::printer.
void write_pdf(const Document& doc, const std::filesystem::path& file);

/// Sets `doc` as a PDF and lets it go, so that what printing such a document first needs (its
/// faces at their sizes) is at hand when one is printed.
void rehearse_pdf(const Document& doc);

}  // namespace report
