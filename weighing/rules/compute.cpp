/*
 * Turns a day's invoices into batch lines and load sums. compute_loads builds one Run, whose go()
 * feeds the invoices of the start to end window to load(); load() resolves corrections, design,
 * targets and batch split in that order, and batches() then draws the weights and writes them. The
 * steps share the previous time, the batch number, the band in force and the result. A step that
 * fails sets out_.stop and returns nothing, which ends the loop. One random source serves the
 * whole run in a fixed sequence, so a draw added or dropped shifts those after it.
 */
#include "weighing/rules/compute.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/text/cp949.h"
#include "weighing/rules/design_row.h"
#include "weighing/rules/draw.h"
#include "weighing/rules/grading.h"
#include "weighing/rules/invoice_tables.h"
#include "weighing/rules/numbers.h"
#include "weighing/rules/stops.h"
#include "weighing/rules/water.h"

namespace weighing {
using text::Decimal;
using enum Material;

std::vector<Invoice> invoices_of(const std::vector<store::Row>& rows) {
  std::vector<Invoice> out;
  for (const auto& r : rows) {
    if (r.deleted()) continue;
    auto raw = [&](std::string_view f, std::size_t w) {
      // The fixed widths let seconds_of and design_code cut the text at set positions.
      return text::fit_bytes(r.raw(r.schema().column(f, "")), w);
    };
    out.push_back({r.recno(), raw(invoice::TIME.name, 4), raw(invoice::BCODE.name, 6), r[invoice::LUBE],
                   raw(invoice::CNO.name, 4), read_corrections(r, invoice_fields)});
  }
  // HHMM text of equal width sorts by bytes in clock order, so no conversion is needed.
  std::stable_sort(out.begin(), out.end(),
                   [](const Invoice& a, const Invoice& b) { return a.time < b.time; });
  return out;
}

char slot_digit(std::string_view bcode, const Variant& v) {
  std::string_view t = text::trim(bcode);
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  char d = t.empty() ? ' ' : t.front();
  // Where the variant says so, a mix code starting with 0 is looked up in slot 1.
  return d == '0' && v.zero_slot_is_one ? '1' : d;
}

int design_code(std::string_view bcode, const Variant& v) {
  std::string six = text::fit_bytes(bcode, 6);
  // Reads the last code_chars of the six bytes: with 4, "1-0123" leaves "0123", which is 123. A
  // code_chars above 6 would make substr throw.
  return static_cast<int>(leading_number(std::string_view(six).substr(6 - v.code_chars)).whole());
}

namespace {

int seconds_of(std::string_view hhmm) {
  // "1330" gives 3600 * 13 + 60 * 30 = 48600 seconds.
  return 3600 * static_cast<int>(leading_number(hhmm.substr(0, 2)).whole()) +
         60 * static_cast<int>(leading_number(hhmm.substr(2, 2)).whole());
}

int decimals_of(Material m, const Variant& v) {
  // Relies on the order of the Material values: aggregates, then cement and water from C1, then
  // admixtures from AD1.
  if (m >= AD1) return 2;
  if (m >= C1) return v.cement_water_decimals;
  return 0;
}

// A material that is not drawn takes no random number and needs no valid field mapping.
bool drawn(Material m, const Variant& v) { return v.draws_g5_s3 || (m != G5 && m != S3); }

/// One run over the invoices: the state that carries from load to load.
class Run {
 public:
  Run(const ComputeInput& in, Record& record) : in_(in), s_(in.settings), v_(in.variant), record_(record) {
    previous_ = in.previous_time;
    // Invoices for which band_of finds no band use the first band's values until one matches.
    if (!s_.bands.empty()) in_force_ = s_.bands.front().values;
  }

  // Serves one call per Run, because the result is moved out at the end.
  Computed go() {
    // Start and end are both inclusive and compared as HHMM text. The early end of the loop is
    // right only because the invoices are sorted by time.
    auto it = std::find_if(in_.invoices.begin(), in_.invoices.end(),
                           [&](const Invoice& i) { return i.time >= s_.start; });
    for (; it != in_.invoices.end() && it->time <= s_.end && !out_.stop; ++it) load(*it);
    // Plant 2 moves P to an invoice's start before it may stop there: what carries on is the
    // last batch written.
    out_.previous_time = out_.last_time.value_or(in_.previous_time);
    return std::move(out_);
  }

 private:
  struct Design {
    int code;
    std::string type;
    std::array<double, material_count> per_m3{};
  };

  void stop(store::RecNo place_on, std::string message) { out_.stop = Stop{place_on, std::move(message)}; }

  /// The first invoice, in time order, with the design code: where the operator corrects it.
  store::RecNo first_with_code(int code) const {
    // Callers pass the code of an invoice from this same list, so the search finds that invoice at
    // the latest.
    for (const auto& i : in_.invoices)
      if (design_code(i.bcode, v_) == code) return i.recno;
    return 0;
  }

