/*
 * Lists the columns of the one-record settings table.
 */
#include "common/model/etc.h"

#include "common/model/field_specs.h"

namespace etc {
using namespace model;

std::vector<store::FieldSpec> fields() {
  // These names must match the Field constants in etc.h, because read_settings looks the values up
  // through those.
  return {text_field("name_tel", 60), text_field("edit1", 1),      text_field("yejung", 1),
          text_field("dong", 1),      text_field("fdrv_name", 20), text_field("sdrv_name", 20),
          text_field("f_dir", 40),    text_field("s_dir", 40),     text_field("com_name", 20),
          text_field("sha_name", 20), text_field("prt_ini", 10)};
}

}  // namespace etc
