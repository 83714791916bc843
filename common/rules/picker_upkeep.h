// What the pickers keep in order in the master tables: codes that two records share, records
// left without a code, and the flag files that say a station picker is open.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/model/role.h"
#include "platform/host/operator.h"
#include "platform/store/workspace.h"

namespace common {

/// Records seen by `master` whose `code` field holds `code`, deleted ones included when shown.
int count_with_code(const store::Cursor& master, std::string_view code_field, std::string_view code);

/// A customer or site code that another record has too: tells "이미존재", empties the code of
/// `edited` and returns true. A blank code is no duplicate.
bool refuse_duplicate(store::Cursor& master, std::string_view code_field, store::RecNo edited,
                      host::Operator& op);

/// Asks, for the first of the mixes sharing `code` in the current order, whether to delete it,
/// until fewer than two undeleted mixes have the code; then hides deleted records again.
void resolve_mix_duplicates(store::Workspace& ws, store::Cursor& mixes, const std::string& code,
                            host::Operator& op);

/// Marks every record whose code is blank deleted; returns how many.
int delete_blank_codes(store::Table& master, std::string_view code_field);

/// A station picker of customers, sites, mixes or trucks (`flag` names its flag file, "GER.$$$";
/// empty for the others) writes the flag file while it is open, and on closing marks its
/// records without a code deleted and erases the file. Office pickers leave both alone.
void picker_opened(model::Role role, const std::filesystem::path& flag);
void picker_closed(model::Role role, const std::filesystem::path& flag, store::Table& master,
                   std::string_view code_field);

}  // namespace common
