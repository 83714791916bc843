#include "weighing/rules/panel_log.h"

#include <fmt/format.h>

#include "platform/host/printer_port.h"
#include "platform/host/read_whole.h"
#include "platform/store/save.h"
#include "platform/text/failure.h"
#include "weighing/rules/ticket_import.h"

namespace weighing {
namespace fs = std::filesystem;

namespace {

void replace_all(std::string& s, std::string_view from, std::string_view to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

/// Whether to go on with the local copy; false ends the reading.
bool fetch(const ImportPlaces& at, text::Date day, host::Operator& op) {
  const char* const title = "자료 확인";
  if (!at.share_mapped) return op.ask("출하실 연결 안됨니다!!\n\n기존자료로 작업할까요?", title);
  if (!fs::exists(at.share_log))
    return op.ask(fmt::format("출하 해당일자({}) 데이타가 없습니다!!\n\n기존자료로 작업할까요?", day.text()),
                  title);
  std::error_code ec;
  if (!fs::equivalent(at.share_log, at.local_log, ec)) {
    fs::create_directories(at.local_log.parent_path());
    store::replace_file(at.local_log, host::read_whole(at.share_log).value_or(""));
  }
  return true;
}

std::string size_text(std::string_view head, std::uintmax_t n) {
  return fmt::format("{}{:>10}바이트", head, n);
}

}  // namespace

std::string clean_log_line(std::string line, const Variant& v, bool whole_lines) {
  if (!whole_lines && line.find("//") != std::string::npos) line = line.size() > 8 ? line.substr(8) : "";
  if (v.log_commands_rewritten) {
    replace_all(line, "\x1bW\x01\x1by\x01", "\x1bW1\x1by1");
    replace_all(line, "\x1bW\x1by", "\x1bW0\x1by0");
  }
  return line;
}

CleanedLog clean_panel_log(std::string_view bytes, const Variant& v, bool whole_lines,
                           const std::function<bool(std::size_t)>& progress) {
  CleanedLog out;
  std::string line;
  bool cut = false;
  auto end_line = [&] {
    out.bytes += clean_log_line(std::move(line), v, whole_lines) + "\r\n";
    line.clear();
    out.overlong += cut;
    cut = false;
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char b = bytes[i];
    if (b == '\n') {
      end_line();
      if (progress && !progress(i + 1)) return out.stopped = true, out;
    } else if (b != '\r') {
      if (line.size() < log_line_limit)
        line += b;
      else
        cut = true;
    }
  }
  if (!line.empty() || cut) end_line();
  if (progress && !bytes.empty()) progress(bytes.size());  // the last line may have no LF
  return out;
}

LogReading panel_log(const ImportPlaces& at, const Variant& v, text::Date day, text::Date today,
                     host::Operator& op, Screens& screens, const host::Site& site) {
  LogReading out;
  if (!past_day(day, today, op) || !fetch(at, day, op)) return out;
  if (!fs::exists(at.local_log)) {
    op.ask(fmt::format("기존 해당일자({}) 데이타가 없습니다!!", day.text()), "자료 확인");
    return out;
  }
  std::optional<std::string> bytes;
  try {
    bytes = host::read_whole(at.local_log);
  } catch (const text::Failure&) {
    op.tell("화일 열기 에라 ....");
  }
  if (bytes) {
    out.status = size_text(" 총  :", bytes->size());
    screens.reading(bytes->size());
    CleanedLog cleaned = clean_panel_log(*bytes, v, at.whole_log_lines,
                                         [&](std::size_t position) { return screens.progress(position); });
    for (int i = 0; i < cleaned.overlong; ++i) op.tell("한줄 단위 확인 에라 ....");
    fs::create_directories(at.cleaned_log.parent_path());
    store::replace_file(at.cleaned_log, cleaned.bytes);
  }
  screens.edit_text(at.cleaned_log);
  out.shown = true;
  if (op.ask("인쇄하시겠습니까?", "인쇄 확인")) {
    host::print_raw(site, host::read_whole(at.cleaned_log).value_or(""));
    out.printed = true;
  }
  return out;
}

}  // namespace weighing
