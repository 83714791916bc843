// A compound file (version 3, 512-byte sectors) holding one stream in its root storage, as a
// workbook file is laid out.
//
// The file has no mini stream: a stream shorter than the 4096-byte cutoff is padded with zeros
// to that length, so every stream lives in regular sectors. A workbook stream ends with its own
// EOF record, and readers stop there.
#pragma once

#include <string>
#include <string_view>

namespace xls {

/// The bytes of a compound file whose root holds the stream `name` (ASCII) with `data`.
std::string compound_file(std::string_view name, std::string_view data);

}  // namespace xls
