#include "weighing/screens/correction_columns.h"

#include "weighing/rules/corrections.h"

namespace weighing {
namespace {

const QColor moisture_head(255, 255, 160), gravel_head(192, 224, 255), sand_head(255, 216, 176),
    water_head(176, 240, 240);

forms::Column percent(const QString& bin, std::string_view field, QColor head) {
  return {.caption = bin,
          .field = QString::fromUtf8(field.data(), static_cast<int>(field.size())),
          .mask = "99.99",
          .width = 46,
          .header_background = head};
}

QString bin(char kind, int k) { return QString("%1%2").arg(kind).arg(k + 1); }

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

/// Adds heads over `count` groups of `size` columns from `at`, named after their bins; moves `at`.
void per_bin(std::vector<GroupHead>& out, int& at, char kind, int count, int size) {
  for (int k = 0; k < count; ++k, at += size) out.push_back({1, at, at + size - 1, bin(kind, k) + "속"});
}

/// The reclaimed-water heads over the two columns from `at`.
void water_heads(std::vector<GroupHead>& out, const ScreenVariant& v, int at, const QString& reclaimed) {
  if (v.water_head.empty()) return out.push_back({0, at, at + 1, reclaimed});
  out.push_back({0, at, at + 1, q(v.water_head)});
  out.push_back({1, at, at + 1, reclaimed});
}

}  // namespace

std::vector<forms::Column> band_columns(const ScreenVariant& v) {
  const Variant& r = v.rules;
  const CorrectionFields& f = band_fields;
  std::vector<forms::Column> out{{.caption = "이후", .field = "time", .mask = "9999", .width = 48}};
  for (int g = 0; g < r.gravel_bins; ++g)
    out.push_back(percent(bin('G', g), f.moist_gravel[g], moisture_head));
  for (int s = 0; s < r.sand_bins; ++s) out.push_back(percent(bin('S', s), f.moist_sand[s], moisture_head));
  for (int g = 0; g < v.shown_gravel; ++g)
    for (int s = 0; s < r.sand_bins; ++s)
      out.push_back(percent(bin('S', s), f.sand_in_gravel[g][s], gravel_head));
  for (int s = 0; s < r.sand_bins; ++s)
    for (int g = 0; g < v.shown_gravel; ++g)
      out.push_back(percent(bin('G', g), f.gravel_in_sand[s][g], sand_head));
  for (int w = 0; w < 2; ++w) out.push_back(percent(bin('W', w), f.reclaimed[w], water_head));
  return out;
}

std::vector<GroupHead> band_groups(const ScreenVariant& v) {
  const Variant& r = v.rules;
  int at = 1, moisture = r.gravel_bins + r.sand_bins, grading = 2 * v.shown_gravel * r.sand_bins;
  std::vector<GroupHead> out{{0, 0, 0, "적용"},
                             {0, at, at + moisture - 1, "표면수(%) 입력"},
                             {1, at, at + r.gravel_bins - 1, "골    재"},
                             {1, at + r.gravel_bins, at + moisture - 1, "모  래"},
                             {0, at + moisture, at + moisture + grading - 1, "입도율 입력(%)"}};
  at += moisture;
  per_bin(out, at, 'G', v.shown_gravel, r.sand_bins);
  per_bin(out, at, 'S', r.sand_bins, v.shown_gravel);
  water_heads(out, v, at, "회수수");
  return out;
}

std::vector<GroupHead> invoice_groups(const ScreenVariant& v, int at) {
  const Variant& r = v.rules;
  int moisture = r.sand_bins + v.shown_gravel, grading = 2 * v.shown_gravel * r.sand_bins;
  std::vector<GroupHead> out{{0, at, at + moisture - 1, "표면수(%) 입력"},
                             {0, at + moisture, at + moisture + grading - 1, q(v.list_grading_head)}};
  if (!v.list_sand_head.empty()) {
    out.push_back({1, at, at + r.sand_bins - 1, q(v.list_sand_head)});
    out.push_back({1, at + r.sand_bins, at + moisture - 1, q(v.list_gravel_head)});
  }
  at += moisture;
  per_bin(out, at, 'S', r.sand_bins, v.shown_gravel);
  per_bin(out, at, 'G', v.shown_gravel, r.sand_bins);
  water_heads(out, v, at, "회수%");
  return out;
}

std::vector<forms::Column> invoice_correction_columns(const ScreenVariant& v) {
  const Variant& r = v.rules;
  const CorrectionFields& f = invoice_fields;
  std::vector<forms::Column> out;
  out.reserve(r.sand_bins + v.shown_gravel + 2 * r.sand_bins * v.shown_gravel + 2);
  for (int s = 0; s < r.sand_bins; ++s) out.push_back(percent(bin('S', s), f.moist_sand[s], moisture_head));
  for (int g = 0; g < v.shown_gravel; ++g)
    out.push_back(percent(bin('G', g), f.moist_gravel[g], moisture_head));
  for (int s = 0; s < r.sand_bins; ++s)
    for (int g = 0; g < v.shown_gravel; ++g)
      out.push_back(percent(bin('G', g), f.gravel_in_sand[s][g], sand_head));
  for (int g = 0; g < v.shown_gravel; ++g)
    for (int s = 0; s < r.sand_bins; ++s)
      out.push_back(percent(bin('S', s), f.sand_in_gravel[g][s], gravel_head));
  for (int w = 0; w < 2; ++w) out.push_back(percent(bin('W', w), f.reclaimed[w], water_head));
  return out;
}

}  // namespace weighing
