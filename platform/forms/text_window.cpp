#include "platform/forms/text_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>
#include <fstream>

#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/forms/message_box.h"
#include "platform/store/save.h"
#include "platform/text/cp949.h"

namespace forms {
namespace {

// Adding the byte gives its picture: a form feed, 0x0C, becomes U+240C.
constexpr char16_t pictures = 0x2400;  // U+2400..U+241F picture the control bytes 0..31
// A CR alone ends a printer's line as well (plant 2's records end every line so): it shows as a
// line break within the text and goes back as the CR it was.
constexpr char16_t lone_cr = QChar::LineSeparator;

bool kept_as_is(unsigned char b) { return b == '\n' || b == '\t'; }

}  // namespace

// Walks the bytes as UTF-8 and gives up at the first that does not fit. "가" as EA B0 80 is a lead
// byte with two followers and counts as UTF-8; as B0 A1 it fails at once, because B0 cannot lead.
// Plain ASCII and empty input end as code page 949.
Encoding encoding_of(const std::string& bytes) {
  bool wide = false;
  for (std::size_t i = 0; i < bytes.size();) {
    auto b = static_cast<unsigned char>(bytes[i]);
    int follow = b < 0x80                 ? 0
                 : b >= 0xC2 && b <= 0xDF ? 1
                 : b >= 0xE0 && b <= 0xEF ? 2
                 : b >= 0xF0 && b <= 0xF4 ? 3
                                          : -1;
    // A character cut off by the end of the data also fails here, which keeps the loop below
    // within the string.
    if (follow < 0 || i + follow >= bytes.size()) return Encoding::cp949;
    for (int k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return Encoding::cp949;
    wide = wide || follow > 0;
    i += follow + 1;
  }
  return wide ? Encoding::utf8 : Encoding::cp949;
}

QString text_of_bytes(const std::string& bytes, Encoding encoding) {
  QString out;
  std::string run;
  // Ordinary bytes collect in `run` and are converted together, so a character of several bytes is
  // never split. In both encodings the later bytes of a character are never below 0x20 nor 0x7F,
  // so the byte tests below cannot cut into one.
  auto flush = [&] {
    out += QString::fromStdString(encoding == Encoding::utf8 ? run : text::from_cp949(run));
    run.clear();
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;  // CR LF shows as a line end
    if (b == '\r') {
      flush();
      out += QChar(lone_cr);
    } else if (b < 0x20 && !kept_as_is(b)) {
      flush();
      out += QChar(pictures + b);
    } else if (b == 0x7F) {
      flush();
      // DEL lies outside the run of 32 pictures and has its own, U+2421.
      out += QChar(0x2421);
    } else {
      run += static_cast<char>(b);
    }
  }
  flush();
  return out;
}

std::string bytes_of_text(const QString& text, bool crlf, Encoding encoding) {
  std::string out;
  QString run;
  auto flush = [&] {
    out += encoding == Encoding::utf8 ? run.toStdString() : text::to_cp949(run.toStdString());
    run.clear();
  };
  // Goes by UTF-16 units; both halves of a surrogate pair fall through to `run` and are converted
  // together.
  for (QChar c : text) {
    char16_t u = c.unicode();
    if (u >= pictures && u < pictures + 0x20) {
      flush();
      // The reverse of the addition on loading: U+240C less 0x2400 is 0x0C again.
      out += static_cast<char>(u - pictures);
    } else if (u == 0x2421) {
      flush();
      out += '\x7F';
    } else if (u == lone_cr) {
      flush();
      out += '\r';
    } else if (u == '\n' || u == QChar::ParagraphSeparator) {  // the editor's raw text parts lines so
      flush();
      out += crlf ? "\r\n" : "\n";
    } else {
      run += c;
    }
  }
  flush();
  return out;
}

Form* open_text_window(Kit& kit, Form* owner, const std::filesystem::path& file, bool editable,
                       std::function<void()> closed) {
  auto* form = new Form(kit, "textwindow");
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowTitle(QString::fromStdString(file.filename().string()));
  form->close_on_esc(true);
  auto* edit = new QPlainTextEdit(form);
  edit->setObjectName("Edit1");
  edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit->setReadOnly(!editable);
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // One CR LF anywhere makes the whole file CR LF on saving. A file without any LF, a new or empty
  // one included, counts as CR LF too.
  bool crlf = bytes.find('\n') == std::string::npos || bytes.find("\r\n") != std::string::npos;
  Encoding encoding = encoding_of(bytes);
  edit->setPlainText(text_of_bytes(bytes, encoding));
  // Only what the operator types from here on counts as a change to ask about.
  edit->document()->setModified(false);
  auto* layout = new QVBoxLayout(form);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(edit);
  // Works on copies of the path, line-end style and encoding, so they hold after this function
  // returns; `kit` is held by reference and must outlive the window.
  auto save = [&kit, edit, file, crlf, encoding] {
    kit.gate().run([&] {
      // The raw text: the plain text would turn the lone CRs' line breaks into line ends.
      store::replace_file(file, bytes_of_text(edit->document()->toRawText(), crlf, encoding));
      // Cleared only after the file was replaced; if that throws, the text still counts as
      // changed.
      edit->document()->setModified(false);
    });
  };
  if (editable) QObject::connect(new QShortcut(QKeySequence::Save, form), &QShortcut::activated, form, save);
  // The question and the save come before `closed`, so a caller that reads the file again there
  // finds the saved text. Answering no drops the changes.
  form->on_close = [edit, editable, save, closed = std::move(closed)] {
    if (editable && edit->document()->isModified() &&
        ask_yes_no(edit->window(), "변경된 내용을 저장하시겠습니까?", "저장 확인", host::Icon::question))
      save();
    if (closed) closed();
  };
  form->resize(860, 600);
  form->open_child(form, owner);
  edit->setFocus();
  return form;
}

}  // namespace forms
