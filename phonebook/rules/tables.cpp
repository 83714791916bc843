/*
 * Describes the tables of the phone book as data: path, alias, work area, fields and index tags.
 * The list is built once, on first use, and table_files and table_file hand out references into
 * it. fresh_settings stands apart and fills a settings row with its first values.
 */
#include "phonebook/rules/tables.h"

#include <stdexcept>

namespace phonebook {
using store::FieldSpec;
using store::Type;

namespace {

FieldSpec text(std::string name, int length) { return {std::move(name), Type::text, length, 0}; }
FieldSpec digit(std::string name) { return {std::move(name), Type::number, 1, 0}; }

// The widths are shared so that a name copied from a contact into the log or onto a speed-dial
// button meets a field of the same length.
constexpr int name_width = 20;
constexpr int firm_width = 30;
constexpr int number_width = 20;
constexpr int path_width = 120;

std::vector<FieldSpec> contact_fields() {
  return {text("NAME", name_width),
          text("COMPANY", firm_width),
          text("TEL", 40),
          text("FAX", number_width),
          text("CELLULAR", number_width),
          text("PAGER", number_width),
          digit("PAGERVMS"),
          text("ZIPCODE", 7),
          text("ADDRESS", 60),
          {"COMMENT", Type::memo, 4, 0}};
}

std::vector<FieldSpec> settings_fields() {
  return {digit("BACK"),
          text("BACKCOLOR", 10),
          text("BACKIMAGE", path_width),
          text("LINE1", 1),
          text("LINE2", 1),
          digit("TONE"),
          digit("PORTNO"),
          text("DEFWAV", path_width),
          text("STARTWAV", path_width),
          text("ENDWAV", path_width),
          text("PAGEWAV", path_width)};
}

std::vector<FieldSpec> log_fields() {
  return {text("NAME", name_width),
          text("COMPANY", firm_width),
          text("OTHERTEL", 40),
          text("MYTEL", number_width),
          digit("VMS"),
          {"NALJA", Type::datetime, 8, 0}};
}

// Thirteen fields: the title, then NAME1 to NAME12 named by button_field, the same function the
// speed-dial code reads and writes them through.
std::vector<FieldSpec> group_fields() {
  std::vector<FieldSpec> f{text("GR_CODE", name_width)};
  for (int k = 1; k <= grphone::buttons; ++k) f.push_back(text(grphone::button_field(k), name_width));
  return f;
}

// The trailing true marks a table of exactly one record; the entries without it take the default
// false. Empty braces before it mean no index tags.
std::vector<TableFile> all_tables() {
  std::vector<TableFile> t{
      {"zqpphone.dbf",
       "zqpphone",
       Area::contacts,
       contact_fields(),
       {{"T_NAME", "NAME"}, {"T_COMPANY", "COMPANY"}}},
      {"tables/qmxconf.dbf", "qmxconf", Area::settings, settings_fields(), {}, true},
      {"tables/qmxphone.dbf", "qmxphone", Area::callbacks, {text("PHONE", number_width)}, {}},
      {"tables/qmxrec.dbf",
       "qmxrec",
       Area::log,
       log_fields(),
       {{"NAME", "NAME"}, {"COMPANY", "COMPANY"}, {"OTHERTEL", "OTHERTEL"}, {"NALJA", "NALJA"}}},
      {"tables/gr_code.dbf", "gr_code", Area::group_names, {text("NAME", name_width)}, {}},
  };
  // Group 1 becomes alias "grphone1" in "tables/grphone1.dbf" with area 6, as group_area counts on
  // from Area::group1.
  for (int g = 1; g <= 3; ++g) {
    std::string name = "grphone" + std::to_string(g);
    t.push_back({"tables/" + name + ".dbf", name, group_area(g), group_fields(), {}, true});
  }
  return t;
}

}  // namespace

std::string grphone::button_field(int k) { return "NAME" + std::to_string(k); }

const std::vector<TableFile>& table_files() {
  // The list is not changed after it is built, so references into it stay valid while the program
  // runs.
  static const std::vector<TableFile> tables = all_tables();
  return tables;
}

const TableFile& table_file(Area area) {
  for (const auto& t : table_files())
    if (t.area == area) return t;
  // Reached only by an area value without an entry, such as the 9 that group_area(4) would give.
  throw std::logic_error("phone book table without a file");
}

// Sets four fields and leaves the others as the row has them. The colour is text, as BACKCOLOR is
// a text field: 255 + 256 * 255 + 65536 * 255 = 16777215.
void fresh_settings(store::Row& row) {
  row[qmxconf::BACK] = 1;
  row[qmxconf::BACKCOLOR] = std::string("16777215");
  row[qmxconf::TONE] = 2;
  row[qmxconf::PORTNO] = 1;
}

}  // namespace phonebook
