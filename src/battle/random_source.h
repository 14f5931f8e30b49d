#pragma once
// The program's one source of chance. Every draw is uniform in [0, 1).

#include <cstdint>

namespace dravolux {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double Draw() = 0;
};

// splitmix64: a 64-bit state advanced by a fixed odd constant and mixed; the top 53 bits of the
// mix give the draw. Outside checks replay battles with exactly this generator.
class SplitMix64 final : public RandomSource {
 public:
  explicit SplitMix64(std::uint64_t seed = 0) : state_(seed) {}
  void seed(std::uint64_t seed) { state_ = seed; }
  double Draw() override;

 private:
  std::uint64_t state_;
};

// A seed taken from the system clock, for the one seeding at start-up.
std::uint64_t seedFromClock();

}  // namespace dravolux
