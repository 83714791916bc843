// The settings table madbf\etc.dbf of each program's own folder: one record of switches and
// names. Only the first record counts. Read by config.h.
#pragma once

#include <string>
#include <vector>

#include "platform/store/field.h"
#include "platform/store/schema.h"

namespace etc {
using store::Field;

inline constexpr Field<std::string> NAME_TEL{"name_tel"};  ///< telephone banner of the office
inline constexpr Field<std::string> EDIT1{"edit1"};
inline constexpr Field<std::string> YEJUNG{"yejung"};  ///< "Y": schedule rows may be added here
inline constexpr Field<std::string> DONG{"dong"};      ///< "Y": the office offers weighing records
inline constexpr Field<std::string> FDRV_NAME{"fdrv_name"};
inline constexpr Field<std::string> SDRV_NAME{"sdrv_name"};
inline constexpr Field<std::string> F_DIR{"f_dir"};
inline constexpr Field<std::string> S_DIR{"s_dir"};
inline constexpr Field<std::string> COM_NAME{"com_name"};  ///< the station PC's name on the network
inline constexpr Field<std::string> SHA_NAME{"sha_name"};  ///< its share
inline constexpr Field<std::string> PRT_INI{"prt_ini"};    ///< "DOS": text tickets to the printer port

std::vector<store::FieldSpec> fields();

}  // namespace etc
