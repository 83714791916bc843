// A small day of loads for the computation: settings, one design, a random sequence.
#pragma once

#include <vector>

#include "weighing/rules/compute.h"
#include "weighing/rules/mdesign.h"
#include "weighing/rules/random_source.h"
#include "weighing/rules/settings.h"

namespace weighing::testing {

/// The same numbers over and over.
class Sequence : public RandomSource {
 public:
  explicit Sequence(std::vector<double> r) : r_(std::move(r)) {}
  double next() override { return r_[i_++ % r_.size()]; }
  std::size_t drawn() const { return i_; }

 private:
  std::vector<double> r_;
  std::size_t i_ = 0;
};

/// Slots held in memory; slot 1 holds design 1001 (plant 1's key) and 1 (plant 2's).
class MemoryDesigns : public Designs {
 public:
  MemoryDesigns();
  const std::vector<store::Row>* slot(char digit) override { return digit == '1' ? &rows_ : nullptr; }
  std::vector<store::Row>& rows() { return rows_; }

 private:
  std::vector<store::Row> rows_;
};

/// Tolerance 0, steps 5 kg (aggregates), 1 kg (cement, water), 0.01 kg (admixtures); one water
/// on W1; bands at 0000 (no corrections) and 1200 (5 % of S1 in G1, 3 % of G1 in S1, S1 5 %
/// wet) closed at 2400; loads of 2, 3 and 4 m³.
RunSettings plain_settings(const Variant& v);

Invoice invoice(store::RecNo n, std::string time, std::string bcode, long long m3_hundredths);

}  // namespace weighing::testing
