/*
 * Builds the day's paths on the share and on the local drive from one pair of relative names, and
 * maps them through Places::host.
 */
#include "weighing/rules/import_places.h"

#include "platform/text/cp949.h"

namespace weighing {

ImportPlaces import_places(const Places& places, const model::Config& config, text::Date day) {
  // The relative names are appended directly, so a def_dir that is not empty must end in a
  // backslash.
  std::string share = std::string(text::trim(config.sha_d)) + "\\" + config.def_dir;
  std::string stamp = day.stamp();
  std::string tickets = "DISPO\\sodbf\\so" + stamp + ".dbf", log = "chul_sup\\pdata\\da" + stamp + ".dat";
  // Compared as whole text: "C:" and "c:" mean no mapped share, while "C:\" would count as one.
  std::string drive = std::string(text::trim(config.sha_d));
  return {.share_tickets = places.host(share + tickets),
          .local_tickets = places.host("C:\\kestal\\" + tickets),
          .share_log = places.host(share + log),
          .local_log = places.host("C:\\kestal\\" + log),
          .cleaned_log = places.host("C:\\kestal\\chul_sup\\data\\da" + stamp + ".dat"),
          .share_mapped = !(drive == "C:" || drive == "c:"),
          .whole_log_lines = std::filesystem::exists(places.host("ws0.bat"))};
}

}  // namespace weighing
