// The per-batch computation of a day's loads, as plain functions of their inputs: the settings,
// the invoices in time order, the mix designs and a random source. It writes the batch lines
// and load separators into the record and returns every load's sums; it changes no table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/store/row.h"
#include "weighing/rules/corrections.h"
#include "weighing/rules/random_source.h"
#include "weighing/rules/record.h"
#include "weighing/rules/settings.h"
#include "weighing/rules/sums.h"

namespace weighing {

/// One row of the day invoice file.
struct Invoice {
  store::RecNo recno = 0;
  std::string time;   ///< HHMM, four bytes as stored
  std::string bcode;  ///< six bytes as stored
  text::Decimal m3;
  std::string truck;  ///< four bytes as stored
  Corrections own;    ///< the invoice's copy of its band's corrections
};

/// The live rows of a day invoice file in time order, ties in stored order.
std::vector<Invoice> invoices_of(const std::vector<store::Row>& rows);

/// The mix-design slots.
class Designs {
 public:
  virtual ~Designs() = default;
  /// The rows of slot `digit` ('1'..'9'); nothing when the slot has no file.
  virtual const std::vector<store::Row>* slot(char digit) = 0;
};

/// Why a run ended before its last invoice. The invoice list goes to `place_on`.
struct Stop {
  store::RecNo place_on = 0;
  std::string message;  ///< empty: the run stops without a word (an invoice with no time or m³)
};

struct LoadDone {
  int design_code = 0;
  std::string type;
  Sums sums;                           ///< over its batches
  std::vector<text::Decimal> batches;  ///< its batch list, for REV
};

struct Computed {
  std::vector<LoadDone> loads;
  std::optional<Stop> stop;
  std::optional<double> last_time;  ///< of the last batch written
  double previous_time = 0;         ///< the time the next run carries on from (DAYHAB's tt5)
};

struct ComputeInput {
  const Variant& variant;
  const RunSettings& settings;
  const std::vector<Invoice>& invoices;  ///< in time order
  Designs& designs;
  RandomSource& random;
  bool wet = false;          ///< the invoice list's wet method (where the variant has it)
  double previous_time = 0;  ///< last batch time of the run before, seconds
};

Computed compute_loads(const ComputeInput& in, Record& record);

/// Slot digit and design code of a mix code, as the computation reads them.
char slot_digit(std::string_view bcode, const Variant& v);
int design_code(std::string_view bcode, const Variant& v);

}  // namespace weighing
