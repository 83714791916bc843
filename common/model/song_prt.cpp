/*
 * Builds the print buffers' field list on top of the ticket's own list, so a column added to
 * tickets reaches the buffers too.
 */
#include "common/model/song_prt.h"

#include "common/model/field_specs.h"

namespace song_prt {
using namespace model;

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
