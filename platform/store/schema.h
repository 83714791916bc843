// The fields of a table as its file's header lays them out. Field order and widths always come
// from the file; our code finds fields by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace store {

/// Field types by their letter in the header.
enum class Type : char {
  text = 'C',
  number = 'N',
  floating = 'F',
  date = 'D',
  logical = 'L',
  datetime = 'T',
  memo = 'M',
  object = 'G',
  integer = 'I',
  currency = 'Y',
  binary_double = 'B',
};

struct FieldSpec {
  std::string name;  ///< UTF-8; at most 10 bytes in CP949
  Type type = Type::text;
  int length = 0;  ///< bytes in the record; fixed for D (8), L (1), T (8), M and G (4), I (4), Y (8)
  int decimals = 0;
};

struct FieldDef : FieldSpec {
  int offset = 0;          ///< from the start of the record; byte 0 is the delete mark
  std::uint8_t flags = 0;  ///< header flags byte, kept as found
  std::string name_bytes;  ///< the 11 name bytes of the header, kept as found
};

class Schema {
 public:
  explicit Schema(std::vector<FieldDef> fields, std::string origin = {});
  /// Lays `specs` out in order, as a new file gets them.
  static std::shared_ptr<const Schema> from_specs(const std::vector<FieldSpec>& specs);

  const std::vector<FieldDef>& fields() const { return fields_; }
  int record_length() const { return record_length_; }
  /// Column of the field named `name` (ASCII letters in any case), or -1.
  int find(std::string_view name) const;
  /// As find, but throws Fault::field_missing naming `table`.
  int column(std::string_view name, std::string_view table) const;
  bool has_memo() const;
  /// The file the fields came from, for messages.
  const std::string& origin() const { return origin_; }

 private:
  struct Caseless {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  std::vector<FieldDef> fields_;
  std::unordered_map<std::string, int, Caseless, Caseless> by_name_;
  int record_length_ = 1;
  std::string origin_;
};

}  // namespace store
