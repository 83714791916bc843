// The invented masters of the sample plant.
#include <fmt/format.h>

#include <set>

#include "common/model/baehap.h"
#include "common/model/carno.h"
#include "common/model/ger.h"
#include "common/model/goljae.h"
#include "common/model/hyun.h"
#include "common/model/siment.h"
#include "tools/mkplant/random.h"
#include "tools/mkplant/sample.h"

namespace mkplant {
namespace {

// The four strings of an entry are the code, name, telephone and remark that customer_rows copies
// out by name, so a new entry has to keep this order.
std::vector<Coded> customers() {
  return {
      {"100001", "(주)한결건설", "031-555-0101", ""},
      {"100002", "푸른들종합건설(주)", "031-555-0102", "월말 정산"},
      {"100003", "새터산업개발", "031-555-0103", ""},
      {"100004", "(주)다온이앤씨 가람지점", "031-555-0104", "현금"},
      {"100005", "늘봄주택건설", "031-555-0105", ""},
      {"100006", "(주)바른토건", "031-555-0106", ""},
      {"100007", "온누리건업(주)", "031-555-0107", "담당 오세진 과장"},
      {"100008", "해든하우징", "031-555-0108", ""},
      {"200001", "가람시청 도로관리과", "031-555-0201", "관급 조달"},
      {"200002", "누리군청 건설교통과", "033-555-0202", "관급 조달"},
      {"200003", "한솔교육지원청 시설과", "031-555-0203", "관급"},
      {"300001", "(주)미르레미콘", "031-555-0301", "협력 공장"},
      {"300002", "솔빛콘크리트", "031-555-0302", "협력 공장"},
  };
}

// Site codes are text rather than numbers, so "0001" keeps its leading zeros on the way into the
// rows.
std::vector<Coded> sites() {
  return {
      {"0001", "가람시 중앙동 근린생활시설 신축", "010-5550-0001", ""},
      {"0002", "가람시 새빛동 공동주택 2단지", "010-5550-0002", "타설 07시"},
      {"0003", "누리군 하늘면 배수로 정비공사", "010-5550-0003", ""},
      {"0004", "한솔초등학교 체육관 증축", "010-5550-0004", "학생 등교 시간 피함"},
      {"0005", "가람천 보도교 설치공사", "010-5550-0005", ""},
      {"0006", "들꽃마을 단독주택 신축", "010-5550-0006", ""},
      {"0007", "새터물류센터 바닥 타설", "010-5550-0007", "야간 타설"},
      {"0008", "누리군 농로 포장공사 3공구", "010-5550-0008", ""},
      {"0009", "가람역 환승주차장 신축", "010-5550-0009", ""},
      {"0010", "온누리빌딩 지하주차장", "010-5550-0010", "펌프카 대기"},
      {"0011", "해든마을 전원주택 4동", "010-5550-0011", ""},
      {"0012", "가람시 서부도로 확장공사", "010-5550-0012", "관급"},
      {"0013", "미르레미콘 자사 출하분", "", "협력"},
      {"0014", "솔빛콘크리트 대납분", "", "협력"},
  };
}

// The inner braces fill the parts that mix_rows later reads by name, so the position of a string
// decides which column it lands in. The last two entries have a ratio such as "1:3" where the
// others have a number, which is why that part has to stay text.
std::vector<SampleMix> mixes() {
  return {
      {"1-001", {"25", "180", "08", "보통", "AE감수제"}},
      {"1-002", {"25", "210", "12", "보통", "AE감수제"}},
      {"1-003", {"25", "240", "15", "보통", "AE감수제"}},
      {"1-004", {"25", "270", "15", "보통", "고성능감수제"}},
      {"1-005", {"25", "300", "18", "고강도", "고성능감수제"}},
      {"2-001", {"25", "240", "12", "포장", "AE제"}},
      {"2-002", {"19", "210", "15", "보통", "AE감수제"}},
      {"3-001", {"", "1:3", "", "몰탈", ""}},
      {"3-002", {"", "1:4", "", "몰탈", ""}},
  };
}

/// Forty trucks with four-digit numbers and invented drivers.
std::vector<Coded> trucks() {
  // Twenty family names and twenty given names make 400 full names, well above the forty that the
  // loop below needs without a repeat. With fewer than forty combinations the loop would not end.
  static const std::vector<std::string> family{"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임",
                                               "한", "오", "서", "신", "권", "황", "안", "송", "류", "홍"};
  static const std::vector<std::string> given{"민수", "영호", "정훈", "성진", "동욱", "재현", "상철",
                                              "기태", "현우", "태식", "준영", "병철", "광수", "용석",
                                              "종민", "석진", "대호", "창민", "경수", "호진"};
  // The generator starts from a constant, not from the clock. Each draw moves it on, so adding or
  // dropping a draw in the loop also changes the trucks that come after.
  Random r(4009);
  std::vector<Coded> out;
  // Numbers and names share one set. They cannot clash, because the numbers are all digits and the
  // names have none.
  std::set<std::string> used;
  // Counts the trucks accepted, not the attempts, so a rejected draw costs another turn and the
  // result still has forty.
  while (out.size() < 40) {
    std::string cno = fmt::format("{:04}", r.between(1000, 9899));
    std::string name = r.pick(family) + r.pick(given);
    // A repeated number ends the test before the name is looked at, so that name stays free. A
    // repeated name is found after the number went into the set, so that number is used up
    // although no truck has it.
    if (!used.insert(cno).second || !used.insert(name).second) continue;
    out.push_back({cno, name, "", ""});
  }
  return out;
}

std::shared_ptr<const store::Schema> schema_of(const std::vector<store::FieldSpec>& fields) {
  return store::Schema::from_specs(fields);
}

}  // namespace

// The lists are given by position: customers, sites, trucks, aggregates, cements, mixes.
// Aggregates and cements have the same form, so swapping them would still compile and put gravel
// into the cement rows.
Masters sample_masters() {
  return {customers(),
          sites(),
          trucks(),
          {{"1", "25mm 쇄석", "", ""}, {"2", "19mm 쇄석", "", ""}, {"3", "25mm 강자갈", "", ""}},
          {{"1", "보통 포틀랜드", "", ""}, {"2", "고로슬래그", "", ""}, {"3", "조강 포틀랜드", "", ""}},
          mixes()};
}

std::vector<store::Row> customer_rows(const Masters& m) {
  auto s = schema_of(ger::fields());
  std::vector<store::Row> rows;
  for (const auto& c : m.customers) {
    // The reference is good only until the next emplace_back, which may move the rows, so it is
    // taken afresh on each turn. The row builders below work the same way.
    store::Row& r = rows.emplace_back(s);
    r[ger::GCODE] = c.code;
    r[ger::GERAE] = c.name;
    r[ger::TEL] = c.tel;
    r[ger::REMK] = c.remark;
  }
  return rows;
}

std::vector<store::Row> site_rows(const Masters& m) {
  auto s = schema_of(hyun::fields());
  std::vector<store::Row> rows;
  for (const auto& c : m.sites) {
    store::Row& r = rows.emplace_back(s);
    r[hyun::HCODE] = c.code;
    r[hyun::HYUNJANG] = c.name;
    r[hyun::TEL] = c.tel;
    r[hyun::REMK] = c.remark;
  }
  return rows;
}

std::vector<store::Row> mix_rows(const Masters& m) {
  auto s = schema_of(baehap::fields());
  std::vector<store::Row> rows;
  for (const auto& mix : m.mixes) {
    store::Row& r = rows.emplace_back(s);
    // The type and the honhwa text are not written out in the sample list but derived from the
    // parts, so a changed part carries through to both columns.
    model::Designation d = model::designation(mix.parts, model::Derivation::picked);
    r[baehap::BCODE] = mix.code;
    r[baehap::BGMAX] = mix.parts.size;
    r[baehap::BHCGD] = mix.parts.strength;
    r[baehap::BSLMP] = mix.parts.slump;
    r[baehap::HONH] = mix.parts.honh;
    r[baehap::REMK] = mix.parts.remk;
    r[baehap::TYPE] = d.type;
    // The derivation may yield no honhwa; the column then gets empty text.
    r[baehap::HONHWA] = d.honhwa.value_or("");
  }
  return rows;
}

std::vector<store::Row> truck_rows(const Masters& m) {
  auto s = schema_of(carno::fields());
  std::vector<store::Row> rows;
  for (const auto& t : m.trucks) {
    // Only the number and the name are copied. The telephone and remark of a truck entry do not
    // reach the row.
    store::Row& r = rows.emplace_back(s);
    r[carno::CNO] = t.code;
    r[carno::NAME] = t.name;
  }
  return rows;
}

std::vector<store::Row> aggregate_rows(const Masters& m) {
  auto s = schema_of(goljae::fields());
  std::vector<store::Row> rows;
  for (const auto& k : m.aggregates) {
    store::Row& r = rows.emplace_back(s);
    r[goljae::GNO] = k.code;
    r[goljae::GOL] = k.name;
  }
  return rows;
}

std::vector<store::Row> cement_rows(const Masters& m) {
  auto s = schema_of(siment::fields());
  std::vector<store::Row> rows;
  for (const auto& k : m.cements) {
    store::Row& r = rows.emplace_back(s);
    r[siment::SNO] = k.code;
    r[siment::SIMENT] = k.name;
  }
  return rows;
}

}  // namespace mkplant
