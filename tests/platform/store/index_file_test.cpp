#include "platform/store/index_file.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/store/save.h"
#include "platform/store/table.h"
#include "platform/text/cp949.h"
#include "platform/text/failure.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using store::IndexEntry;
using store::IndexTag;
using text::Date;
using text::Decimal;

const char* const index_dump = "/usr/bin/index_dump";

/// Runs `argv` as it is (no shell) and returns what it printed; the test fails unless it exits 0.
std::string run(const std::vector<std::string>& argv) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string printed;
  char buf[4096];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
    printed.append(buf, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  if (spawned == 0) ::waitpid(pid, &status, 0);
  EXPECT_TRUE(spawned == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << argv[0] << " " << argv.back();
  return printed;
}

std::vector<std::string> lines(const std::string& printed) {
  std::vector<std::string> out;
  std::istringstream in(printed);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

/// A key and record number as index_dump shows them: text without its trailing blanks, numbers
/// (dates by their Julian day) here with two decimals.
struct Listed {
  std::string key;
  std::uint32_t recno;
  friend bool operator==(const Listed&, const Listed&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Listed& l) {
    return os << text::from_cp949(l.key) << " " << l.recno;
  }
};

/// index_dump's listing of an IDX file, or of one tag of a CDX file; from the first key at or
/// after `start` when one is given, which it finds by walking down the interior keys.
std::vector<Listed> dump(const fs::path& file, const std::string& type, const std::string& tag = {},
                         const std::string& start = {}) {
  std::vector<std::string> argv{index_dump, "--type=" + type};
  if (!start.empty()) argv.push_back("--start=" + start);
  // Without a tag index_dump lists tag names, even for an IDX; it ignores the tag of an IDX.
  argv.insert(argv.end(), {file.string(), tag.empty() ? "-" : tag});
  bool padded = file.extension() == ".IDX";  // classic IDX keys come back whole, with their padding
  std::vector<Listed> out;
  for (const std::string& line : lines(run(argv))) {
    std::size_t gap = line.rfind(' ');
    std::string key = line.substr(0, gap);
    if (padded) key = text::trim_right(key);
    if (type == "num") key = Decimal::from_text(key).to_string(2);
    out.push_back({key, static_cast<std::uint32_t>(std::stoul(line.substr(gap + 1)))});
  }
  return out;
}

/// The tag names index_dump finds in a CDX file.
std::vector<std::string> tag_names(const fs::path& file) {
  return lines(run({index_dump, "--type=char", file.string()}));
}

/// The header as the same outside reader parses it: expression|filter|unique|descending|key
/// length|whether the root is a leaf.
std::string header(const fs::path& file, const std::string& tag = {}) {
  const char* script = R"(
    my ($file, $tag) = @ARGV;
    my $i = XBase::Index->new($file, type => 'C', ($tag ? (tag => $tag) : ())) or die XBase::Index->errstr;
    my $for = $i->{for_string} // $i->{for_expression};
    $for =~ s/\0.*//s;
    my $root = $i->get_record($i->{start_page}) or die "no root";
    print join('|', $i->{key_string}, $for, $i->{index_options} & 1, $i->{sort_order} // 0,
               $i->{key_length}, ($root->{attributes} & 2) ? 'leaf' : 'tree');
  )";
  return run({"/usr/bin/perl", "-MXBase::Index", "-e", script, file.string(), tag});
}

struct Case {
  IndexTag tag;
  std::string type;            ///< index_dump's --type
  std::vector<Listed> listed;  ///< in the order index_dump must list them
};

template <class Value>
Case make_case(IndexTag tag, std::string type, std::vector<std::pair<Value, std::uint32_t>> rows,
               const std::function<std::string(const Value&)>& key_of,
               const std::function<std::string(const Value&)>& shown) {
  for (const auto& [value, recno] : rows) tag.entries.push_back({key_of(value), recno});
  std::sort(rows.begin(), rows.end());
  Case c{std::move(tag), std::move(type), {}};
  for (const auto& [value, recno] : rows)
    if (!c.tag.unique || c.listed.empty() || c.listed.back().key != shown(value))
      c.listed.push_back({shown(value), recno});
  return c;
}

Case text_case(const IndexTag& tag, const std::vector<std::pair<std::string, std::uint32_t>>& utf8_rows) {
  std::vector<std::pair<std::string, std::uint32_t>> rows;
  rows.reserve(utf8_rows.size());
  for (const auto& [s, recno] : utf8_rows)
    rows.emplace_back(store::character_key(text::to_cp949(s), tag.key_length), recno);
  return make_case<std::string>(
      tag, "char", rows, [](const std::string& k) { return k; },
      [](const std::string& k) { return std::string(text::trim_right(k)); });
}

Case number_case(IndexTag tag, const std::vector<std::pair<Decimal, std::uint32_t>>& rows) {
  tag.numeric = true;
  tag.key_length = 8;
  return make_case<Decimal>(tag, "num", rows, store::numeric_key,
                            [](const Decimal& d) { return d.to_string(2); });
}

/// index_dump shows the dates by their day number (--type=num): its own date display needs a
/// Perl module this system does not install.
Case date_case(IndexTag tag, const std::vector<std::pair<Date, std::uint32_t>>& rows) {
  tag.numeric = true;
  tag.key_length = 8;
  return make_case<Date>(tag, "num", rows, store::date_key,
                         [](const Date& d) { return Decimal(d.julian()).to_string(2); });
}

/// Rows given out of record order, so that the writer has to order them.
template <class Value>
std::vector<std::pair<Value, std::uint32_t>> shuffled(const std::function<Value(int)>& value, int count) {
  std::vector<std::pair<Value, std::uint32_t>> rows;
  for (int i = 0; i < count; ++i) {
    int r = (i * 7919) % count;  // 7919 is prime: a permutation of the records for these counts
    rows.emplace_back(value(r), static_cast<std::uint32_t>(r + 1));
  }
  return rows;
}

std::string korean_name(int i) {
  static const char* const family[] = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임"};
  static const char* const given[] = {"민준", "서연", "도윤", "하은", "주원", "지호", "수아", "예준"};
  int j = i % 2500;  // every name twice
  return fmt::format("{}{} {}", family[j % 10], given[j / 10 % 8], j % 97);
}

/// Quantities of both signs with decimals and duplicates, and a few far out.
Decimal amount(int i) {
  static const Decimal far[] = {Decimal::from_units(987654321, 1), Decimal::from_units(-987654321, 1),
                                Decimal(0), Decimal::from_units(-1, 2), Decimal::from_units(1, 2)};
  if (i < 5) return far[i];
  return Decimal::from_units(i % 3001 * 37 % 20011 - 10000, 2);
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all = [] {
    std::vector<Case> c;
    c.push_back(text_case({.name = "SMALL", .expression = "GNAME", .key_length = 10},
                          {{"홍길동", 2}, {"", 3}, {"ABC 12", 1}, {"ABC", 4}}));
    c.push_back(text_case({.name = "EMPTY", .expression = "GCODE", .key_length = 10}, {}));
    c.push_back(text_case({.name = "T_NAME", .expression = "NAME", .filter = "!DELETED()", .key_length = 14},
                          shuffled<std::string>(korean_name, 5000)));
    c.push_back(text_case({.name = "UNIQ", .expression = "NAME", .unique = true, .key_length = 14},
                          shuffled<std::string>(korean_name, 3000)));
    c.push_back(number_case({.name = "T_YE", .expression = "YE", .descending = true},
                            shuffled<Decimal>(amount, 5000)));
    c.push_back(date_case(
        {.name = "T_DATE", .expression = "DATE"},
        shuffled<Date>([](int i) { return i == 0 ? Date() : Date(1999, 12, 1).plus_days(i * 13 % 400); },
                       400)));
    return c;
  }();
  return all;
}

std::string expected_header(const Case& c, bool cdx) {
  // No leaf holds more than 200 keys, and every case has either far fewer or far more.
  bool several_levels = c.listed.size() > 200;
  return fmt::format("{}|{}|{}|{}|{}|{}", c.tag.expression, c.tag.filter, c.tag.unique ? 1 : 0,
                     cdx && c.tag.descending ? 1 : 0, c.tag.key_length, several_levels ? "tree" : "leaf");
}

/// Checks index_dump's listing of `c` in `file`, whole and from a key in the middle.
void expect_listed(const fs::path& file, const Case& c, const std::string& tag = {}) {
  EXPECT_EQ(dump(file, c.type, tag), c.listed) << c.tag.name;
  if (c.listed.size() < 100) return;
  const std::string& middle = c.listed[c.listed.size() / 2].key;
  auto from =
      std::find_if(c.listed.begin(), c.listed.end(), [&](const Listed& l) { return l.key == middle; });
  EXPECT_EQ(dump(file, c.type, tag, middle), std::vector<Listed>(from, c.listed.end())) << c.tag.name;
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class IndexFile : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(index_dump)) GTEST_SKIP() << index_dump << " is not installed";
    dir_ = fs::temp_directory_path() / fmt::format("index_file_test.{}", ::getpid());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  fs::path dir_;
};

}  // namespace

