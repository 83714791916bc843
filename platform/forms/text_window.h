// The text window: a text file (code page 949 or UTF-8) shown and edited with its control bytes kept.
// Control bytes other than line ends and tabs show as control pictures (␌ for a form feed) and
// are written back as the bytes they were; a CR alone shows as a line break and stays a CR.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <string>

namespace forms {

class Form;
class Kit;

/// The plant's text files are code page 949; layouts and source texts are UTF-8.
enum class Encoding { cp949, utf8 };

/// UTF-8 for bytes that are valid UTF-8 and not plain ASCII, code page 949 otherwise.
Encoding encoding_of(const std::string& bytes);

/// The file's bytes to the window's text, and back; line ends go back as CR LF, or as LF for a
/// file that has no CR LF.
QString text_of_bytes(const std::string& bytes, Encoding encoding = Encoding::cp949);
std::string bytes_of_text(const QString& text, bool crlf = true, Encoding encoding = Encoding::cp949);

/// Opens `file` (an empty window for a file not there yet), disabling `owner` meanwhile; Esc
/// closes it. With `editable`, Ctrl+S saves and closing asks about unsaved changes.
Form* open_text_window(Kit& kit, Form* owner, const std::filesystem::path& file, bool editable,
                       std::function<void()> closed = {});

}  // namespace forms
