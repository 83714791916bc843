// Field lists and index tags of the six master tables.
#include "common/model/baehap.h"
#include "common/model/carno.h"
#include "common/model/field_specs.h"
#include "common/model/ger.h"
#include "common/model/goljae.h"
#include "common/model/hyun.h"
#include "common/model/siment.h"
#include "common/model/widths.h"

using namespace model;

namespace ger {
std::vector<store::FieldSpec> fields() {
  // GCODE is text because its first character is tested as a class; see customer.h.
  return {text_field("GCODE", 6), text_field("GERAE", width::firm), text_field("TEL", width::tel),
          text_field("REMK", width::remark)};
}
// Each pair is a tag's name and the field it orders by.
std::vector<IndexTag> tags() { return {{"T_CODE", "GCODE"}, {"T_SAHO", "GERAE"}}; }
}  // namespace ger

namespace hyun {
std::vector<store::FieldSpec> fields() {
  // HCODE is text so that "0001" keeps its zeros; zero-filled codes of one width also sort in
  // number order.
  return {text_field("HCODE", 4), text_field("HYUNJANG", width::site), text_field("TEL", width::tel),
          text_field("REMK", width::remark)};
}
std::vector<IndexTag> tags() { return {{"T_HCODE", "HCODE"}, {"T_HSAHO", "HYUNJANG"}}; }
}  // namespace hyun

namespace baehap {
// A schedule row's HONHWA holds the mix's whole HONHWA.
static_assert(remk_width + honh_width == width::admixture);

std::vector<store::FieldSpec> fields() {
  // TYPE must hold the 9 characters of "25-240-15" and three more behind them, 12 in all. HONHWA
  // is 10 + 20 = 30 wide, the classification and admixture side by side.
  return {text_field("BCODE", 5),
          text_field("BGMAX", 2),
          text_field("BHCGD", 3),
          text_field("BSLMP", 2),
          text_field("HONH", honh_width),
          text_field("REMK", remk_width),
          text_field("TYPE", width::designation),
          text_field("HONHWA", remk_width + honh_width)};
}
std::vector<IndexTag> tags() { return {{"T_CODE", "BCODE"}, {"T_SAHO", "TYPE"}}; }

int remk_width_of(const store::Schema& mixes) {
  // find gives a negative position when the table has no REMK, so it must be tested before it is
  // used as an index. In a table whose REMK is 12 wide the result is 12, and admixture_of then
  // skips 12 bytes instead of 10.
  int at = mixes.find(REMK.name);
  return at < 0 ? remk_width : mixes.fields()[at].length;
}
}  // namespace baehap

namespace carno {
std::vector<store::FieldSpec> fields() { return {text_field("CNO", 4), text_field("NAME", width::driver)}; }
// The name order is called T_NAME here, not T_SAHO as in most of the other masters.
std::vector<IndexTag> tags() { return {{"T_CODE", "CNO"}, {"T_NAME", "NAME"}}; }
}  // namespace carno

namespace goljae {
// A one-character code leaves room for ten kinds when it is a digit.
std::vector<store::FieldSpec> fields() { return {text_field("GNO", 1), text_field("GOL", width::kind)}; }
std::vector<IndexTag> tags() { return {{"T_CODE", "GNO"}, {"T_SAHO", "GOL"}}; }
}  // namespace goljae

namespace siment {
// Has the same shape as goljae: a one-character code first, then a name of the same width.
std::vector<store::FieldSpec> fields() { return {text_field("SNO", 1), text_field("SIMENT", width::kind)}; }
std::vector<IndexTag> tags() { return {{"T_CODE", "SNO"}, {"T_SAHO", "SIMENT"}}; }
}  // namespace siment
