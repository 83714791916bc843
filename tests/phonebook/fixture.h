// A phone book installed in a fresh folder, as mkplant lays it down, with a few contacts of our
// own and COM1 on a stand-in modem.
#pragma once

#include <filesystem>
#include <string>

#include "phonebook/rules/book.h"
#include "tests/support/temp_dir.h"

namespace phonebook_test {

struct Contact {
  std::string name, company, tel, cellular, pager;
  int vms = 0;
  std::string fax, zipcode, address, comment;
};

/// Installs the phone book's tables (empty) in `dir` and a site.ini with COM1 on `device`.
void install(const std::filesystem::path& dir, const std::string& device);
/// Appends `c` to the contacts of the phone book in `dir`.
void add_contact(const std::filesystem::path& dir, const Contact& c);

}  // namespace phonebook_test
