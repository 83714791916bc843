#include "weighing/screens/design_grid.h"

#include <fmt/format.h>

#include "platform/text/cp949.h"
#include "platform/text/failure.h"
#include "weighing/rules/mdesign.h"
#include "weighing/rules/settings_tables.h"

namespace weighing {
namespace {

const QColor key_colour(255, 255, 192), gravel_colour(192, 224, 255), sand_colour(255, 224, 192),
    cement_colour(224, 224, 224), water_colour(192, 240, 240), admixture_colour(232, 208, 255);

/// Name of field number `k` (from 1) of the slot, or nothing when there is no such field.
QString field_at(const store::Schema& schema, int k) {
  if (k < 1 || k > static_cast<int>(schema.fields().size())) return {};
  return QString::fromStdString(schema.fields()[static_cast<std::size_t>(k - 1)].name);
}

int mapped(ToolContext& cx, Material m) {
  auto rows = cx.at(Area::pp).rows();
  return rows.empty() ? 0 : rows.front().get(pp::mapping(m));
}

}  // namespace

store::Cursor& open_slot(ToolContext& cx, char digit) {
  auto path = cx.places.slot(digit);
  if (!path || !std::filesystem::exists(*path))
    throw text::Failure(text::Fault::file_missing,
                        fmt::format("배합화일 {}번(MDESIGN{})이 없습니다.", digit, digit));
  return cx.session.ws.open(area(Area::mdesign), *path, "MDESIGN");
}

void DesignGrid::show(char digit, bool by_designation) {
  detach();
  const store::Table& slot = open_slot(cx_, digit).table();
  cx_.write_index(slot, "Aa_IDX", number_key("CODE"));
  cx_.write_index(slot, "Ba_IDX", designation_key());
  by_designation_ = by_designation;
  cx_.at(Area::mdesign).set_order(by_designation ? designation_key().key : store::key::number("CODE"));
  cx_.at(Area::mdesign).top();
  grid_.set_columns(columns());
  attach();
}

void DesignGrid::detach() {
  grid_.set_source(nullptr);
  source_.reset();
}

void DesignGrid::attach() {
  if (!cx_.session.ws.is_open(area(Area::mdesign))) return;
  source_ = std::make_unique<forms::CursorSource>(cx_.at(Area::mdesign));
  grid_.set_source(source_.get());
  // The cursor stands on the first design's code, where the keyboard finds it.
  const auto& rows = source_->rows();
  if (!rows.empty()) grid_.place(rows.front().recno(), 0);
}

void DesignGrid::set_order(bool by_designation) {
  by_designation_ = by_designation;
  store::RecNo at = grid_.current_recno();
  cx_.at(Area::mdesign).set_order(by_designation ? designation_key().key : store::key::number("CODE"));
  grid_.refresh();
  if (at) grid_.go(at, std::max(grid_.current_column(), 0));
}

void DesignGrid::add_row() {
  store::Cursor& slot = cx_.at(Area::mdesign);
  slot.append([](store::Row&) {});
  if (cx_.screens.new_design_row_coded_9999) {
    slot.top();  // the new row's empty code sorts first in code order
    slot.update([](store::Row& r) { r[mdesign::CODE] = 9999; });
  }
  grid_.refresh();
  const forms::GridSource& rows = *grid_.source();
  if (!rows.empty()) grid_.go(rows.recno(rows.size() - 1), 0);
}

std::vector<forms::Column> DesignGrid::columns() const {
  const store::Schema& schema = *cx_.at(Area::mdesign).table().schema();
  auto col = [](const char* caption, QString field, const char* mask, QColor head, int width = 52) {
    return forms::Column{.caption = caption,
                         .field = std::move(field),
                         .mask = mask,
                         .width = width,
                         .header_background = head};
  };
  std::vector<forms::Column> out{
      col("CODE", "CODE", "9999", key_colour, 56), col("골재", "GMAX", "99", key_colour, 40),
      col("강도", "HCGD", "999", key_colour, 44), col("슬럼", "SLMP", "99", key_colour, 40)};
  const char* gravel[] = {"G1", "G2", "G3", "G4", "G5"};
  for (int g = 0; g < 5; ++g)
    out.push_back(
        col(gravel[g], field_at(schema, mapped(cx_, static_cast<Material>(g))), "9999", gravel_colour));
  out.push_back(col("S1", "SAND", "9999", sand_colour));
  out.push_back(col("S2", "SAND2", "9999", sand_colour));
  out.push_back(col("S3", "SAND3", "", sand_colour));
  out.push_back(col("C1", "CEMENT", "9999", cement_colour));
  out.push_back(col("C2", "CEMENT2", "999.9", cement_colour));
  out.push_back(col("C3", "CEMENT3", "999.9", cement_colour));
  out.push_back(col("W1", "WATER", "999.9", water_colour));
  out.push_back(col("W2", "WATER2", "999.9", water_colour));
  const char* admixtures[][2] = {{"A1", "ADM"}, {"A2", "ADM1"}, {"A3", "ADM2"}, {"A4", "ADM3"}};
  for (auto [caption, field] : admixtures) out.push_back(col(caption, field, "99.99", admixture_colour));
  out[1].tooltip = "최대 골재 치수(mm)";
  out[1].align = Qt::AlignRight;
  return out;
}

}  // namespace weighing
