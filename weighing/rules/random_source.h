// The uniform random numbers on [0, 1) that a run draws its weights and times from. The run takes
// the source it is handed, so tests give it a fixed sequence.
#pragma once

#include <cstdint>
#include <random>

namespace weighing {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// The next number, 0 ≤ r < 1.
  virtual double next() = 0;
};

/// A seeded generator; the same seed gives the same numbers on every machine.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  /// Seeded from the system's entropy, so that two runs of a day differ.
  static SeededRandom fresh() { return SeededRandom(std::random_device{}()); }
  double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace weighing