  // The returned reference points into the invoice or at in_force_, which the next call may
  // overwrite, so it is good for the current load only. An invoice outside all bands keeps the
  // last band matched.
  const Corrections& corrections(const Invoice& inv) {
    if (v_.bands_from_invoice) return inv.own;
    if (auto band = band_of(s_.bands, inv.time)) {
      in_force_ = s_.bands[*band].values;
      band_row_ = s_.bands[*band].row;
    }
    return in_force_;
  }

  const store::Row* find_design(const std::vector<store::Row>& rows, char digit, int code) {
    // A slot is indexed when its digit is first met. try_emplace keeps the first live row of a
    // duplicated code, and the index holds pointers, so the slot's rows must not move during the
    // run.
    auto [it, fresh] = index_.try_emplace(digit);
    if (fresh)
      for (const auto& r : rows)
        if (!r.deleted()) it->second.try_emplace(leading_design_code(r), &r);
    auto found = it->second.find(code);
    return found == it->second.end() ? nullptr : found->second;
  }

  std::optional<Design> design_of(const Invoice& inv, char digit, int code);
  std::optional<std::array<double, material_count>> targets_of(const Invoice& inv, const Design& d,
                                                               const Corrections& c);
  const BatchSplit* split_of(const Invoice& inv) const;
  void load(const Invoice& inv);
  void batches(const Invoice& inv, const Design& d, const std::array<double, material_count>& target,
               const BatchSplit& split, double start);

