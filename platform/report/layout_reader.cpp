// Layout files: UTF-8 text, one statement a line. Blank lines and lines starting with "#" are
// ignored. A statement is a word followed by attributes key=value; a value with blanks is
// written in double quotes (\" and \\ inside, \n a line break in texts). Sizes in millimetres.
//
//   page width=148 height=210 left=8 top=8 right=8 bottom=8
//   font name=NanumGothic size=9 [bold] [italic]      default font of the items that follow
//   include "other.inc"                              the lines of another file, here
//   group 거래처 by=SCODE                             groups, outermost first
//   total 소계 sum=출하량 reset=거래처                 reset=report (default), page or a group
//   total 매수 count reset=report
//   band KIND [GROUP] height=12 [when=EXPR]          starts a band; its items follow
//     KIND: title, page_header, group_header, detail, group_footer, page_footer, summary
//   text  x= y= w= h= "거 래 처"                      a fixed text
//   field x= y= w= h= value=EXPR [picture="9,999.99"] a value (expression.h)
//   line  x= y= x2= y2= [pen=0.3]
//   box   x= y= w= h= [pen=0.3] [fill=#e8e8e8]
//
// Text and field items also take align=left|center|right, font=, size=, bold, italic, wrap;
// every item takes when=EXPR. Positions are from the top left of the band; an item must lie
// within its band and the page's printable width.
#include "platform/report/layout_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/text/failure.h"

namespace report {

using text::Failure;
using text::Fault;

namespace {

// One piece of a statement: width=148 gives key "width" and value "148", while bold gives a value
// alone. `quoted` tells a text in quotes from a bare word of the same letters.
struct Token {
  std::string key;  ///< empty for a bare word or a quoted text
  std::string value;
  bool quoted = false;
};

// Travels with each statement so that an error inside an included file names that file and its own
// line.
struct Where {
  std::filesystem::path file;
  int line;
};

// Being noreturn, it lets callers such as unquote() and Attrs::expr() end on it without returning
// a value.
[[noreturn]] void broken(const Where& at, const std::string& what) {
  throw Failure(Fault::file_damaged, fmt::format("보고서 양식 {} {}행: {}", at.file.string(), at.line, what));
}

// Enters with i on the opening quote and leaves it just past the closing one, where tokens() goes
// on. After a backslash, n becomes a line break and any other character stands for itself, which
// covers \" and \\.
std::string unquote(std::string_view s, std::size_t& i, const Where& at) {
  std::string out;
  for (++i; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') return ++i, out;
    if (c == '\\' && i + 1 < s.size()) {
      char e = s[++i];
      out += e == 'n' ? '\n' : e;
    } else {
      out += c;
    }
  }
  broken(at, "따옴표가 닫히지 않았습니다");
}

// Only the first = of a piece splits it, so when=A=B gives key "when" and value "A=B". \r counts
// as a blank because files are opened in binary mode and may have Windows line ends.
std::vector<Token> tokens(std::string_view s, const Where& at) {
  std::vector<Token> out;
  std::size_t i = 0;
  for (;;) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
    if (i >= s.size()) return out;
    Token t;
    if (s[i] == '"') {
      t.value = unquote(s, i, at);
      t.quoted = true;
    } else {
      std::size_t start = i;
      while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '=' && s[i] != '\r') ++i;
      std::string word(s.substr(start, i - start));
      if (i < s.size() && s[i] == '=') {
        t.key = word;
        // With nothing after the =, as in "x= y=5", the value is empty; number() then refuses it.
        if (++i < s.size() && s[i] == '"') {
          t.value = unquote(s, i, at);
          t.quoted = true;
        } else {
          start = i;
          while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') ++i;
          t.value = std::string(s.substr(start, i - start));
        }
      } else {
        t.value = word;
      }
    }
    out.push_back(std::move(t));
  }
}

