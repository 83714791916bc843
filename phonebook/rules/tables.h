// The phone book's eight tables: the contacts in the office's working folder and the other seven
// in its subfolder tables\. They share nothing with the shipping tables and live in a workspace
// of their own.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/store/field.h"
#include "platform/store/row.h"
#include "platform/store/schema.h"
#include "platform/store/structural_index.h"

namespace phonebook {
using store::Field;
using text::Decimal;

/// Work areas of the phone book's own workspace.
enum class Area { contacts = 1, settings, callbacks, log, group_names, group1, group2, group3 };

inline Area group_area(int group) { return static_cast<Area>(static_cast<int>(Area::group1) + group - 1); }

namespace zqpphone {
inline constexpr Field<std::string> NAME{"NAME"};
inline constexpr Field<std::string> COMPANY{"COMPANY"};
inline constexpr Field<std::string> TEL{"TEL"};  ///< several numbers may stand here, comma separated
inline constexpr Field<std::string> FAX{"FAX"};
inline constexpr Field<std::string> CELLULAR{"CELLULAR"};
inline constexpr Field<std::string> PAGER{"PAGER"};
inline constexpr Field<int> PAGERVMS{"PAGERVMS"};  ///< 1: the pager has a voice mailbox
inline constexpr Field<std::string> ZIPCODE{"ZIPCODE"};
inline constexpr Field<std::string> ADDRESS{"ADDRESS"};
inline constexpr Field<std::string> COMMENT{"COMMENT"};  ///< a memo, or in some plants a text field
}  // namespace zqpphone

namespace qmxconf {
inline constexpr Field<int> BACK{"BACK"};                    ///< 1 background colour, 2 background picture
inline constexpr Field<std::string> BACKCOLOR{"BACKCOLOR"};  ///< red + 256 green + 65536 blue, decimal
inline constexpr Field<std::string> BACKIMAGE{"BACKIMAGE"};
inline constexpr Field<std::string> LINE1{"LINE1"};  ///< outside-line digit of local calls
inline constexpr Field<std::string> LINE2{"LINE2"};  ///< of long-distance calls
inline constexpr Field<int> TONE{"TONE"};            ///< modem speaker 1 loud .. 4 mute
inline constexpr Field<int> PORTNO{"PORTNO"};        ///< COM1 .. COM5
inline constexpr Field<std::string> DEFWAV{"DEFWAV"};
inline constexpr Field<std::string> STARTWAV{"STARTWAV"};
inline constexpr Field<std::string> ENDWAV{"ENDWAV"};
inline constexpr Field<std::string> PAGEWAV{"PAGEWAV"};
}  // namespace qmxconf

namespace qmxphone {
inline constexpr Field<std::string> PHONE{"PHONE"};  ///< a number a paged person is to call back
}

namespace qmxrec {
inline constexpr Field<std::string> NAME{"NAME"};
inline constexpr Field<std::string> COMPANY{"COMPANY"};
inline constexpr Field<std::string> OTHERTEL{"OTHERTEL"};  ///< the number dialled
inline constexpr Field<std::string> MYTEL{"MYTEL"};        ///< call-back number of a pager call
inline constexpr Field<int> VMS{"VMS"};
inline constexpr Field<text::DateTime> NALJA{"NALJA"};
}  // namespace qmxrec

namespace gr_code {
inline constexpr Field<std::string> NAME{"NAME"};
}

namespace grphone {
inline constexpr Field<std::string> GR_CODE{"GR_CODE"};  ///< the group's title
inline constexpr int buttons = 12;
/// "NAME1" .. "NAME12": the contact name on button `k`.
std::string button_field(int k);
}  // namespace grphone

/// One table of the phone book as an installation lays it down.
struct TableFile {
  std::filesystem::path path;  ///< relative to the working folder
  std::string alias;
  Area area;
  std::vector<store::FieldSpec> fields;
  std::vector<store::TagSpec> tags;
  bool one_record = false;  ///< settings and group tables hold exactly one record
};

const std::vector<TableFile>& table_files();
const TableFile& table_file(Area area);

/// What a fresh settings record holds: colour background white, COM1, speaker in the middle.
void fresh_settings(store::Row& row);

}  // namespace phonebook
