#include "weighing/screens/correction_columns.h"

#include "weighing/rules/corrections.h"

namespace weighing {
namespace {

const QColor moisture_head(255, 255, 160), gravel_head(192, 224, 255), sand_head(255, 216, 176),
    water_head(176, 240, 240);

forms::Column percent(const QString& group, const QString& bin, std::string_view field, QColor head) {
  return {.caption = group + "\n" + bin,
          .field = QString::fromUtf8(field.data(), static_cast<int>(field.size())),
          .mask = "99.99",
          .width = 46,
          .header_background = head};
}

QString bin(char kind, int k) { return QString("%1%2").arg(kind).arg(k + 1); }

}  // namespace

std::vector<forms::Column> band_columns(const ScreenVariant& v) {
  const Variant& r = v.rules;
  const CorrectionFields& f = band_fields;
  std::vector<forms::Column> out{{.caption = "적용\n이후", .field = "time", .mask = "9999", .width = 48}};
  for (int g = 0; g < r.gravel_bins; ++g)
    out.push_back(percent("표면수", bin('G', g), f.moist_gravel[g], moisture_head));
  for (int s = 0; s < r.sand_bins; ++s)
    out.push_back(percent("표면수", bin('S', s), f.moist_sand[s], moisture_head));
  for (int g = 0; g < v.shown_gravel; ++g)
    for (int s = 0; s < r.sand_bins; ++s)
      out.push_back(percent(bin('G', g) + "속", bin('S', s), f.sand_in_gravel[g][s], gravel_head));
  for (int s = 0; s < r.sand_bins; ++s)
    for (int g = 0; g < v.shown_gravel; ++g)
      out.push_back(percent(bin('S', s) + "속", bin('G', g), f.gravel_in_sand[s][g], sand_head));
  for (int w = 0; w < 2; ++w) out.push_back(percent("회수수", bin('W', w), f.reclaimed[w], water_head));
  return out;
}

std::vector<forms::Column> invoice_correction_columns(const ScreenVariant& v) {
  const Variant& r = v.rules;
  const CorrectionFields& f = invoice_fields;
  std::vector<forms::Column> out;
  for (int s = 0; s < r.sand_bins; ++s)
    out.push_back(percent("표면수", bin('S', s), f.moist_sand[s], moisture_head));
  for (int g = 0; g < v.shown_gravel; ++g)
    out.push_back(percent("표면수", bin('G', g), f.moist_gravel[g], moisture_head));
  for (int s = 0; s < r.sand_bins; ++s)
    for (int g = 0; g < v.shown_gravel; ++g)
      out.push_back(percent(bin('S', s) + "속", bin('G', g), f.gravel_in_sand[s][g], sand_head));
  for (int g = 0; g < v.shown_gravel; ++g)
    for (int s = 0; s < r.sand_bins; ++s)
      out.push_back(percent(bin('G', g) + "속", bin('S', s), f.sand_in_gravel[g][s], gravel_head));
  for (int w = 0; w < 2; ++w) out.push_back(percent("회수%", bin('W', w), f.reclaimed[w], water_head));
  return out;
}

}  // namespace weighing