/// The attributes of one statement; whatever the statement does not take is an error.
class Attrs {
 public:
  // Sorts the tokens into keyed values, bare words and quoted texts. Reading a key marks it used,
  // while words and texts are erased as they are taken, so done() can name whatever is left over.
  // It must therefore run after a statement has taken all it knows.
  Attrs(std::vector<Token> tokens, Where at) : at_(std::move(at)) {
    for (auto& t : tokens) {
      if (!t.key.empty()) {
        if (!keyed_.emplace(t.key, t.value).second)
          broken(at_, fmt::format("속성 {}가 두 번 있습니다", t.key));
      } else if (t.quoted) {
        texts_.push_back(t.value);
      } else {
        words_.push_back(t.value);
      }
    }
  }
  const Where& at() const { return at_; }
  bool has(const std::string& key) const { return keyed_.count(key) != 0; }
  std::string text(const std::string& key, const std::string& fallback = {}) {
    auto it = keyed_.find(key);
    if (it == keyed_.end()) return fallback;
    used_.insert(key);
    return it->second;
  }
  // Without a fallback the attribute is required. Negative numbers are refused everywhere, which
  // is why item() need not check the left and top edges.
  double number(const std::string& key, std::optional<double> fallback = std::nullopt) {
    if (!has(key)) {
      if (!fallback) broken(at_, fmt::format("{}= 값이 필요합니다", key));
      return *fallback;
    }
    std::string v = text(key);
    std::size_t end = 0;
    double d = 0;
    try {
      // stod stops at the first character it cannot use, so `end` tells whether the whole value
      // was read: "12mm" gives 12 with end at 2 of 4 and is refused. A value that throws sets end
      // to 0 and gets the same message.
      d = std::stod(v, &end);
    } catch (const std::exception&) {
      end = 0;
    }
    if (end == 0 || end != v.size() || d < 0)
      broken(at_, fmt::format("{}={}: 0 이상의 숫자가 아닙니다", key, v));
    return d;
  }
  // A missing key gives an empty expression, so callers that need one test has() first. A parse
  // failure is thrown again with the file and line added.
  Expr expr(const std::string& key) {
    if (!has(key)) return {};
    try {
      return Expr::parse(text(key));
    } catch (const Failure& f) {
      broken(at_, f.what());
    }
  }
  /// A bare word such as "bold"; taken once.
  bool flag(std::string_view word) {
    auto it = std::find(words_.begin(), words_.end(), word);
    if (it == words_.end()) return false;
    // Erases one occurrence, so a repeated "bold bold" leaves a word for done() to refuse.
    words_.erase(it);
    return true;
  }
  std::vector<std::string>& words() { return words_; }
  std::vector<std::string>& texts() { return texts_; }
  /// Fails on anything not taken.
  void done() const {
    for (const auto& [k, v] : keyed_)
      if (!used_.count(k)) broken(at_, fmt::format("알 수 없는 속성 {}", k));
    if (!words_.empty()) broken(at_, fmt::format("알 수 없는 말 {}", words_.front()));
    if (!texts_.empty()) broken(at_, fmt::format("필요 없는 글 \"{}\"", texts_.front()));
  }

 private:
  Where at_;
  std::map<std::string, std::string> keyed_;
  std::set<std::string> used_;
  std::vector<std::string> words_, texts_;
};

// Takes words by position, so the order of calls matters: band() takes the kind and then the
// group, and total() takes the name before it looks for the flag count.
std::string take_word(Attrs& a, const char* what) {
  if (a.words().empty()) broken(a.at(), fmt::format("{}이 필요합니다", what));
  std::string w = a.words().front();
  a.words().erase(a.words().begin());
  return w;
}

// Builds the layout statement by statement, and each relies on what came before: groups precede
// the totals and bands naming them, page sizes precede the bands checked against them, and a band
// precedes its items. Included files share this state, so a font or band begun in one stays in
// force after it.
class Reader {
 public:
  Layout layout;

