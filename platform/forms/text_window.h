// The text window: a text file in code page 949 shown and edited with its control bytes kept.
// Control bytes other than line ends and tabs show as control pictures (␌ for a form feed) and
// are written back as the bytes they were.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <string>

namespace forms {

class Form;
class Kit;

/// CP949 bytes to the window's text, and back; line ends go back as CR LF, or as LF for a file
/// that has no CR LF.
QString text_of_bytes(const std::string& bytes);
std::string bytes_of_text(const QString& text, bool crlf = true);

/// Opens `file` (an empty window for a file not there yet), disabling `owner` meanwhile. With
/// `editable`, Ctrl+S saves and closing asks about unsaved changes.
Form* open_text_window(Kit& kit, Form* owner, const std::filesystem::path& file, bool editable,
                       std::function<void()> closed = {});

}  // namespace forms