TEST_F(IndexFile, OutsideReaderListsEachIdxInOrder) {
  for (const Case& c : cases()) {
    fs::path file = dir_ / (c.tag.name + ".IDX");
    store::write_idx(file, c.tag);
    expect_listed(file, c);
    EXPECT_EQ(header(file), expected_header(c, false)) << c.tag.name;
  }
}

TEST_F(IndexFile, OutsideReaderListsEveryCdxTagInOrder) {
  std::vector<IndexTag> tags;
  std::vector<std::string> names;
  for (const Case& c : cases()) {
    tags.push_back(c.tag);
    names.push_back(c.tag.name);
  }
  tags.front().name = "small";  // tag names are kept in upper case
  std::sort(names.begin(), names.end());
  fs::path file = dir_ / "GOGAEK.CDX";
  store::write_cdx(file, tags);

  EXPECT_EQ(tag_names(file), names);
  for (const Case& c : cases()) {
    expect_listed(file, c, c.tag.name);
    EXPECT_EQ(header(file, c.tag.name), expected_header(c, true)) << c.tag.name;
  }
}

TEST_F(IndexFile, EmptyCdxHasNoTags) {
  fs::path file = dir_ / "EMPTY.CDX";
  store::write_cdx(file, {});
  EXPECT_EQ(tag_names(file), std::vector<std::string>{""});  // index_dump shows "no tags" as one blank name
}

