/*
 * Lays down an empty phone book in a folder and fills it with contacts for the tests. install must
 * run first, since it creates the tables and points COM1 at the given device; add_contact then
 * opens the contacts table in that folder and appends one record.
 */
#include "tests/phonebook/fixture.h"

#include <fstream>

#include "platform/store/table.h"
#include "tools/mkplant/phonebook.h"

namespace phonebook_test {
using namespace phonebook;

void install(const std::filesystem::path& dir, const std::string& device) {
  mkplant::install_phonebook(dir, false);
  std::ofstream(dir / "site.ini") << "[ports]\nCOM1=" << device << "\n";
}

void add_contact(const std::filesystem::path& dir, const Contact& c) {
  auto t = store::Table::open(dir / table_file(Area::contacts).path);
  t->append([&](store::Row& r) {
    r[zqpphone::NAME] = c.name;
    r[zqpphone::COMPANY] = c.company;
    r[zqpphone::TEL] = c.tel;
    r[zqpphone::CELLULAR] = c.cellular;
    r[zqpphone::PAGER] = c.pager;
    r[zqpphone::PAGERVMS] = c.vms;
    r[zqpphone::FAX] = c.fax;
    r[zqpphone::ZIPCODE] = c.zipcode;
    r[zqpphone::ADDRESS] = c.address;
    // The column is addressed by its name as a Memo field here, so that it takes a store::Memo.
    r[store::Field<store::Memo>(zqpphone::COMMENT.name)] = store::Memo{c.comment};
  });
}

}  // namespace phonebook_test