  const ComputeInput& in_;
  const RunSettings& s_;
  const Variant& v_;
  Record& record_;
  Computed out_;
  // Seconds of the day; a load whose start falls before this is pushed behind it.
  double previous_ = 0;
  int batch_no_ = 1;
  Corrections in_force_{};
  // Row of the last band matched, 0 until then; the zero pivot message uses it.
  store::RecNo band_row_ = 0;
  std::map<char, std::unordered_map<long long, const store::Row*>> index_;
};

std::optional<Run::Design> Run::design_of(const Invoice& inv, char digit, int code) {
  // A character that is not a digit is reported as a missing slot without asking for one.
  const std::vector<store::Row>* rows =
      std::isdigit(static_cast<unsigned char>(digit)) ? in_.designs.slot(digit) : nullptr;
  if (!rows) return stop(inv.recno, stops::missing_slot(inv, digit)), std::nullopt;
  const store::Row* row = find_design(*rows, digit, code);
  // A missing design is placed on the first invoice with that code, while slot and mapping errors
  // are placed on the current one.
  if (!row) return stop(first_with_code(code), stops::missing_design(digit, code)), std::nullopt;
  Design d{code, type_text(*row, v_), {}};
  int fields = static_cast<int>(row->schema().fields().size());
  for (int i = 0; i < material_count; ++i) {
    auto m = static_cast<Material>(i);
    if (!drawn(m, v_)) continue;
    // Mapping entries are field numbers counted from 1, so 0 and anything beyond the row's fields
    // end the run.
    int k = s_.mapping[static_cast<std::size_t>(i)];
    if (k < 1 || k > fields) return stop(inv.recno, stops::bad_mapping(inv, m, k, fields)), std::nullopt;
    d.per_m3[static_cast<std::size_t>(i)] = number_at(*row, k).to_double();
  }
  return d;
}

std::optional<std::array<double, material_count>> Run::targets_of(const Invoice& inv, const Design& d,
                                                                  const Corrections& c) {
  auto amount = [&](Material m) { return d.per_m3[static_cast<std::size_t>(index(m))]; };
  SixBins design{amount(G1), amount(G2), amount(G3), amount(G4), amount(S1), amount(S2)};
  // Comes before the water targets, which need the surface water found here.
  std::optional<AggregateTargets> aggregates = aggregate_targets(design, c, in_.wet && v_.wet_method);
  if (!aggregates) return stop(inv.recno, stops::zero_pivot(inv, v_, band_row_)), std::nullopt;

  // The share of a diluted admixture that is not the admixture itself: 3 kg at dilution 2 is
  // weighed as 6 kg, and the other 3 kg go into the water calculation.
  double dw1 = amount(AD1) * (s_.dilution1 - 1), dw2 = amount(AD2) * (s_.dilution2 - 1);
  WaterTargets water = water_targets({.w1_design = amount(W1),
                                      .w2_design = amount(W2),
                                      .source = s_.source,
                                      .mode = s_.mode,
                                      .r1 = static_cast<double>(s_.r1),
                                      .r2 = static_cast<double>(s_.r2),
                                      .surface = aggregates->surface_water,
                                      .dilution1 = dw1,
                                      .dilution2 = dw2,
                                      .reclaimed1 = c.reclaimed[0].to_double(),
                                      .reclaimed2 = c.reclaimed[1].to_double()},
                                     v_);
  if (water.fault != WaterFault::none)
    return stop(inv.recno, stops::water(inv, water.fault, s_, v_, d.code)), std::nullopt;

  // Starting from the design amounts leaves the materials not overwritten below, such as cement,
  // unchanged.
  std::array<double, material_count> t = d.per_m3;
  const Material aggregates_in_order[] = {G1, G2, G3, G4, S1, S2};
  for (int j = 0; j < 6; ++j)
    t[static_cast<std::size_t>(index(aggregates_in_order[j]))] =
        aggregates->target[static_cast<std::size_t>(j)];
  // The solved mix covers six bins, so these two weigh 0. Variants that draw them still spend a
  // random number on each.
  t[static_cast<std::size_t>(index(G5))] = t[static_cast<std::size_t>(index(S3))] = 0;
  t[static_cast<std::size_t>(index(W1))] = water.w1;
  t[static_cast<std::size_t>(index(W2))] = water.w2;
  t[static_cast<std::size_t>(index(AD1))] = amount(AD1) * s_.dilution1;
  t[static_cast<std::size_t>(index(AD2))] = amount(AD2) * s_.dilution2;
  for (int i = 0; i < material_count; ++i) {
    auto m = static_cast<Material>(i);
    // draw_weight takes a remainder by the step, so a zero step is allowed only where the target
    // is 0 and the step goes unused.
    if (drawn(m, v_) && t[static_cast<std::size_t>(i)] != 0 && s_.step[static_cast<std::size_t>(i)].is_zero())
      return stop(inv.recno, stops::zero_step(inv, m)), std::nullopt;
  }
  return t;
}

const BatchSplit* Run::split_of(const Invoice& inv) const {
  // The load's m³ must equal a split row exactly; the first match wins and nothing in between is
  // interpolated.
  for (const auto& split : s_.splits)
    if (split.m3 == inv.m3) return &split;
  return nullptr;
}

void Run::load(const Invoice& inv) {
  char digit = slot_digit(inv.bcode, v_);
  int code = design_code(inv.bcode, v_);
  double start = seconds_of(inv.time);
  if (v_.random_start_minute) start += in_.random.next() * 60;
  // With the previous time at 36100, an invoice at "1000" (36000) and an interval of 60, the load
  // starts at 36160. An equal time is not pushed.
  if (previous_ > start) start = previous_ + s_.interval;
  if (v_.start_carries) previous_ = start;
  if (time_value(inv.time) == 0 || inv.m3.is_zero()) return stop(inv.recno, {});
  // Numbers run on across loads; first_batch only raises the counter when it lags behind.
  batch_no_ = std::max(batch_no_, s_.first_batch);

  const Corrections& c = corrections(inv);
  std::optional<Design> d = design_of(inv, digit, code);
  if (!d) return;
  auto target = targets_of(inv, *d, c);
  if (!target) return;
  const BatchSplit* split = split_of(inv);
  if (!split) return stop(first_with_code(code), stops::missing_split(inv.m3));
  // Opened only after the checks have passed, so a load that stops the run leaves nothing in the
  // record.
  record_.begin_load(c);
  batches(inv, *d, *target, *split, start);
  record_.end_load();
}

void Run::batches(const Invoice& inv, const Design& d, const std::array<double, material_count>& target,
                  const BatchSplit& split, double start) {
  LoadDone& done = out_.loads.emplace_back(LoadDone{d.code, d.type, {}, split.batches});
  for (std::size_t k = 0; k < split.batches.size(); ++k) {
    BatchLine line{.number = batch_no_++, .design_code = d.code, .truck = inv.truck, .type = d.type};
    line.batch.m3 = split.batches[k];
    double m3 = split.batches[k].to_double();
    // Material order is also the order of the random draws: one for each drawn material, even with
    // a zero target, then one for the time below.
    for (int i = 0; i < material_count; ++i) {
      auto m = static_cast<Material>(i);
      if (!drawn(m, v_)) continue;
      auto at = static_cast<std::size_t>(i);
      line.batch.weight[at] =
          draw_weight({target[at], m3, s_.tolerance[at], s_.step[at], decimals_of(m, v_)}, in_.random.next());
    }
    double r = in_.random.next() * v_.jitter_seconds;
    // Counted from the load's start and not from the batch before, so jitter does not add up.
    // Start 36000, interval 60, k = 2 and r = 7.9 give 36127.9, or 36127 in whole seconds.
    double t = start + s_.interval * static_cast<double>(k) + (v_.whole_second_jitter ? std::trunc(r) : r);
    if (!v_.whole_second_jitter && std::round(t - 60 * std::trunc(t / 60)) == 60) t += 60;
    // After the last batch this holds the time that the next load must not start before.
    previous_ = t;
    out_.last_time = t;
    line.time = t;
    record_.batch(line);
    done.sums += line.batch;
  }
}

}  // namespace

Computed compute_loads(const ComputeInput& in, Record& record) { return Run(in, record).go(); }

}  // namespace weighing