TEST_F(IndexFile, RefusesWhatTheFormatCannotHoldAndKeepsTheOldFile) {
  const IndexTag good{
      .name = "T_CODE", .expression = "GCODE", .key_length = 4, .entries = {{"A001", 1}, {"A002", 2}}};
  struct Spoil {
    const char* what;
    std::function<void(IndexTag&)> spoil;
    bool idx_too;  // tag names matter only in a CDX
  };
  const Spoil spoils[] = {
      {"key of another length", [](IndexTag& t) { t.entries[1].key = "A0021"; }, true},
      {"record number 0", [](IndexTag& t) { t.entries[0].recno = 0; }, true},
      {"no expression", [](IndexTag& t) { t.expression.clear(); }, true},
      {"key longer than a node allows", [](IndexTag& t) { t.key_length = 241; }, true},
      {"tag name of 11", [](IndexTag& t) { t.name = "T_CODE_LONG"; }, false},
      {"tag name no name", [](IndexTag& t) { t.name = "T-CODE"; }, false},
  };
  for (const Spoil& s : spoils) {
    IndexTag bad = good;
    s.spoil(bad);
    for (bool cdx : {false, true}) {
      if (!cdx && !s.idx_too) continue;
      fs::path file = dir_ / (cdx ? "OLD.CDX" : "OLD.IDX");
      store::replace_file(file, "old");
      try {
        cdx ? store::write_cdx(file, {good, bad}) : store::write_idx(file, bad);
        ADD_FAILURE() << s.what << " was written to " << file.filename();
      } catch (const text::Failure& f) {
        EXPECT_EQ(f.fault(), text::Fault::bad_value) << s.what;
      }
      EXPECT_EQ(read_file(file), "old") << s.what;
    }
  }
  IndexTag twin = good;
  twin.name = "t_code";
  EXPECT_THROW(store::write_cdx(dir_ / "OLD.CDX", {good, twin}), text::Failure);
}

