/*
 * Turns the argument list into Options in one pass from left to right, with two helpers that
 * convert and check numbers. A later setting replaces an earlier one: "--fast --every 100" keeps
 * 100, while "--every 100 --fast" ends with 30. Wrong input leaves as std::invalid_argument, which
 * main prints together with the usage.
 */
#include "tools/panel-sim/options.h"

#include <cmath>
#include <stdexcept>

namespace panel_sim {

namespace {

// The whole text has to be a number: "12a" stops after two of three characters and is refused.
// When stoi throws, v is still -1, and that refuses empty text too.
int number(const std::string& flag, const std::string& text) {
  std::size_t used = 0;
  int v = -1;
  try {
    v = std::stoi(text, &used);
  } catch (const std::exception&) {
  }
  if (used != text.size() || v < 0) throw std::invalid_argument(flag + ": 0 이상의 정수가 아닙니다: " + text);
  return v;
}

// Rounds instead of cutting off, because 1.15 × 100 comes out just under 115 in binary and would
// become 114.
int hundredths(const std::string& flag, const std::string& text) {
  std::size_t used = 0;
  double v = 0;
  try {
    v = std::stod(text, &used);
  } catch (const std::exception&) {
  }
  if (used != text.size() || v <= 0) throw std::invalid_argument(flag + ": 0 보다 큰 수가 아닙니다: " + text);
  return static_cast<int>(std::lround(v * 100));
}

}  // namespace

Options parse(const std::vector<std::string>& args) {
  Options o;
  std::optional<std::string> dir;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop does not read it as an option of its own. The reference
    // a still names the option, as the error messages need.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " 다음에 값이 없습니다.");
      return args[++i];
    };
    if (a == "-h" || a == "--help") {
      o.help = true;
    } else if (a == "--link") {
      o.links.push_back(value());
    } else if (a == "--m3") {
      o.timing.per_batch_hundredths = hundredths(a, value());
    } else if (a == "--start") {
      o.timing.start = milliseconds(number(a, value()));
    } else if (a == "--every") {
      o.timing.every = milliseconds(number(a, value()));
    } else if (a == "--finish") {
      o.timing.finish = milliseconds(number(a, value()));
    } else if (a == "--fast") {
      o.timing.start = milliseconds(10);
      o.timing.every = milliseconds(30);
      o.timing.finish = milliseconds(30);
    } else if (a == "--end") {
      o.timing.end_letter = true;
    } else if (a == "--noise") {
      o.timing.noise = true;
    } else if (a == "--loads") {
      o.loads = number(a, value());
    } else if (a.starts_with("-")) {
      throw std::invalid_argument("모르는 옵션: " + a);
    } else if (dir) {
      throw std::invalid_argument("공장 폴더는 하나만 줍니다: " + a);
    } else {
      dir = a;
    }
  }
  if (dir) {
    // The folder's two ports go in front of links given with --link, wherever DIR stood on the
    // line, so COM1 is the panel that small letters typed at the keyboard reach.
    o.links.insert(o.links.begin(), {*dir + "/ports/COM1", *dir + "/ports/COM2"});
  }
  if (o.links.empty() && !o.help) throw std::invalid_argument("공장 폴더나 --link 를 주십시오.");
  return o;
}

std::string usage() {
  return R"(사용법: panel-sim [옵션] DIR
       panel-sim [옵션] --link PATH [--link PATH]

배치 플랜트 판넬을 흉내 냅니다. 가상 단말마다 판넬 하나가 붙습니다.
DIR 를 주면 DIR/ports/COM1 과 DIR/ports/COM2 를 새 가상 단말로 가리키는 링크로 만듭니다
(남아 있던 링크는 바꿉니다). 받은 프레임을 풀어서 보여 주고, 1번 칸에 차가 있으면
배치마다 'B', 다 되면 'N' 을 보냅니다. 배치 수는 m3 ÷ 배치당 m3 를 올림한 값입니다.

옵션:
  --link PATH    PATH 에 링크를 만듭니다 (여러 번 줄 수 있음)
  --m3 X         배치당 m3 (기본 2)
  --start MS     프레임에서 첫 'B' 까지 밀리초 (기본 1500)
  --every MS     배치 사이 밀리초 (기본 4000)
  --finish MS    마지막 'B' 에서 'N' 까지 밀리초 (기본 3000)
  --fast         시험용: 10, 30, 30 밀리초
  --end          마지막 배치와 'N' 사이에 'E' 를 보냅니다
  --noise        답마다 앞뒤에 잡음 바이트를 붙입니다
  --loads N      N 대를 마치면 끝납니다 (기본 0: 끝없이)
  -h, --help     이 도움말

글자를 치고 Enter: b n e 는 첫째 판넬, B N E 는 둘째 판넬로 그 글자를 보내고,
x / X 는 잡음을 보냅니다. q 는 끝냅니다. 끝날 때 만든 링크를 지웁니다.
)";
}

}  // namespace panel_sim
