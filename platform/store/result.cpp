/*
 * Keeps query rows in memory under one shared schema and writes them out as a DBF table. Every way
 * of adding a row numbers it by its place, and reorder() numbers the rows afresh, so record number
 * n is element n - 1. save() copies the row bytes unchanged behind a newly built header.
 */
#include "platform/store/result.h"

#include "platform/store/dbf_header.h"
#include "platform/store/save.h"
#include "platform/text/failure.h"

namespace store {

Result::Result(const std::vector<FieldSpec>& fields, std::string name)
    : schema_(std::make_shared<const Schema>(std::vector<FieldDef>(Schema::from_specs(fields)->fields()),
                                             std::move(name))) {}

Result::Result(std::shared_ptr<const Schema> schema) : schema_(std::move(schema)) {}

// The reference lasts only until the next add(), which may move the rows to new storage.
Row& Result::add() {
  rows_.emplace_back(schema_, std::string{}, static_cast<RecNo>(rows_.size() + 1));
  return rows_.back();
}

Row& Result::add(std::string bytes) {
  rows_.emplace_back(schema_, std::move(bytes), static_cast<RecNo>(rows_.size() + 1));
  return rows_.back();
}

Row& Result::add(const Row& row) {
  // Compares the schema objects, not their contents: an equal schema built separately takes the
  // field-by-field path below, where fields without a namesake are skipped.
  if (row.schema_ptr() == schema_) {
    rows_.emplace_back(schema_, row.bytes(), static_cast<RecNo>(rows_.size() + 1));
    return rows_.back();
  }
  Row& mine = add();
  for (std::size_t c = 0; c < row.schema().fields().size(); ++c) {
    int to = schema_->find(row.schema().fields()[c].name);
    if (to >= 0) mine.set_value(to, row.value(static_cast<int>(c)));
  }
  return mine;
}

// With an order of 3, 1, 2 the old third row comes first and becomes record 1. The order is used
// up by this, since its numbers refer to the places before the call. Rows it does not list are
// dropped.
void Result::reorder(const Order& order) {
  std::vector<Row> sorted;
  sorted.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    sorted.emplace_back(schema_, rows_[order.recno(i) - 1].bytes(), static_cast<RecNo>(i + 1));
  rows_ = std::move(sorted);
}

void Result::save(const std::filesystem::path& path, bool durable) const {
  std::vector<FieldSpec> specs(schema_->fields().begin(), schema_->fields().end());
  DbfHeader h = DbfHeader::build(specs, path.string());
  // The bytes are written as they stand, so a header describing another record length would
  // misplace every row after the first.
  if (h.schema->record_length() != schema_->record_length())
    throw text::Failure(text::Fault::program, "결과 테이블의 구조가 맞지 않습니다: " + path.string());
  // Written in pieces through one small buffer: a large result is not copied whole once more.
  constexpr std::size_t piece = 1 << 16;
  BuiltFile built(path);
  std::string bytes = h.with_count(static_cast<std::uint32_t>(rows_.size()));
  // A piece is 65536 bytes. Before a row is added the buffer holds less than that, so one more row
  // and the end mark fit without growing it, given a header smaller than a piece.
  bytes.reserve(piece + schema_->record_length() + 1);
  for (const auto& r : rows_) {
    if (!r.pending_memos().empty())
      throw text::Failure(text::Fault::program, "결과 테이블에는 메모를 쓸 수 없습니다: " + path.string());
    bytes += r.bytes();
    if (bytes.size() >= piece) {
      built.append(bytes);
      bytes.clear();
    }
  }
  bytes += '\x1A';
  built.append(bytes);
  // Until this call the target is untouched; an exception above lets the BuiltFile destructor
  // remove the partial file.
  built.finish(durable);
}

}  // namespace store
