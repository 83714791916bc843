// The phone book's tables and what its pages do with them, without windows.
#include <gtest/gtest.h>

#include "phonebook/rules/book.h"
#include "phonebook/rules/call_log.h"
#include "phonebook/rules/code_lists.h"
#include "phonebook/rules/contacts.h"
#include "phonebook/rules/settings.h"
#include "phonebook/rules/speed_dial.h"
#include "phonebook/rules/tidy.h"
#include "tests/phonebook/fixture.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

using namespace phonebook;
using phonebook_test::Contact;

namespace {

// A moment in March 2025, the time given as milliseconds since midnight: 14:05 is 845 minutes, or
// 50,700,000.
text::DateTime at(int day, int hour, int minute) {
  return {text::Date(2025, 3, day), (hour * 60 + minute) * 60'000};
}

// Installs the tables in a temporary directory; each test then calls open() with the contacts it
// needs before touching `book`, which is null until then.
class BookTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  // Declared after the directory, so the book is destroyed first and has let go of its files when
  // they are removed.
  std::unique_ptr<Book> book;

  void SetUp() override { phonebook_test::install(dir.path(), "/nonexistent"); }
  void open(const std::vector<Contact>& contacts = {}) {
    // The contacts are written to the file before the book opens it, and get record numbers in the
    // order given.
    for (const auto& c : contacts) phonebook_test::add_contact(dir.path(), c);
    book = std::make_unique<Book>(host::Site::read(dir.path()));
  }
  std::vector<std::string> names(Contacts& c) {
    std::vector<std::string> out;
    for (const auto& r : c.rows()) out.push_back(r.get(zqpphone::NAME));
    return out;
  }
  std::string current_name(Contacts& c) {
    // There is no row to read past the end, so that position is given a name of its own.
    return c.cursor().eof() ? "<end>" : c.cursor().row().get(zqpphone::NAME);
  }
};

TEST_F(BookTest, TheCallLogKeepsOneRecordPerNumberWithTheLatestCall) {
  open();
  store::Cursor& log = book->at(Area::log);
  Party kim{"김서연", "동해레미콘", 1};
  log_call(log, {.number = " 02-555-1234 ", .party = kim}, at(1, 9, 0));
  // Typed by hand: no name, and a control character in it is neither dialled nor logged.
  log_call(log, {.number = "02-555-\a1234", .party = {}}, at(2, 10, 30));
  log_call(log, {.number = "02-555", .party = kim}, at(3, 11, 0));  // the beginning of a logged number
  log_call(
      log,
      {.number = "012-555-1234", .callback = "031-999-0000", .vms = 1, .type = CallType::pager, .party = kim},
      at(4, 8, 5));
  ASSERT_EQ(log.table().count(), 3u);
  store::Row first = log.table().read(1);
  EXPECT_EQ(first.get(qmxrec::OTHERTEL), "02-555-1234");
  // The later call replaces the whole record: having no name, it clears the one logged before.
  EXPECT_EQ(first.get(qmxrec::NAME), "");
  EXPECT_EQ(first.get(qmxrec::NALJA), at(2, 10, 30));
  store::Row pager = log.table().read(3);
  EXPECT_EQ(pager.get(qmxrec::MYTEL), "031-999-0000");
  EXPECT_EQ(pager.get(qmxrec::VMS), 1);
  // The log is left standing on the record just written.
  EXPECT_EQ(log.recno(), 3u);

  // Called back, a record keeps its name, company and voice-mail flag; its number says the call type.
  DialRequest back = call_back(pager);
  EXPECT_EQ(back.type, CallType::pager);
  EXPECT_EQ(back.callback, "031-999-0000");
  EXPECT_EQ(back.vms, 1);
  EXPECT_EQ(back.party, kim);
  // The number alone decides the type when calling back: 012 gave a pager above, 010 gives a
  // mobile and 02 an ordinary telephone.
  log_call(log, {.number = "010-1234-5678"}, at(5, 8, 0));
  EXPECT_EQ(call_back(log.table().read(4)).type, CallType::mobile);
  EXPECT_EQ(call_back(log.table().read(1)).type, CallType::telephone);
}

TEST_F(BookTest, AMemoOfKoreanLinesAndACallsTimeReadBackByAnOutsideReader) {
  open({{.name = "김서연", .comment = "첫째 줄 메모\n둘째 줄: 현장 담당\n셋째 줄 끝"}});
  log_call(book->at(Area::log), {.number = "02-555-1234", .party = {"김서연", "동해레미콘", 0}},
           at(7, 14, 5));
  // Closes the book first, so that the outside reader sees everything written.
  book.reset();
  auto contacts = testing_support::dbf_dump((dir / "zqpphone.dbf").string());
  // One contact gives two entries; the record is the second.
  ASSERT_EQ(contacts.size(), 2u);
  // In a raw string \n stays a backslash and an n, which is how the dump writes a line break
  // inside a text.
  EXPECT_NE(contacts[1].find(R"("COMMENT": "첫째 줄 메모\n둘째 줄: 현장 담당\n셋째 줄 끝")"),
            std::string::npos)
      << contacts[1];
  auto log = testing_support::dbf_dump((dir / "tables/qmxrec.dbf").string());
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[1].find(R"("NALJA": "2025-03-07T14:05:00")"), std::string::npos) << log[1];
  EXPECT_NE(log[1].find(R"("COMPANY": "동해레미콘")"), std::string::npos) << log[1];
}

