/*
 * Steps a 64-bit counter and mixes a copy of it into each draw, so equal seeds replay equal draws;
 * the clock can supply a seed.
 */
#include "battle/random_source.h"

#include <chrono>

namespace dravolux {

double SplitMix64::Draw() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

std::uint64_t seedFromClock() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace dravolux
