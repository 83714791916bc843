/*
 * Edits the approval titles and box count of one report through boxes bound straight to its row,
 * so typing reaches the table without a separate save. The caller's ReportContext is a second copy
 * of those values: it is filled when the dialog opens and refreshed by the first button only. The
 * dialog deletes itself on closing, and the context and session must outlive it.
 */
#include "common/screens/approval_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "common/rules/report_context.h"
#include "common/rules/session.h"
#include "platform/forms/bound_box.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/forms/placing.h"

namespace common {
namespace {

class ApprovalDialog : public forms::Form {
 public:
  ApprovalDialog(forms::Kit& kit, Session& s, ReportContext& c, std::function<void()> open_layout)
      : forms::Form(kit, "결재난대화상자"), context_(c), open_layout_(std::move(open_layout)) {
    setWindowTitle("결재");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    store::Cursor& seo = s.at(model::Area::approvals);
    // The lookup comes before any box is made, since the boxes bind to the row the cursor stands
    // on.
    look_up_approvals(seo, c.finame, c.approvals);
    auto* grid = new QGridLayout(this);
    auto* heading = new QLabel("결재칸 및 양식번호 수정");
    heading->setStyleSheet("font-size: 15pt; font-weight: bold;");
    grid->addWidget(heading, 0, 0, 1, 2);
    // Box i takes layout row i + 1 and the name Text(i + 1), so five titles fill rows 1 to 5 and
    // Text1 to Text5. The count below has row 6 and Text6 fixed, which leaves no place for a sixth
    // title.
    for (int i = 0; i < max_approval_boxes; ++i) {
      auto* box = new forms::BoundBox(*this, seo, std::string(seo::titles[i]->name));
      box->setObjectName(QString("Text%1").arg(i + 1));
      grid->addWidget(new QLabel(QString("결재<%1 >").arg(i + 1)), i + 1, 0);
      grid->addWidget(box, i + 1, 1);
    }
    count_ = new forms::BoundBox(*this, seo, std::string(seo::NO1.name), "9");
    count_->setObjectName("Text6");
    grid->addWidget(new QLabel("결재 칸수"), 6, 0);
    grid->addWidget(count_, 6, 1);
    on_leave(count_, [this, &seo](forms::Key) { refuse_bad_count(seo); });
    auto* done = new QPushButton("완 료");
    done->setObjectName("Command1");
    auto* cancel = new QPushButton("취  소");
    cancel->setObjectName("Command2");
    grid->addWidget(done, 7, 0);
    grid->addWidget(cancel, 7, 1);
    connect(done, &QPushButton::clicked, this, [this, &seo] {
      this->kit().gate().run([&] {
        // The context is refreshed before closing, because closing alone would leave it with the
        // titles and count read at opening.
        look_up_approvals(seo, context_.finame, context_.approvals);
        close();
      });
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    set_quit_button(cancel);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // An empty callback is skipped, and the base form still receives the click either way.
    if (e->button() == Qt::RightButton && open_layout_) kit().gate().run(open_layout_);
    forms::Form::mousePressEvent(e);
  }

 private:
  /// The box count has a box for each of 0 to 5 titles; another count is refused where typed.
  void refuse_bad_count(store::Cursor& seo) {
    // The count is read from the row, not from the box, so the typed value is already stored when
    // it is judged. With 3 in the context and 7 typed, the operator is told, the row is set back
    // to 3, the box reloads to show it and the keyboard returns there.
    int n = seo.row().get(seo::NO1);
    if (n >= 0 && n <= max_approval_boxes) return;
    kit().op().tell("결재 칸수는 0에서 5까지입니다.", "결재", host::Icon::exclamation);
    seo.update([&](store::Row& r) { r[seo::NO1] = context_.approvals.count; });
    count_->reload();
    count_->setFocus();
  }

  // Held by reference and written on completion, so it must live as long as the dialog.
  ReportContext& context_;
  std::function<void()> open_layout_;
  forms::BoundBox* count_ = nullptr;
};

}  // namespace

forms::Form* open_approval_dialog(forms::Kit& kit, Session& s, ReportContext& c, QWidget& over,
                                  std::function<void()> open_layout) {
  auto* dialog = new ApprovalDialog(kit, s, c, std::move(open_layout));
  dialog->adjustSize();
  forms::place_over(*dialog, &over);
  dialog->open_child(dialog, nullptr);
  // The first title is found by the object name given in the constructor; renaming the boxes there
  // would lose the opening focus.
  if (auto* first = dialog->findChild<QWidget*>("Text1")) first->setFocus(Qt::OtherFocusReason);
  return dialog;
}

}  // namespace common
