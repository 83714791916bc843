/*
 * Opens the layout editor in a form of its own and leads the operator through the ticket layouts
 * one after another. The walk starts with SONG30 and then offers copies from one layout to the
 * next, opening each target for adjustment. Each editor must close before the next question, so a
 * later copy takes what was saved in an earlier step.
 */
#include "common/screens/layout_maintenance.h"

#include <QScreen>
#include <QVBoxLayout>
#include <fstream>

#include "common/rules/session.h"
#include "common/rules/ticket_print.h"
#include "common/screens/maintenance.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/forms/message_box.h"
#include "platform/forms/placing.h"
#include "platform/host/follow_case.h"
#include "platform/store/save.h"
#include "platform/store/table.h"

namespace common {
namespace fs = std::filesystem;

namespace {

/// The ticket last made (the own tickets' buffer) and the ticket settings, when both are there.
report::PreviewData ticket_preview(const Session& session) {
  // The session is captured by reference and must outlive the editor. The tables are opened at
  // each call, so a preview shows the ticket made last at that moment. A missing or empty table
  // falls back to a sketch, since record 1 is read from both.
  return [&session](const report::Layout& layout) {
    fs::path buffer = session.local("SODBF\\SONG3_PRT.DBF");
    fs::path settings = host::follow_case(session.station, {"MADBF", "HOCHING.DBF"});
    if (!fs::exists(buffer) || !fs::exists(settings)) return report::sketch(layout);
    auto b = store::Table::open(buffer), h = store::Table::open(settings);
    if (b->count() == 0 || h->count() == 0) return report::sketch(layout);
    return compose_ticket(session, layout, b->read(1), h->read(1));
  };
}

bool ticket_layout(const fs::path& file) {
  std::string name = file.filename().string();
  // Something must follow the four letters, and only all-capital or all-small spellings match:
  // "SONG30.layout" does, "Song30.layout" does not.
  return name.size() > 4 && (name.starts_with("SONG") || name.starts_with("song"));
}

fs::path layout_file(const Session& session, const char* name) {
  return session.local(std::string("print\\") + name + ".layout");
}

struct CopyStep {
  const char* question;
  const char* title;
  bool cancel;  ///< the box offers "취소", which skips the step
  const char* from;
  const char* to;
};

// The order matters: SONG31 is made from SONG30 in the third step, and only then serves as the
// source for SONG11 and SONG21.
constexpr CopyStep copy_steps[] = {
    {"1호기 송장 인쇄 위치 수정", "인쇄 위치 수정(30->10 COPY)", true, "SONG30", "SONG10"},
    {"2호기 송장 인쇄 위치 수정", "인쇄 위치 수정(30->20 COPY)", true, "SONG30", "SONG20"},
    {"자사송장 --> 타사송장 ", "인쇄 위치 수정(30->31 COPY)", false, "SONG30", "SONG31"},
    {"1호기 송장 인쇄 위치 수정", "인쇄 위치 수정(31->11 COPY)", true, "SONG31", "SONG11"},
    {"2호기 송장 인쇄 위치 수정", "인쇄 위치 수정(31->21 COPY)", true, "SONG31", "SONG21"},
};

void copy_layout(const Session& session, const char* from, const char* to) {
  std::ifstream in(layout_file(session, from), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  store::replace_file(layout_file(session, to), bytes);
}

}  // namespace

forms::Form* open_layout_editor(forms::Kit& kit, const Session& session, forms::Form* owner,
                                const fs::path& layout, report::PreviewData preview) {
  // A preview passed by the caller wins; without one, only ticket layouts get the ticket preview.
  if (!preview && ticket_layout(layout)) preview = ticket_preview(session);
  auto* editor = new report::LayoutEditor(layout, std::move(preview));
  auto* form = new forms::Form(kit, "report_designer");
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowTitle(QString::fromStdString("보고서 양식 - " + layout.filename().string()));
  auto* box = new QVBoxLayout(form);
  box->setContentsMargins(0, 0, 0, 0);
  editor->setParent(form);
  box->addWidget(editor);
  // The editor's own actions run through the kit's gate, like the handlers of the other forms.
  editor->set_guard([&kit](const std::function<void()>& f) { kit.gate().run(f); });
  QObject::connect(editor, &report::LayoutEditor::close_requested, form, &QWidget::close);
  form->on_close = [&kit, editor] {
    // Text still being typed is taken in first; otherwise modified() could miss it and the form
    // would close without asking.
    editor->finish_typing();
    if (editor->modified() &&
        kit.op().ask("변경된 내용을 저장하시겠습니까?", "저장 확인", host::Icon::question))
      kit.gate().run([editor] { editor->save(); });
  };
  // As large as the screen allows, up to a landscape page at full size, over its owner.
  form->resize(1400, 940);
  forms::place_over(*form, owner);
  form->open_child(form, owner);
  return form;
}

void maintain_ticket_layouts(forms::Kit& kit, Session& session, forms::Form* owner) {
  if (!kit.op().ask("송장 인쇄 내용을 수정하는 화면입니다.\n임의로 하지읺으시길 바람니다.", "송장 내용 수정",
                    host::Icon::stop))
    return;
  // Tickets printed as text have no layouts to walk through, so their sources are edited instead.
  if (session.config.text_tickets()) return edit_source(kit, session, owner, kind_programs);
  // Waiting here means the first copy below is taken from SONG30 as the operator left it.
  forms::wait_closed(open_layout_editor(kit, session, owner, layout_file(session, "SONG30")));
  int step = 0;
  for (const CopyStep& s : copy_steps) {
    // `step` is compared before it is raised, so steps 0 and 1 run for everyone, and with
    // `company` 0 the walk ends before the copy from SONG30 to SONG31.
    if (step++ == 2 && session.config.company == 0) return;
    QString question = QString::fromUtf8(s.question) + "\n\n";
    forms::Answer a =
        s.cancel ? forms::ask_yes_no_cancel(forms::active_window(), question, s.title, host::Icon::stop)
        : forms::ask_yes_no(forms::active_window(), question, s.title, host::Icon::stop) ? forms::Answer::yes
                                                                                         : forms::Answer::no;
    // Cancel skips both the copy and the editor. No skips only the copy and still opens the target
    // as it stands, so the third step, which has no cancel, opens SONG31 whichever answer is
    // given.
    if (a == forms::Answer::cancel) continue;
    if (a == forms::Answer::yes) copy_layout(session, s.from, s.to);
    forms::wait_closed(open_layout_editor(kit, session, owner, layout_file(session, s.to)));
  }
}

}  // namespace common
