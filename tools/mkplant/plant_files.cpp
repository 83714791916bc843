/*
 * Composes the two text settings each program reads from its working folder: a record with fields
 * at fixed byte positions, and site.ini with paths relative to that folder.
 */
#include "tools/mkplant/plant_files.h"

#include <fmt/format.h>

#include "common/model/config.h"

namespace mkplant {

// Nothing separates the fields, so each piece must keep its width. The share drive falls on byte
// 37 and the folder on byte 40 only while role_word gives four bytes.
std::string config_record(model::Role role) {
  bool station = role == model::Role::station;
  std::string record = std::string(" 11C2   ") +  // bytes 1-8: two plants
                       "19600 N81   " +           // 9-20: first port COM1
                       "29600 N81" +              // 21-29: second port COM2
                       "C0" +                     // 30-31: fallback drive C, one firm
                       std::string(model::role_word(role)) + " " + (station ? "C" : "G") +
                       "00" +               // 37: the station's share drive
                       "kestal    " + " ";  // 40-50
  // Pads with blanks to the role's length, and would cut a longer record.
  record.resize(model::record_length(role), ' ');
  return record;
}

std::string site_ini(model::Role role) {
  // The office's ports are its own (a modem), not the station's panels.
  bool station = role == model::Role::station;
  std::string_view pc = station ? "station" : "office";
  std::string_view port = station ? "" : "office-";
  // {0} is the computer and {1} the port prefix: the office gets ports/office-COM1 and
  // paper/office.lpt, the station ports/COM1 and paper/station.lpt.
  return fmt::format(
      "[drives]\n"
      "C=../..\n"
      "[network]\n"
      "; \"net use G: \\\\pc\\share\" makes G: the folder <root>/pc/share, where the system has the share "
      "mounted.\n"
      "root=../../../network\n"
      "[ports]\n"
      "; A device, or for LPT1 also a plain file, which is appended to.\n"
      "COM1=../../../ports/{1}COM1\n"
      "COM2=../../../ports/{1}COM2\n"
      "LPT1=../../../paper/{0}.lpt\n"
      "[printer]\n"
      "; When set, each print job becomes a PDF in this folder; otherwise it goes to the default printer.\n"
      "pdf=../../../paper\n"
      "[texts]\n"
      "plant_place=본사\n"
      "tform7=\n"
      "tform8=\n"
      "supplier_tel=\n",
      pc, port);
}

}  // namespace mkplant
