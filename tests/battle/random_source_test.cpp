/*
 * Compares the random source with known outputs, then checks its range and its restart from the
 * same seed.
 */
#include "battle/random_source.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace dravolux {
namespace {

TEST(SplitMix64, MatchesTheReferenceSequence) {
  // The first outputs of splitmix64 from seed 0 are 0xE220A8397B1DCDAF and 0x6E789E6AA1B965F4.
  SplitMix64 random(0);
  // The top 53 bits times 2^-53 fit a double exactly, so plain equality is enough here.
  EXPECT_EQ(random.Draw(), static_cast<double>(0xE220A8397B1DCDAFULL >> 11) * 0x1.0p-53);
  EXPECT_EQ(random.Draw(), static_cast<double>(0x6E789E6AA1B965F4ULL >> 11) * 0x1.0p-53);
}

TEST(SplitMix64, SeedingRestartsTheSequenceAndDrawsStayBelowOne) {
  SplitMix64 random(42);
  const double first = random.Draw();
  for (int i = 0; i < 10'000; ++i) {
    const double draw = random.Draw();
    ASSERT_GE(draw, 0.0);
    ASSERT_LT(draw, 1.0);
  }
  random.seed(42);
  EXPECT_EQ(random.Draw(), first);
}

}  // namespace
}  // namespace dravolux
