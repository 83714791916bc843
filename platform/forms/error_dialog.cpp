/*
 * Lays a failure and its place out as one question and puts it in a yes/no box; quit is called
 * only when the answer is no.
 */
#include "platform/forms/error_dialog.h"

#include "platform/forms/message_box.h"
#include "platform/text/failure.h"

namespace forms {

QString error_text(const text::Failure& f, const Place& place, const QString& program) {
  std::string where = place.text();
  if (where.empty()) where = "프로그램이 스스로 하던 일";  // no screen and no operator's action
  // Each arg fills the lowest marker still open, so the calls must stay in the order %1 to %5.
  return QString(
             "이 상  번 호: %1\n이 상  내 용: %2\n발 생  라 인: %3\n행   번   호: %4\n프로그램이름: "
             "%5\n\n계속 하시겠습니까?")
      .arg(f.number())
      .arg(QString::fromUtf8(f.what()))
      .arg(QString::fromStdString(where).trimmed())
      .arg(f.where().line())
      .arg(program);
}

void show_error(QWidget* parent, const text::Failure& f, const Place& place, const QString& program,
                const std::function<void()>& quit, host::Icon icon) {
  if (!ask_yes_no(parent, error_text(f, place, program), "에러 발생", icon)) quit();
}

}  // namespace forms
