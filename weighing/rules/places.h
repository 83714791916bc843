// Where the weighing tool's files lie, as the plant names them: each plant's folder SUPER<h>
// under the office's working folder, the shared mix-design slots in C:\morvel\MDBF and the
// record REPORT.txt; and the work areas in which the tool keeps its tables open, through which
// the screens and the computation find each other's tables.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/paths.h"
#include "platform/text/date.h"
#include "weighing/rules/variant.h"

namespace weighing {

enum class Area : int {
  rev = 33,
  hab = 35,
  batch = 38,
  etc = 41,
  dayhab = 43,
  monhab = 44,
  rand = 51,
  pp = 52,
  mdesign = 53,
  song_data = 54,
  suppan = 60,
  songjang = 61,
};
inline constexpr int area(Area a) { return static_cast<int>(a); }

class Places {
 public:
  explicit Places(const host::Drives& drives) : drives_(drives) {}

  /// SUPER<h>\SDBF\<table>.DBF: ETC, RAND, PP, BATCH, REV, HAB, DAYHAB, MONHAB, SUPPAN.
  std::filesystem::path table(const Variant& v, std::string_view table) const;
  /// SUPER<h>\DATA\DA<yymmdd>.DBF and its template SUP_SONG.DBF.
  std::filesystem::path day_invoices(const Variant& v, text::Date day) const;
  std::filesystem::path invoice_template(const Variant& v) const;
  /// C:\morvel\MDBF\MDESIGN<d>.DBF; nothing for a digit that is no slot.
  std::optional<std::filesystem::path> slot(char digit) const;
  std::filesystem::path design_folder() const;
  /// REPORT.txt in the working folder: the record of the last run of either plant.
  std::filesystem::path report() const;
  /// Any other file of the plant, by its plant path.
  std::filesystem::path host(std::string_view plant_path) const { return drives_.host(plant_path); }

 private:
  std::string folder(const Variant& v) const;
  const host::Drives& drives_;
};

}  // namespace weighing
