/*
 * Lets the operator pick or type a mix design in a browse over the slot, and hands back one row of
 * it. PP row 1 says by field number which design fields hold gravel; those names are worked out
 * once, then steer both the copy into GOL1..GOL4 and the G1..G4 columns. Copying and taking the
 * saved widths come before the browse opens, and the widths are written back as it closes.
 */
#include "weighing/screens/mix_browse.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "platform/host/read_whole.h"
#include "platform/store/save.h"

#include "weighing/rules/mdesign.h"
#include "weighing/rules/settings_tables.h"
#include "weighing/screens/browse_window.h"
#include "weighing/screens/design_grid.h"

namespace weighing {
namespace {

/// Names of the fields that feed G1..G4, by PP row 1's field numbers; empty where none.
std::vector<std::string> gravel_fields(ToolContext& cx) {
  const store::Schema& schema = *cx.at(Area::mdesign).table().schema();
  auto pp_rows = cx.at(Area::pp).rows();
  std::vector<std::string> out;
  for (int g = 0; g < 4; ++g) {
    // Field numbers count from 1, so 7 names fields()[6]. Without a PP row, or with a number of 0
    // or past the last field, the entry stays as an empty name; the result thus has four entries
    // and can be indexed by gravel bin.
    int k = pp_rows.empty() ? 0 : pp_rows.front().get(pp::mapping(static_cast<Material>(g)));
    out.push_back(k >= 1 && k <= static_cast<int>(schema.fields().size())
                      ? schema.fields()[static_cast<std::size_t>(k - 1)].name
                      : std::string());
  }
  return out;
}

void copy_gravel(store::Cursor& slot, const std::vector<std::string>& gravel) {
  for (const auto& r : slot.rows())
    slot.table().update(r.recno(), [&](store::Row& row) {
      // A bin without a field gets a default Decimal, which overwrites any amount left there under
      // an earlier mapping.
      for (int g = 0; g < 4; ++g)
        row[mdesign::GOL[g]] = gravel[g].empty() ? text::Decimal{} : row.number(row.schema().find(gravel[g]));
    });
}

std::vector<forms::Column> columns(const std::vector<std::string>& gravel) {
  auto col = [](const char* caption, QString field, int chars, const char* mask = "") {
    return forms::Column{
        .caption = caption, .field = std::move(field), .mask = mask, .width = chars * 10 + 12};
  };
  std::vector<forms::Column> out{col("코드", "CODE", 6, "9999"), col("골재", "GMAX", 4, "99"),
                                 col("강도", "HCGD", 4, "999"),  col("슬럼", "SLMP", 4, "99"),
                                 col(" W/C% ", "WC", 5),         col(" S/A% ", "SA", 5)};
  const char* g_captions[] = {" G1 ", " G2 ", " G3 ", " G4 "};
  for (int g = 0; g < 4; ++g) {
    out.push_back(col(g_captions[g], QString::fromStdString(gravel[g]), 5));
    // The column of an unmapped bin stays in place, so the captions keep their order, but it has
    // no field to write to and is closed to editing.
    if (gravel[g].empty()) out.back().editable = false;
  }
  const char* rest[][2] = {{" S1 ", "SAND"},    {" S2 ", "SAND2"}, {" C1 ", "CEMENT"}, {" C2 ", "CEMENT2"},
                           {" C3 ", "CEMENT3"}, {" W1 ", "WATER"}, {" W2 ", "WATER2"}};
  for (auto [caption, field] : rest) out.push_back(col(caption, field, 5));
  const char* admixtures[][2] = {{" A1 ", "ADM"}, {" A2 ", "ADM1"}, {" A3 ", "ADM2"}, {" A4 ", "ADM3"}};
  for (auto [caption, field] : admixtures) out.push_back(col(caption, field, 6));
  out.push_back(col(" 중량 ", "UTW", 5));
  return out;
}

/// The browse keeps the column widths the operator last gave it, by caption, a line each, in the
/// plant folder; a column the file does not name keeps its own width.
std::filesystem::path layout_file(ToolContext& cx) {
  return cx.places.host(fmt::format("SUPER{}\\MIXBROW.TXT", cx.variant.plant));
}

void take_layout(std::vector<forms::Column>& columns, const std::filesystem::path& file) {
  std::istringstream in(host::read_whole(file).value_or(""));
  std::string caption;
  int width = 0;
  // Reads pairs split at blanks, so a caption must have no blank inside once trimmed. A missing
  // file reads as empty text and changes nothing; a width that is not a number ends the reading.
  // Widths are held to 8..800: 2 becomes 8.
  while (in >> caption >> width)
    for (auto& c : columns)
      if (c.caption.trimmed().toStdString() == caption) c.width = std::clamp(width, 8, 800);
}

void keep_layout(forms::Grid& grid, const std::filesystem::path& file) {
  std::string out;
  auto widths = shown_widths(grid);
  for (std::size_t c = 0; c < widths.size(); ++c)
    out +=
        fmt::format("{} {}\n", grid.column(static_cast<int>(c)).caption.trimmed().toStdString(), widths[c]);
  store::replace_file(file, out, false);
}

}  // namespace

store::Row browse_designs(ToolContext& cx, forms::Form& over) {
  store::Cursor& slot = cx.at(Area::mdesign);
  slot.set_order(store::key::number("CODE"));
  cx.write_index(slot.table(), "mdbf_I", number_key("CODE"));
  cx.write_index(slot.table(), "mdbf_J", designation_key());
  auto gravel = gravel_fields(cx);
  copy_gravel(slot, gravel);
  slot.top();
  // 0 stands for no row chosen. The browse's callback writes this local by reference, which holds
  // because the function waits for the close below.
  store::RecNo chosen = 0;
  auto shown = columns(gravel);
  auto file = layout_file(cx);
  take_layout(shown, file);
  forms::Form* view =
      open_browse(cx.kit, &over, slot, " >  배합재료량 직접입력   [종료=ESC키 ]  < ", std::move(shown),
                  {.add = true, .remove = true}, [&](store::RecNo at) { chosen = at; });
  auto* grid = view->findChild<forms::Grid*>("Grid1");
  // Wraps the close handler the browse already has: the widths are saved first, then that handler
  // still runs.
  view->on_close = [grid, file, picked = std::move(view->on_close)] {
    keep_layout(*grid, file);
    picked();
  };
  wait_closed(view);
  // With nothing chosen, or a chosen row since deleted, the first row in CODE order is taken; an
  // empty slot gets a blank row. The cursor is then left on the row returned.
  if (!chosen || slot.table().read(chosen).deleted()) {
    auto rows = slot.rows();
    chosen = rows.empty() ? slot.append([](store::Row&) {}) : rows.front().recno();
  }
  slot.go(chosen);
  return slot.table().read(chosen);
}

}  // namespace weighing
