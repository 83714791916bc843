#include "weighing/rules/plant_tables.h"

#include "platform/text/cp949.h"
#include "weighing/rules/corrections.h"
#include "weighing/rules/invoice_tables.h"
#include "weighing/rules/settings.h"
#include "weighing/rules/settings_tables.h"

namespace weighing {
using store::Mode;

void open_plant_tables(store::Workspace& ws, const Places& p, const Variant& v) {
  ws.open(area(Area::etc), p.table(v, "ETC"), "ETC");
  ws.open(area(Area::dayhab), p.table(v, "DAYHAB"), "DAYHAB");
  ws.open(area(Area::monhab), p.table(v, "MONHAB"), "MONHAB");
  ws.open(area(Area::rand), p.table(v, "RAND"), "RAND1");
  ws.open(area(Area::pp), p.table(v, "PP"), "PP");
  ws.open(area(Area::hab), p.table(v, "HAB"), "HAB", Mode::exclusive).table().zap();
  ws.open(area(Area::rev), p.table(v, "REV"), "REV");
  ws.open(area(Area::batch), p.table(v, "BATCH"), "BATCH");
}

store::Table& open_staging(store::Workspace& ws, const Places& p, const Variant& v) {
  store::Table& t = ws.open(area(Area::suppan), p.table(v, "SUPPAN"), "suppan", Mode::exclusive).table();
  t.zap();
  return t;
}

namespace {

std::vector<store::Row> live(const store::Table& t) {
  std::vector<store::Row> rows = t.rows();
  std::erase_if(rows, [](const store::Row& r) { return r.deleted(); });
  return rows;
}

/// Slot digit and band corrections for every invoice; a time in no band keeps the values of
/// the invoice before it, and the first ones start from PP row 1.
void opening_pass(store::Table& day_file, const store::Table& pp, const Variant& v) {
  std::vector<store::Row> bands = live(pp);
  if (bands.empty()) return;
  std::vector<Band> starts;
  starts.reserve(bands.size());
  for (const auto& b : bands) starts.push_back({b.recno(), "", time_value(b[pp::TIME]), {}});
  std::string digit = bands.front()[pp::SX];
  const store::Row* in_force = &bands.front();
  for (const auto& row : live(day_file)) {
    if (auto band = band_of(starts, std::string(row.raw(row.schema().find(invoice::TIME.name)))))
      in_force = &bands[*band];
    day_file.update(row.recno(), [&](store::Row& r) {
      r[song_data::MSX] = digit;
      std::string code = text::fit_bytes(r.raw(r.schema().find(invoice::BCODE.name)), 6);
      if (code.find('-') != std::string::npos && code.starts_with("0"))
        r[invoice::BCODE] = digit + "-" + text::from_cp949(code.substr(2));
      copy_corrections(*in_force, r, v);
    });
  }
}

}  // namespace

store::Table& open_day_invoices(store::Workspace& ws, const Places& p, const Variant& v, text::Date day,
                                bool restage) {
  auto path = p.day_invoices(v, day);
  bool fresh = store::Table::create_from(p.invoice_template(v), path);
  store::Table& t = ws.open(area(Area::song_data), path, "SONG_DATA", Mode::exclusive).table();
  if (fresh || restage) {
    if (!fresh) t.zap();
    for (const auto& r : live(ws.at(area(Area::suppan)).table())) t.append(r);
  }
  const store::Table& pp = ws.at(area(Area::pp)).table();
  if (live(t).empty()) {
    std::vector<store::Row> bands = live(pp);
    std::string digit = bands.empty() ? std::string() : bands.front().get(pp::SX);
    t.append([&](store::Row& r) { r[song_data::MSX] = digit; });
    if (!v.fills_added_row) return t;
  }
  opening_pass(t, pp, v);
  return t;
}

std::string firm_label(const store::Table& etc, bool second) {
  std::vector<store::Row> rows = live(etc);
  if (rows.empty()) return " ";
  return rows.front().get(second ? etc::SDRV_NAME : etc::FDRV_NAME) + " ";
}

}  // namespace weighing
