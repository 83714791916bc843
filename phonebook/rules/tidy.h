// The call log's tidy-up: the records marked deleted removed for good.
#pragma once

#include <filesystem>
#include <functional>

#include "phonebook/rules/book.h"

namespace phonebook {

/// Opens the log for exclusive use, packs it and opens it shared again, in stored order. When its
/// file is not there, `choose` is asked for another (an empty path gives up, leaving the log open as it was).
void tidy_log(Book& book, const std::function<std::filesystem::path()>& choose);

}  // namespace phonebook
