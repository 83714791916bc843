// The seventeen weighed materials, in the order in which a batch draws them, with the names of
// their fields in the settings and totals tables.
#pragma once

#include <array>
#include <string_view>

namespace weighing {

enum class Material { G1, G2, G3, G4, G5, S1, S2, S3, C1, C2, C3, W1, W2, AD1, AD2, AD3, AD4 };
inline constexpr int material_count = 17;

struct MaterialNames {
  std::string_view name;       ///< "G1", as the screens and messages show it
  std::string_view tolerance;  ///< RAND: % either side of the target
  std::string_view step;       ///< RAND: scale step in kg
  std::string_view mapping;    ///< PP row 1: number of the mix-design field holding its amount
  std::string_view hab;        ///< HAB: total by mix type
  std::string_view day;        ///< DAYHAB: day total
  std::string_view month;      ///< MONHAB: running total
};

inline constexpr std::array<MaterialNames, material_count> material_names{{
    {"G1", "g1", "eg1", "g1", "g1", "hg1", "mhg1"},
    {"G2", "g2", "eg2", "g2", "g2", "hg2", "mhg2"},
    {"G3", "g3", "eg3", "g3", "g3", "hg3", "mhg3"},
    {"G4", "g4", "eg4", "g4", "g4", "hg4", "mhg4"},
    {"G5", "g5", "eg5", "g5", "g5", "hg5", "mhg5"},
    {"S1", "s1", "es1", "sand", "s1", "hs1", "mhs1"},
    {"S2", "s2", "es2", "sand2", "s2", "hs2", "mhs2"},
    {"S3", "s3", "es3", "sand3", "s3", "hs3", "mhs3"},
    {"C1", "c1", "ec1", "cement", "c1", "hc1", "mhc1"},
    {"C2", "c2", "ec2", "cement2", "c2", "hc2", "mhc2"},
    {"C3", "c3", "ec3", "cement3", "c3", "hc3", "mhc3"},
    {"W1", "w1", "ew1", "water", "w1", "hw1", "mhw1"},
    {"W2", "w2", "ew2", "water2", "w2", "hw2", "mhw2"},
    {"AD1", "ad1", "ead1", "adm", "ad1", "ha1", "mha1"},
    {"AD2", "ad2", "ead2", "adm1", "ad2", "ha2", "mha2"},
    {"AD3", "ad3", "ead3", "adm2", "ad3", "ha3", "mha3"},
    {"AD4", "ad4", "ead4", "adm3", "ad4", "ha4", "mha4"},
}};

inline constexpr int index(Material m) { return static_cast<int>(m); }
inline constexpr const MaterialNames& names(Material m) {
  return material_names[static_cast<std::size_t>(m)];
}

}  // namespace weighing
