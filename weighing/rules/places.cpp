#include "weighing/rules/places.h"

#include "weighing/rules/mdesign.h"

namespace weighing {
namespace fs = std::filesystem;

std::string Places::folder(const Variant& v) const { return "SUPER" + std::to_string(v.plant); }

fs::path Places::table(const Variant& v, std::string_view table) const {
  return drives_.host(folder(v) + "\\SDBF\\" + std::string(table) + ".DBF");
}

fs::path Places::day_invoices(const Variant& v, text::Date day) const {
  return drives_.host(folder(v) + "\\DATA\\DA" + day.stamp() + ".DBF");
}

fs::path Places::invoice_template(const Variant& v) const {
  return drives_.host(folder(v) + "\\DATA\\SUP_SONG.DBF");
}

fs::path Places::design_folder() const { return drives_.host("C:\\morvel\\MDBF"); }

std::optional<fs::path> Places::slot(char digit) const {
  std::optional<std::string> name = mdesign::slot_file(digit);
  if (!name) return std::nullopt;
  return drives_.host("C:\\morvel\\MDBF\\" + *name);
}

fs::path Places::report() const { return drives_.host("REPORT.txt"); }

}  // namespace weighing
