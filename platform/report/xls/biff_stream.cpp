#include "platform/report/xls/biff_stream.h"

#include "platform/report/xls/le.h"
#include "platform/text/failure.h"

namespace xls {

void BiffStream::add(Rec type, std::string_view body) {
  if (body.size() > max_body) throw text::Failure(text::Fault::program, "XLS 레코드가 너무 깁니다");
  put16(bytes_, static_cast<std::uint16_t>(type));
  put16(bytes_, static_cast<std::uint16_t>(body.size()));
  bytes_ += body;
}

void add_bof(BiffStream& s, std::uint16_t kind) {
  std::string b;
  put16(b, 0x0600);  // BIFF8
  put16(b, kind);
  put16(b, 0x0DBB);  // build and year of the format version readers expect with BIFF8
  put16(b, 0x07CC);
  put32(b, 0);     // file history
  put32(b, 0x06);  // lowest version that can read the file
  s.add(Rec::bof, b);
}

}  // namespace xls
