#include "common/model/song_prt.h"

#include "common/model/field_specs.h"

namespace song_prt {
using namespace model;

std::string_view table_name(Buffer b) {
  switch (b) {
    case Buffer::plant1:
      return "SONG_PRT";
    case Buffer::plant2:
      return "SONG2_PRT";
    case Buffer::own:
      break;
  }
  return "SONG3_PRT";
}

std::vector<store::FieldSpec> fields(Buffer b) {
  std::vector<store::FieldSpec> f = songjang::fields();
  f.push_back(text_field("F_CARNO", 4));
  if (b == Buffer::own) {
    f.push_back(text_field("GNO", 1));
    f.push_back(text_field("SNO", 1));
  }
  return f;
}

}  // namespace song_prt