  void read_file(const std::filesystem::path& path, int depth) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure(Fault::file_missing, "보고서 양식이 없습니다: " + path.string());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      // Some editors put a UTF-8 byte order mark at the start; left in, it would become part of
      // the first word.
      if (n == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
      statement(line, Where{path, n}, depth);
    }
  }

 private:
  void statement(std::string_view line, const Where& at, int depth) {
    auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] == '#') return;
    auto toks = tokens(line, at);
    // A line opening with a quoted text or key=value has no statement word, and the error below
    // then shows the line itself. front() is valid because the line holds a character that is not
    // blank.
    std::string word = toks.front().quoted || !toks.front().key.empty() ? "" : toks.front().value;
    toks.erase(toks.begin());
    Attrs a(std::move(toks), at);
    if (word == "include") return include(a, depth);
    if (word == "page") return page(a);
    // Starts from Font{} and not from the current font, so a font statement without bold or size
    // goes back to the defaults.
    if (word == "font") return font_ = font(a, Font{}, "name"), a.done();
    if (word == "group") return group(a);
    if (word == "total") return total(a);
    if (word == "band") return band(a);
    if (word == "text" || word == "field" || word == "line" || word == "box") return item(word, a);
    broken(at, fmt::format("알 수 없는 문장 {}", word.empty() ? std::string(line.substr(first)) : word));
  }

  void include(Attrs& a, int depth) {
    if (a.texts().empty() && a.words().empty()) broken(a.at(), "포함할 파일 이름이 필요합니다");
    std::string name = a.texts().empty() ? take_word(a, "파일 이름") : a.texts().front();
    if (!a.texts().empty()) a.texts().erase(a.texts().begin());
    a.done();
    // The first file has depth 0 and a file at depth 8 may include nothing more, which stops a
    // file that includes itself.
    if (depth >= 8) broken(a.at(), "include가 너무 깊습니다");
    // The name is resolved from the including file's folder, not the working directory. Testing
    // existence here lets the error point at the include line.
    auto path = a.at().file.parent_path() / name;
    if (!std::filesystem::exists(path)) broken(a.at(), "포함할 파일이 없습니다: " + name);
    read_file(path, depth + 1);
  }

  void page(Attrs& a) {
    Layout& l = layout;
    // Each size falls back to its current value, so a later page statement changes only what it
    // names.
    l.width = a.number("width", l.width), l.height = a.number("height", l.height);
    l.left = a.number("left", l.left), l.top = a.number("top", l.top);
    l.right = a.number("right", l.right), l.bottom = a.number("bottom", l.bottom);
    a.done();
    // Leaves a printable area above zero, which the checks on bands and items measure against.
    if (l.left + l.right >= l.width || l.top + l.bottom >= l.height) broken(a.at(), "여백이 종이보다 큽니다");
  }

  // Overrides only what the statement gives. The family key differs because an item writes font=
  // where the font statement writes name=.
  static Font font(Attrs& a, Font f, const char* family_key) {
    f.family = a.text(family_key, f.family);
    f.size = a.number("size", f.size);
    if (f.size <= 0) broken(a.at(), "글자 크기가 0입니다");
    if (a.flag("bold")) f.bold = true;
    if (a.flag("italic")) f.italic = true;
    return f;
  }

  // The index is what totals and bands store. It finds only groups already read, so a group must
  // be declared above its first use.
  int group_index(const std::string& name) const {
    for (std::size_t i = 0; i < layout.groups.size(); ++i)
      if (layout.groups[i].name == name) return static_cast<int>(i);
    return -1;
  }

  void group(Attrs& a) {
    std::string name = take_word(a, "묶음 이름");
    if (group_index(name) >= 0) broken(a.at(), "묶음이 두 번 있습니다: " + name);
    if (!a.has("by")) broken(a.at(), "by= 값이 필요합니다");
    layout.groups.push_back({name, a.expr("by"), {a.at().file, a.at().line}});
    a.done();
  }

  void total(Attrs& a) {
    Total t{.name = take_word(a, "합계 이름"), .origin = {a.at().file, a.at().line}};
    // With count given, a sum= is never read, and done() refuses the statement.
    if (a.flag("count")) {
      t.op = Total::Op::count;
    } else if (a.has("sum")) {
      t.value = a.expr("sum");
    } else {
      broken(a.at(), "sum= 또는 count가 필요합니다");
    }
    std::string reset = a.text("reset", "report");
    if (reset == "page") {
      t.reset = Total::Reset::page;
    } else if (reset != "report") {
      t.reset = Total::Reset::group;
      t.group = group_index(reset);
      if (t.group < 0) broken(a.at(), "없는 묶음입니다: " + reset);
    }
    a.done();
    layout.totals.push_back(std::move(t));
  }

  void band(Attrs& a) {
    static const std::map<std::string, Band::Kind> kinds{{"title", Band::Kind::title},
                                                         {"page_header", Band::Kind::page_header},
                                                         {"group_header", Band::Kind::group_header},
                                                         {"detail", Band::Kind::detail},
                                                         {"group_footer", Band::Kind::group_footer},
                                                         {"page_footer", Band::Kind::page_footer},
                                                         {"summary", Band::Kind::summary}};
    std::string kind = take_word(a, "띠 종류");
    auto it = kinds.find(kind);
    if (it == kinds.end()) broken(a.at(), "알 수 없는 띠 " + kind);
    Band b{.kind = it->second, .origin = {a.at().file, a.at().line}};
    if (b.kind == Band::Kind::group_header || b.kind == Band::Kind::group_footer) {
      std::string name = take_word(a, "묶음 이름");
      b.group = group_index(name);
      if (b.group < 0) broken(a.at(), "없는 묶음입니다: " + name);
    }
    // Group headers and footers are compared by group as well, so each group may have its own; the
    // other kinds may occur once.
    if (layout.band(b.kind, b.group)) broken(a.at(), "같은 띠가 두 번 있습니다: " + kind);
    b.height = a.number("height");
    b.when = a.expr("when");
    a.done();
    // With height 210 and top and bottom margins of 8, a band may be at most 194 high.
    if (b.height > layout.height - layout.top - layout.bottom) broken(a.at(), "띠가 쪽보다 높습니다");
    layout.bands.push_back(std::move(b));
  }

  void item(const std::string& kind, Attrs& a) {
    if (layout.bands.empty()) broken(a.at(), "항목 앞에 band가 있어야 합니다");
    // Items go to the band read last. The reference holds because no band is added while an item
    // is read.
    Band& b = layout.bands.back();
    Item it{.origin = {a.at().file, a.at().line}, .font = font_};
    it.x = a.number("x"), it.y = a.number("y");
    if (kind == "line") {
      it.kind = Item::Kind::line;
      // The end point is stored as a signed extent: x=50 x2=10 gives w -40.
      it.w = a.number("x2") - it.x, it.h = a.number("y2") - it.y;
    } else {
      it.w = a.number("w"), it.h = a.number("h");
      if (it.w <= 0 || it.h <= 0) broken(a.at(), "w와 h는 0보다 커야 합니다");
    }
    if (kind == "line" || kind == "box") {
      it.pen = a.number("pen", it.pen);
      if (kind == "box") it.kind = Item::Kind::box, it.fill = a.text("fill");
    } else {
      text_item(kind, a, it);
    }
    it.when = a.expr("when");
    a.done();
    // max() finds the far edge of lines running backwards too: x 50 with w -40 has its right edge
    // at 50. The 0.01 lets an item that exactly fills the width pass despite rounding.
    double right = std::max(it.x, it.x + it.w), bottom = std::max(it.y, it.y + it.h);
    if (right > layout.width - layout.left - layout.right + 0.01 || bottom > b.height + 0.01)
      broken(a.at(), "항목이 띠 밖으로 나갑니다");
    b.items.push_back(std::move(it));
  }

  static void text_item(const std::string& kind, Attrs& a, Item& it) {
    if (kind == "text") {
      // Exactly one quoted text is taken; clearing the list afterwards keeps done() from reporting
      // it as left over.
      if (a.texts().size() != 1) broken(a.at(), "text에는 따옴표 안의 글 하나가 필요합니다");
      it.text = a.texts().front();
      a.texts().clear();
    } else {
      it.kind = Item::Kind::field;
      if (!a.has("value")) broken(a.at(), "value= 값이 필요합니다");
      it.value = a.expr("value");
      it.picture = a.text("picture");
    }
    std::string align = a.text("align", "left");
    if (align == "center") {
      it.align = Align::center;
    } else if (align == "right") {
      it.align = Align::right;
    } else if (align != "left") {
      broken(a.at(), "align은 left, center, right 중 하나입니다");
    }
    // Starts from the font in force, copied into the item by item(), so an item can add bold or
    // italic but not remove it.
    it.font = font(a, it.font, "font");
    it.wrap = a.flag("wrap");
  }

  Font font_;
};

}  // namespace

// Returns null when there is no such band. The pointer leads into `bands` and is good only until
// that vector changes.
const Band* Layout::band(Band::Kind kind, int group) const {
  for (const auto& b : bands)
    if (b.kind == kind && b.group == group) return &b;
  return nullptr;
}

Layout read_layout(const std::filesystem::path& path) {
  Reader r;
  r.layout.name = path.stem().string();
  r.read_file(path, 0);
  // The move is needed because a member of a local object, unlike the local itself, would be
  // copied on return.
  return std::move(r.layout);
}

}  // namespace report
