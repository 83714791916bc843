#include "common/screens/maintenance.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "common/model/work_area.h"
#include "common/rules/session.h"
#include "common/screens/layout_maintenance.h"
#include "common/screens/main_form.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/forms/structure_editor.h"
#include "platform/forms/table_window.h"
#include "platform/forms/text_window.h"

namespace common {
namespace fs = std::filesystem;

namespace {

/// A kind offered on the editor form: its code (also its caption and what the file step reads)
/// and the extension its file dialog lists, empty for every file.
struct FileKind {
  const char* code;
  const char* extension;
  const char* tip;
};

constexpr std::array<FileKind, 6> kinds{{
    {"CPP", "cpp", "화면 (C++ 소스)"},
    {"TXT", "txt", "프로그램 텍스트"},
    {"DBF", "dbf", "테이블: 구조와 자료"},
    {"LAYOUT", "layout", "보고서 양식"},
    {"ETC", "", "모든 화일"},
    {"H", "h", "클래스 (C++ 헤더)"},
}};

/// The kind code as the file step reads it: "*" for any file.
std::string code_of(const FileKind& kind) { return *kind.extension ? kind.code : "*"; }

/// A pattern that takes the extension in any letter case: "*.[dD][bB][fF]".
QString any_case(const char* extension) {
  QString pattern = "*.";
  for (const char* c = extension; *c; ++c)
    pattern += QString("[%1%2]").arg(QChar(*c).toLower()).arg(QChar(*c).toUpper());
  return pattern;
}

std::string extension_of(const fs::path& file) {
  std::string name = file.filename().string();
  auto dot = name.rfind('.');
  std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  for (auto& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext;
}

/// Between two cycles a window has no form to stand over: it goes to the middle of the screen.
forms::Form* centred(forms::Form* window) {
  if (window && window->screen())
    window->move(window->screen()->availableGeometry().center() - window->rect().center());
  return window;
}

void open_file(forms::Kit& kit, Session& session, const fs::path& file) {
  switch (editor_for(file)) {
    case Editor::table: {
      bool closed = false;
      edit_table(kit, session, nullptr, file, store::Mode::shared, [&closed] { closed = true; });
      while (!closed) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      return;
    }
    case Editor::layout:
      return forms::wait_closed(centred(open_layout_editor(kit, session, nullptr, file)));
    case Editor::text:
      return forms::wait_closed(centred(forms::open_text_window(kit, nullptr, file, true)));
    case Editor::other:
      forms::wait_closed(centred(forms::open_text_window(kit, nullptr, file, true)));
      kit.op().tell("기타", "", host::Icon::none);
  }
}

/// The editor form: its close box does nothing, "수정" is the way out.
class EditorForm : public forms::Form {
 public:
  using forms::Form::Form;
  bool leaving = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (leaving) return forms::Form::closeEvent(e);
    e->ignore();
  }
};

}  // namespace

Editor editor_for(const fs::path& file) {
  std::string ext = extension_of(file);
  if (ext == "DBF") return Editor::table;
  if (ext == "LAYOUT") return Editor::layout;
  for (int k : {kind_screens, kind_programs, kind_classes})
    if (ext == kinds[k].code) return Editor::text;
  return Editor::other;
}

forms::Form* open_maintenance_editor(forms::Kit& kit, Session& session, MainForm& dispo) {
  auto* form = new EditorForm(kit, "edit0");
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowTitle("Program Edit.");
  form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(form);
  layout->addWidget(new QLabel("확장자 선택", form));
  auto* options = new QWidget(form);
  options->setObjectName("Optiongroup1");
  auto* row = new QHBoxLayout(options);
  row->setContentsMargins(0, 0, 0, 0);
  auto* group = new QButtonGroup(form);
  for (int k = 0; k < static_cast<int>(kinds.size()); ++k) {
    auto* b = new QToolButton(options);
    b->setObjectName(QString("Option%1").arg(k + 1));
    b->setText(kinds[k].code);
    b->setToolTip(QString("%1 (%2)").arg(kinds[k].tip).arg(k + 1));
    b->setCheckable(true);
    b->setMinimumSize(64, 32);
    group->addButton(b, k);
    row->addWidget(b);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_1 + k), form), &QShortcut::activated, b,
                     [b] { b->setChecked(true); });
  }
  layout->addWidget(options);
  auto* confirm = new QPushButton("수정", form);
  confirm->setObjectName("Command1");
  confirm->setToolTip("기초자료 관리 나가기!!!");
  confirm->setDefault(true);
  layout->addWidget(confirm, 0, Qt::AlignRight);
  QObject::connect(confirm, &QPushButton::clicked, form, [&kit, &session, form, group] {
    kit.gate().run([&] {
      int chosen = group->checkedId();
      session.pick.look_code = chosen < 0 ? "" : code_of(kinds[chosen]);
      if (!session.pick.look_code.empty()) QApplication::exit(0);  // the cycle ends; the file step follows
      form->leaving = true;
      form->close();
    });
  });
  QObject::connect(new QShortcut(Qt::Key_Return, form), &QShortcut::activated, confirm, &QPushButton::click);
  form->adjustSize();
  QRect over = dispo.form().window()->geometry();
  form->move(over.center() - QPoint(form->width() / 2, form->height() / 2));
  form->open_child(form, &dispo.form());
  return form;
}

