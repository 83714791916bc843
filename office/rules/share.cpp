#include "office/rules/share.h"

#include <fstream>

#include "platform/text/failure.h"

namespace office {
namespace fs = std::filesystem;

namespace {

bool exists(const host::Drives& drives, const std::string& plant_path) {
  try {
    return fs::exists(drives.host(plant_path));
  } catch (const text::Failure&) {
    return false;  // an unknown drive holds nothing
  }
}

char letter(const model::Config& config) { return config.sha_d.empty() ? 'G' : config.sha_d[0]; }

/// Maps the share as two plain names; the result goes to PPP.TXT as a command's output would.
void map(const ShareContext& c) {
  std::string result;
  try {
    c.drives.map_share(letter(c.config), c.config.ccom_name, c.config.ssha_name);
    result = "명령을 잘 실행했습니다.";
  } catch (const text::Failure& f) {
    result = f.what();
  }
  std::ofstream(c.work / "PPP.TXT") << result << "\r\n";
}

void fall_back(model::Config& config) {
  config.sha_d = config.ram_d.substr(0, 1) + ":";
  config.def_dir = "Kestal\\";
}

std::string missing_lines(const ShareContext& c, const std::string& marker) {
  std::string text;
  if (!fs::exists(c.work / "ws2.bat")) text += "『WS2.bat』 확인 화일 없음\n";
  if (!exists(c.drives, marker)) text += "『" + marker + "』 화일 없음\n";
  return text;
}

}  // namespace

std::string share_prefix(const model::Config& config) { return config.sha_d + "\\" + config.def_dir; }

Share reach_share(const ShareContext& c) {
  if (fs::exists(c.work / "config.etc")) {  // test mode: no mapping, one question
    if (exists(c.drives, share_prefix(c.config) + "ws1.bat")) return Share::reached;
    bool quit = c.op.ask(
        "출하실(Test) 연결 안됨\n\n다시 연결 하고 실행하세요.\n\n    『예』 출하 현황 프로그램(Ver 1.0)을 "
        "종료함.  \n\n" +
            std::string(28, ' ') + "『아니요』 기존 자료 활용함.",
        "출하실 연결 확인", host::Icon::stop);
    if (quit) return Share::quit;
    fall_back(c.config);
    return Share::fallback;
  }
  for (;;) {
    std::string marker = share_prefix(c.config) + "ws1.bat";
    if (fs::exists(c.work / "ws2.bat") && !exists(c.drives, marker)) {
      c.caption("출하실 연결작업중");
      map(c);
    }
    if (exists(c.drives, marker)) return Share::reached;
    host::Choice choice = c.op.choose(
        "출하실 연결 안됨\n\n다시 연결 하겠읍니까?\n\n      『취소』 출하 현황 프로그램(Ver 1.0)을 종료함.  "
        "\n\n" +
            std::string(32, ' ') + "『무시』 기존 자료 활용함.",
        "출하실 연결 확인");
    if (choice == host::Choice::abort) return Share::quit;
    if (choice == host::Choice::retry) continue;
    c.op.tell(missing_lines(c, marker), "자세히 확인", host::Icon::question);
    fall_back(c.config);
    return Share::fallback;
  }
}

void leave_share(const ShareContext& c) {
  if (!fs::exists(c.work / "ws2.bat") || fs::exists(c.work / "config.etc")) return;
  try {
    c.drives.unmap(letter(c.config));  // only a mapping goes; a local drive is refused
  } catch (const text::Failure&) {
  }
}

}  // namespace office
