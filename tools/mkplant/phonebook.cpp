/*
 * Creates the phone book's tables in the office folder from the list that table_files gives. One
 * callback chooses the first rows by the table's area: settings and the three groups get a row in
 * every installation, while contacts, callbacks and group names get rows only for a sample. Tables
 * with tags are then opened again to write their index.
 */
#include "tools/mkplant/phonebook.h"

#include <string>
#include <vector>

#include "phonebook/rules/tables.h"
#include "platform/store/table.h"

namespace mkplant {
namespace fs = std::filesystem;
using namespace phonebook;
using Rows = std::vector<store::Row>;

namespace {

struct Contact {
  const char *name, *company, *tel, *cellular, *pager, *address;
};

const Contact sample_contacts[] = {
    {"강민호", "한빛건설", "031-555-2101", "010-5555-2101", "", "경기도 안산시 단원구 고잔동 11"},
    {"김서연", "동해레미콘", "02-555-1234, 010-5555-7788", "010-5555-7788", "012-555-1234",
     "서울시 강서구 화곡동 52"},
    {"나현우", "", "031-555-4410", "", "", ""},
    {"박지훈", "새길토건", "032-555-9001", "010-5555-9001", "", "인천시 남동구 구월동 3"},
    {"이수진", "한빛건설", "031-555-2102", "010-5555-3302", "015-555-3302", ""},
    {"최영수", "푸른개발", "02-555-6060+35", "", "", "서울시 송파구 문정동 8"},
    {"탁준영", "대성산업", "041-555-7007", "010-5555-7007", "", "충남 천안시 서북구 2"},
    {"ABC상사", "ABC상사", "02-555-0001", "", "", ""},
};

// Each row starts as a copy of the blank one, so fields not named here keep their blank values.
void contact_rows(Rows& out, const store::Row& blank) {
  for (const auto& c : sample_contacts) {
    store::Row r = blank;
    r[zqpphone::NAME] = std::string(c.name);
    r[zqpphone::COMPANY] = std::string(c.company);
    r[zqpphone::TEL] = std::string(c.tel);
    r[zqpphone::CELLULAR] = std::string(c.cellular);
    r[zqpphone::PAGER] = std::string(c.pager);
    // Set to 1 only where a pager number is given: the second contact gets 1, the first 0.
    r[zqpphone::PAGERVMS] = std::string(c.pager).empty() ? 0 : 1;
    r[zqpphone::ADDRESS] = std::string(c.address);
    out.push_back(r);
  }
}

// Adds one row per value with just the given field filled; it serves both the callbacks and the
// group names.
void texts(Rows& out, const store::Row& blank, const store::Field<std::string>& field,
           const std::vector<std::string>& values) {
  for (const auto& v : values) {
    store::Row r = blank;
    r[field] = v;
    out.push_back(r);
  }
}

// Adds exactly one row in every case, blank unless it is a sample's group 1 or 2. Buttons are
// numbered from 1 and the names from 0, hence k - 1.
void group_row(Rows& out, const store::Row& blank, int group, bool sample) {
  store::Row r = blank;
  if (sample && group == 1) {
    r[grphone::GR_CODE] = std::string("거래처");
    const char* names[] = {"강민호", "김서연", "박지훈", "이수진"};
    for (int k = 1; k <= 4; ++k)
      r[store::Field<std::string>(grphone::button_field(k))] = std::string(names[k - 1]);
  }
  if (sample && group == 2) r[grphone::GR_CODE] = std::string("협력업체");
  out.push_back(r);
}

}  // namespace

void install_phonebook(const fs::path& office, bool sample) {
  fs::create_directories(office / "tables");
  for (const TableFile& t : table_files()) {
    auto fill = [&](Rows& out, const store::Row& blank) {
      switch (t.area) {
        case Area::contacts:
          if (sample) contact_rows(out, blank);
          break;
        case Area::settings:
          // The row is added before it is filled, as fresh_settings changes the stored row itself.
          out.push_back(blank);
          fresh_settings(out.back());
          break;
        case Area::callbacks:
          if (sample) texts(out, blank, qmxphone::PHONE, {"031-555-0100", "010-5555-0199"});
          break;
        case Area::group_names:
          if (sample) texts(out, blank, gr_code::NAME, {"거래처", "협력업체", "기사"});
          break;
        case Area::group1:
        case Area::group2:
        case Area::group3:
          // Relies on group1, group2 and group3 being consecutive in Area: group3 lies 2 after
          // group1 and so becomes group 3.
          group_row(out, blank, static_cast<int>(t.area) - static_cast<int>(Area::group1) + 1, sample);
          break;
        case Area::log:
          break;
      }
    };
    // Where no table was made, or it has no tags, the index step is skipped and the next table
    // follows.
    if (!store::Table::create_with_rows(office / t.path, t.fields, fill) || t.tags.empty()) continue;
    auto table = store::Table::open(office / t.path);
    table->set_tags(t.tags);
    table->write_index();
  }
}

}  // namespace mkplant