TEST_F(BookTest, InitialConsonantsSeekTheNextNameAtOrAfterTheirSyllable) {
  // "하" is deliberately record 1, which is deleted further down. By name the order is 김, 박, 탁준영,
  // 파란, 하.
  open({{.name = "하"}, {.name = "김"}, {.name = "탁준영"}, {.name = "박"}, {.name = "파란"}});
  Contacts c(*book);
  c.sort_by(Contacts::Sort::name);
  struct Case {
    const char* consonant;
    const char* lands_on;
  } cases[] = {{"ㅌ", "탁준영"}, {"ㅍ", "파란"}, {"ㄴ", "박"}, {"ㄱ", "김"}, {"ㅎ", "하"}};
  for (const auto& k : cases) {
    c.seek_near(syllable_for(k.consonant));
    EXPECT_EQ(current_name(c), k.lands_on) << k.consonant;
  }
  book->at(Area::contacts).table().set_deleted(1, true);  // "하" gone: nothing sorts at or after it
  c.seek_near(syllable_for("ㅎ"));
  EXPECT_EQ(current_name(c), "<end>");
}

TEST_F(BookTest, SearchLooksInTheChosenFieldsAsTyped) {
  // Each contact tests one rule. 나현우 has 010 only in the fax number and must not be found, while
  // 박지훈 is found through the postcode 01010.
  open({{.name = "강민호", .tel = "031-555-010", .fax = "010-9999"},
        {.name = "김서연", .cellular = "010-5555-7788"},
        {.name = "나현우", .fax = "010-0000"},
        {.name = "ABC상사", .company = "A&B \"상사\"", .address = "서울 강서구"},
        {.name = "박지훈", .zipcode = "01010", .comment = "abc 현장"}});
  Contacts c(*book);
  struct Case {
    SearchIn in;
    const char* text;
    std::vector<std::string> found;
  } cases[] = {
      {SearchIn::all_numbers, "010", {"강민호", "김서연", "박지훈"}},  // not by a fax number alone
      {SearchIn::all_numbers, "김서연", {}},
      {SearchIn::all_text, "abc", {"박지훈"}},  // case kept: not ABC상사
      {SearchIn::company, "A&B \"", {"ABC상사"}},
      {SearchIn::address, "강서", {"ABC상사"}},
      {SearchIn::comment, "현장", {"박지훈"}},
      {SearchIn::name, "상사", {"ABC상사"}},
  };
  for (const auto& k : cases) {
    std::size_t n = c.search({k.in, k.text});
    EXPECT_EQ(n, k.found.size()) << k.text;
    // A search without a hit sets no filter, so the user is not left with an empty list.
    EXPECT_EQ(c.filtered(), n > 0) << k.text;
    if (n) {
      EXPECT_EQ(names(c), k.found) << k.text;
    }
    // Each case has to start from all the contacts again, not from those the last one found.
    c.clear_filter();
  }
  EXPECT_EQ(c.rows().size(), 5u);
}

TEST_F(BookTest, CopyingAContactCopiesEveryField) {
  open(
      {{.name = "김서연", .company = "동해레미콘", .tel = "02-555-1234", .vms = 1, .comment = "메모\n둘째"}});
  Contacts c(*book);
  c.go(1);
  store::RecNo copy = c.copy_current();
  EXPECT_EQ(copy, 2u);
  EXPECT_EQ(c.current(), 2u);
  // Read from the table itself; a text, a number and a memo of two lines stand for the kinds of
  // field to be copied.
  store::Row r = book->at(Area::contacts).table().read(2);
  EXPECT_EQ(r.get(zqpphone::COMPANY), "동해레미콘");
  EXPECT_EQ(r.get(zqpphone::PAGERVMS), 1);
  EXPECT_EQ(r.get(zqpphone::COMMENT), "메모\n둘째");
  EXPECT_EQ(c.stored(), 2u);
}