std::optional<fs::path> choose_file(const Session& session, int kind, QWidget* owner) {
  QFileDialog dialog(owner, "화일 선택", QString::fromStdString(session.work.string()));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::ReadOnly);  // it chooses a file: nothing on disk is deleted or renamed here
  dialog.setFileMode(QFileDialog::ExistingFile);
  const FileKind& k = kinds[kind];
  dialog.setNameFilter(*k.extension ? QString("%1 (%2)").arg(k.tip, any_case(k.extension)) : "모든 화일 (*)");
  dialog.setLabelText(QFileDialog::FileName, "화일이름(N)");
  dialog.setLabelText(QFileDialog::Accept, "확인");
  dialog.setLabelText(QFileDialog::Reject, "취소");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return fs::path(dialog.selectedFiles().front().toStdString());
}

void run_file_step(forms::Kit& kit, Session& session) {
  int kind = kind_screens;
  for (int k = 0; k < static_cast<int>(kinds.size()); ++k)
    if (session.pick.look_code == code_of(kinds[k])) kind = k;
  if (auto file = choose_file(session, kind)) open_file(kit, session, *file);
}

void edit_source(forms::Kit& kit, const Session& session, forms::Form* owner, int kind) {
  if (auto file = choose_file(session, kind, owner)) forms::open_text_window(kit, owner, *file, true);
}

void edit_table(forms::Kit& kit, Session& session, forms::Form* owner, const fs::path& file,
                store::Mode rows_mode, std::function<void()> done) {
  constexpr int area = static_cast<int>(model::Area::editing);
  std::string alias = file.stem().string();
  auto& held = session.ws.open(area, file, alias, store::Mode::exclusive);
  forms::Form* structure = forms::open_structure_editor(kit, owner, held.table());
  if (!owner) centred(structure);
  forms::wait_closed(structure);
  session.ws.close(area);
  auto& rows = session.ws.open(area, file, alias, rows_mode);
  // Other programs read the plant's tables through their structural index: it follows the new
  // structure now, and every row edited below.
  if (auto tags = structural_tags(file); !tags.empty()) {
    rows.table().set_tags(std::move(tags));
    rows.table().write_index();
  }
  forms::Form* window = forms::open_table_window(
      kit, owner, rows, QString::fromStdString(file.filename().string()), [&session, done = std::move(done)] {
        session.ws.close(area);
        if (done) done();
      });
  if (!owner) centred(window);
}

void maintain_table(forms::Kit& kit, Session& session, forms::Form* owner,
                    const std::function<void()>& done) {
  auto file = choose_file(session, kind_tables, owner);
  if (!file) {
    if (done) done();
    return;
  }
  try {
    edit_table(kit, session, owner, *file, store::Mode::exclusive, done);
  } catch (...) {
    session.ws.close(static_cast<int>(model::Area::editing));
    if (done) done();
    throw;
  }
}

}  // namespace common