TEST_F(IndexFile, FailedWriteLeavesTheOldFileWhole) {
  fs::path file = dir_ / "GOGAEK.CDX";
  store::replace_file(file, "old");
  // A limit on file size makes the write fail part way, as a full disk does.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old_limit{};
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  rlimit small = old_limit;
  small.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const IndexTag& names = cases()[2].tag;  // 5,000 names: far more than the limit
  EXPECT_THROW(store::write_cdx(file, {names}), text::Failure);
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(read_file(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
      << "a half-built file was left";
}

TEST_F(IndexFile, TableIndexesListEveryRowInKeyOrderTiesByRecord) {
  // Enough rows for the orders to be sorted side by side, every key many times over, and rows
  // in no order of any key.
  const int count = 12'000;
  std::vector<std::pair<std::string, std::uint32_t>> names;
  std::vector<std::pair<Decimal, std::uint32_t>> amounts;
  std::vector<std::pair<Date, std::uint32_t>> days;
  fs::path table = dir_ / "SONG.DBF";
  store::Table::create_with_rows(table,
                                 {{"NAME", store::Type::text, 14, 0},
                                  {"YE", store::Type::number, 12, 2},
                                  {"DATE", store::Type::date, 8, 0}},
                                 [&](std::vector<store::Row>& rows, const store::Row& blank) {
                                   for (int i = 0; i < count; ++i) {
                                     auto recno = static_cast<std::uint32_t>(i + 1);
                                     int r = (i * 7919) % count;
                                     names.emplace_back(korean_name(r), recno);
                                     amounts.emplace_back(amount(r % 4000), recno);
                                     days.emplace_back(
                                         r % 50 == 0 ? Date() : Date(2025, 1, 1).plus_days(r % 365), recno);
                                     store::Row& row = rows.emplace_back(blank);
                                     row.set_value(0, names.back().first);
                                     row.set_value(1, amounts.back().first);
                                     row.set_value(2, days.back().first);
                                     if (i % 100 == 7)
                                       row.set_deleted(true);  // deleted rows keep their place in every order
                                   }
                                 });
  const std::vector<Case> expected = {text_case({.key_length = 14}, names), number_case({}, amounts),
                                      date_case({}, days)};
  auto t = store::Table::open(table);
  t->set_standalone_indexes(
      {{dir_ / "A.IDX", {"A", "NAME"}}, {dir_ / "B.IDX", {"B", "YE"}}, {dir_ / "C.IDX", {"C", "DATE"}}});
  t->set_tags({{"T_NAME", "NAME"}, {"T_YE", "YE"}, {"T_DATE", "DATE"}});
  t->write_index();
  const char* tags[] = {"T_NAME", "T_YE", "T_DATE"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(dump(dir_ / fmt::format("{}.IDX", char('A' + i)), expected[i].type), expected[i].listed)
        << tags[i];
    EXPECT_EQ(dump(dir_ / "SONG.CDX", expected[i].type, tags[i]), expected[i].listed) << tags[i];
  }
}