TEST_F(BookTest, SpeedDialTipsFindTheFirstContactTheNameBegins) {
  open({{.name = "김서연", .company = "동해레미콘", .tel = "02-555-1234, 010-5555-7788"},
        {.name = "김서", .company = "", .tel = "031-555-0001"},
        {.name = "박지훈", .company = "새길토건", .tel = "032-555-9001"}});
  Contacts c(*book);
  EXPECT_EQ(button_tip(c, ""), "미사용중입니다.");
  EXPECT_EQ(button_tip(c, "최"), "등록이 되지 않은 이름입니다.");
  // Both 김서 and 김서연 begin with the typed name. The empty company is shown as not registered.
  EXPECT_EQ(button_tip(c, "김"), "전화번호 : 031-555-0001 , 회사 : 미등록");  // "김서" sorts first
  // Asking for a tip also moves the contacts' position to the one found.
  EXPECT_EQ(current_name(c), "김서");
  EXPECT_EQ(button_tip(c, "김서연"), "전화번호 : 02-555-1234, 010-5555-7788 , 회사 : 동해레미콘");
  // Blanks after the typed name are ignored.
  EXPECT_EQ(button_tip(c, "박지훈 "), "전화번호 : 032-555-9001 , 회사 : 새길토건");
  c.search({SearchIn::name, "박"});  // the filter hides the others from the buttons
  EXPECT_EQ(button_tip(c, "김서연"), "등록이 되지 않은 이름입니다.");

  store::Cursor& group = book->at(group_area(2));
  set_button_name(group, 12, "  아주아주아주긴이름을가진사람입니다  ");
  // Ten syllables at two bytes each fill the field, and the blanks in front are dropped before the
  // cut, or fewer would fit.
  EXPECT_EQ(button_name(group, 12), "아주아주아주긴이름을");  // cut to the field's twenty bytes
  set_group_title(group, "거래처 ");
  EXPECT_EQ(group_title(group), "거래처");
  // The title and the button names of a group share one record, so setting them adds no second.
  EXPECT_EQ(group.table().count(), 1u);
}

TEST_F(BookTest, CodeListsAddAndDeleteEntries) {
  open();
  store::Cursor& list = book->at(Area::callbacks);
  for (const char* n : {"031-1", "031-2", "031-3"}) {
    // The new entry becomes the current one, which is why the update that follows writes to it.
    add_entry(list);
    list.update([&](store::Row& r) { r[qmxphone::PHONE] = std::string(n); });
  }
  list.go(2);
  delete_entry(list);
  EXPECT_EQ(list.row().get(qmxphone::PHONE), "031-3");  // the next one
  delete_entry(list);
  EXPECT_EQ(list.row().get(qmxphone::PHONE), "031-1");  // the last, none following
  EXPECT_EQ(list.rows().size(), 1u);
  // Deleting only marks a record: rows() leaves the two out, but the table still counts them.
  EXPECT_EQ(list.table().count(), 3u);
}

TEST_F(BookTest, TheTidyUpRemovesDeletedCallsAndReopensTheLogShared) {
  open();
  store::Cursor* log = &book->at(Area::log);
  for (const char* n : {"01", "02", "03"}) log_call(*log, {.number = n}, at(1, 9, 0));
  log->table().set_deleted(2, true);
  EXPECT_EQ(log->table().count(), 3u);  // the count line still counts it
  tidy_log(*book, [] { return std::filesystem::path(); });
  // The tidy-up reopens the log, so the cursor is asked for again instead of using the earlier
  // pointer.
  log = &book->at(Area::log);
  ASSERT_EQ(log->table().count(), 2u);
  // Removing record 2 moves the third call up into its place, so record numbers from before the
  // tidy-up no longer hold.
  EXPECT_EQ(log->table().read(2).get(qmxrec::OTHERTEL), "03");
  EXPECT_EQ(log->table().mode(), store::Mode::shared);

  // The file gone: the user is asked for the table; giving none leaves the log open as it was.
  std::filesystem::copy_file(book->path_of(Area::log), dir / "elsewhere.dbf");
  std::filesystem::remove(book->path_of(Area::log));
  tidy_log(*book, [&] { return dir / "elsewhere.dbf"; });
  EXPECT_EQ(book->at(Area::log).table().path(), dir / "elsewhere.dbf");
  std::filesystem::remove(dir / "elsewhere.dbf");
  // Logged while the file's name is already gone: the open table still takes the call, and the
  // tidy-up has to keep it. With 01 and 03 from the copy that makes three.
  log_call(book->at(Area::log), {.number = "04"}, at(1, 9, 5));
  // An empty path means that the user chose no table.
  tidy_log(*book, [] { return std::filesystem::path(); });
  ASSERT_TRUE(book->is_open(Area::log));
  EXPECT_EQ(book->at(Area::log).table().count(), 3u);
  EXPECT_EQ(book->at(Area::log).table().mode(), store::Mode::shared);
}

TEST(Settings, ColoursAndDigits) {
  // Red counts single units, green 256 and blue 65536. So 65280, which is 255 x 256, is pure
  // green, and 255 x 65536 = 16711680 is pure blue.
  EXPECT_EQ(colour_of("255"), (Rgb{255, 0, 0}));
  EXPECT_EQ(colour_of("16777215"), (Rgb{255, 255, 255}));
  EXPECT_EQ(colour_of(" 65280 "), (Rgb{0, 255, 0}));
  EXPECT_FALSE(colour_of(""));
  EXPECT_FALSE(colour_of("빨강"));
  // One more than white, the highest colour there is, so it is refused like text that is no
  // number.
  EXPECT_FALSE(colour_of("16777216"));
  EXPECT_EQ(digits_of({0, 0, 255}), "16711680");
}

}  // namespace
