// The settings tables of a plant folder SUPER<h>\SDBF: the print conditions ETC, the tolerances
// and scale steps RAND, the material mapping and time bands PP, and the batch split BATCH. The
// installation prepares them; the tool reads them at every run and never empties them.
#pragma once

#include <string>
#include <vector>

#include "platform/store/field.h"
#include "platform/store/schema.h"
#include "weighing/rules/variant.h"

namespace weighing {

/// ETC: print and label settings, one record (not the program's madbf\etc.dbf).
namespace etc {
using store::Field;
inline constexpr Field<std::string> FDRV_NAME{"fdrv_name"};  ///< label of the first firm's tickets
inline constexpr Field<std::string> SDRV_NAME{"sdrv_name"};  ///< label of the second firm's tickets
inline constexpr Field<std::string> C_YN{"c_yn"};            ///< "N": the record shows no truck numbers
inline constexpr Field<std::string> ADMULT{"admult"};        ///< dilution factor of AD1, as text
inline constexpr Field<std::string> ADMULT1{"admult1"};      ///< dilution factor of AD2
inline constexpr Field<std::string> START_TIME{"stime"};     ///< HHMM of the first invoice recorded
inline constexpr Field<std::string> END_TIME{"etime"};       ///< HHMM of the last invoice recorded
inline constexpr Field<std::string> HABINI{"habini"};        ///< "Y": the day totals start from 0
inline constexpr Field<std::string> DTOT_TIME{"dtot_time"};  ///< HH:MM of the last batch of the last run
inline constexpr Field<int> PG{"pg"};  ///< plant 2: start page, counted, printed nowhere
std::vector<store::FieldSpec> fields(const Variant& variant);
}  // namespace etc

/// RAND (alias RAND1): tolerances, scale steps and numbering, one record. The tolerance and step
/// of each material are named in materials.h.
namespace rand1 {
using store::Field;
inline constexpr Field<int> KAN{"kan"};            ///< lines per page of the record
inline constexpr Field<int> BNO{"bno"};            ///< first batch number of a run
inline constexpr Field<std::string> W1W2{"w1w2"};  ///< plant 1: W1:W2 ratio "60/40"
inline constexpr Field<text::Decimal> tolerance(Material m) {
  return Field<text::Decimal>{names(m).tolerance};
}
inline constexpr Field<text::Decimal> step(Material m) { return Field<text::Decimal>{names(m).step}; }
std::vector<store::FieldSpec> fields(const Variant& variant);
}  // namespace rand1

/// PP: row 1 holds the settings; every row, row 1 included, is a time band (corrections.h).
namespace pp {
using store::Field;
inline constexpr Field<std::string> WQC{"wqc"};    ///< "QC": the design gives W1 and W2; "W1": one water
inline constexpr Field<std::string> W1W2{"w1w2"};  ///< "W1/W2", "W1" or "W2": who absorbs surface water
inline constexpr Field<int> LQ1{"lq1"};            ///< W1:W2 split ratio
inline constexpr Field<int> LQ2{"lq2"};
inline constexpr Field<int> SPC_TIME{"spc_time"};  ///< seconds between batches; 0 means 47
inline constexpr Field<int> S_TIME{"s_time"};      ///< plant 1: shown on the settings form only
inline constexpr Field<std::string> SX{"sx"};      ///< digit of the mix-design slot shown
inline constexpr Field<std::string> TIME{"time"};  ///< HHMM at which the band starts
/// Number of the mix-design field that holds the material's amount per m³.
inline constexpr Field<int> mapping(Material m) { return Field<int>{names(m).mapping}; }
std::vector<store::FieldSpec> fields(const Variant& variant);
}  // namespace pp

/// BATCH: the batch split of each load size, looked up by m³ exactly.
namespace batch {
using store::Field;
inline constexpr Field<text::Decimal> BM3{"bm3"};
inline constexpr int columns = 10;  ///< bno1..bno10; a load takes up to eight batches
inline constexpr int batches_per_load = 8;
inline constexpr Field<text::Decimal> BNO[columns] = {
    Field<text::Decimal>{"bno1"}, Field<text::Decimal>{"bno2"}, Field<text::Decimal>{"bno3"},
    Field<text::Decimal>{"bno4"}, Field<text::Decimal>{"bno5"}, Field<text::Decimal>{"bno6"},
    Field<text::Decimal>{"bno7"}, Field<text::Decimal>{"bno8"}, Field<text::Decimal>{"bno9"},
    Field<text::Decimal>{"bno10"}};
std::vector<store::FieldSpec> fields();
}  // namespace batch

}  // namespace weighing
