#include "catalogue/fixed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "catalogue/rounding.h"

namespace dravolux {
namespace {

struct RoundCase {
  double value;
  std::int64_t expected;
};

class FixedRoundToInteger : public testing::TestWithParam<RoundCase> {};

TEST_P(FixedRoundToInteger, RoundsHalvesToEven) {
  EXPECT_EQ(Fixed::fromDouble(GetParam().value).roundToInteger(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Halves, FixedRoundToInteger,
                         testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                                         RoundCase{8.5, 8}, RoundCase{119.5, 120}, RoundCase{0.5, 0},
                                         RoundCase{99.5, 100}, RoundCase{-3.5, -4},
                                         RoundCase{2.5001, 3}, RoundCase{-0.4999, 0}));

TEST(Fixed, FromDoubleRoundsToFourDecimals) {
  // The floating-point error of a power is removed before the integer part is cut.
  EXPECT_EQ(Fixed::fromDouble(19.9999988).raw(), 200'000);
  EXPECT_EQ(Fixed::fromDouble(35.99999999).floor(), 36);
  EXPECT_EQ(Fixed::fromDouble(27.1).floor(), 27);
  EXPECT_EQ(Fixed::fromDouble(0.12345678).raw(), 1235);
  EXPECT_EQ(Fixed::fromDouble(-0.5).floor(), -1);
}

TEST(Fixed, FromDoubleTakesADecimalHalfAsAHalf) {
  // The double is scaled by 10,000 and then rounded, so a quotient that is a decimal half
  // (1 / 800 = 0.00125) rounds to even although its double lies a trifle above the half.
  EXPECT_EQ(Fixed::fromDouble(1.0 / 800).raw(), 12);
  EXPECT_EQ(Fixed::fromDouble(7.0 / 20'000).raw(), 4);   // 0.00035
  EXPECT_EQ(Fixed::fromDouble(-1.0 / 800).raw(), -12);
  EXPECT_EQ(Fixed::fromDouble(1.0 / 32).raw(), 312);     // 0.03125, a half in binary too
  EXPECT_EQ(Fixed::fromDouble(0.35f).raw(), 3'500);      // single precision: 0.3499999940...
}

TEST(Fixed, ProductsRoundToFourDecimalsWithHalvesToEven) {
  // 0.1575 x 0.54 = 0.08505: an exact half, to the even neighbour.
  EXPECT_EQ((Fixed::fromRaw(1575) * Fixed::fromRaw(5400)).raw(), 850);
  // 1.1449 x 1.07 = 1.225043 -> 1.2250
  EXPECT_EQ((Fixed::fromRaw(11449) * Fixed::fromRaw(10700)).raw(), 12250);
  EXPECT_EQ((Fixed::fromRaw(-1575) * Fixed::fromRaw(5400)).raw(), -850);
  EXPECT_EQ((Fixed::fromRaw(15) * Fixed::fromRaw(5000)).raw(), 8);  // 0.00075 -> 0.0008
}

TEST(Fixed, SumsAndWholeProductsAreExact) {
  EXPECT_EQ((Fixed::fromRaw(1) + Fixed::fromRaw(2)).raw(), 3);
  EXPECT_EQ((Fixed::fromRaw(14'000) * std::int64_t{3}).raw(), 42'000);
  EXPECT_EQ(Fixed::fromInt(-7).raw(), -70'000);
}

TEST(Fixed, SaturatesInsteadOfWrapping) {
  const auto huge = Fixed::fromRaw(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ((huge + Fixed::fromRaw(1)).raw(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ((huge * std::int64_t{-2}).raw(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Fixed::fromDouble(1e300).raw(), std::numeric_limits<std::int64_t>::max());
}

TEST(Rounding, NarrowingChecksAndClamps) {
  EXPECT_EQ(roundToChecked<std::uint8_t>(255.4), std::uint8_t{255});
  EXPECT_FALSE(roundToChecked<std::uint8_t>(255.5));  // 256 after rounding
  EXPECT_EQ(roundToChecked<std::uint8_t>(-0.5), std::uint8_t{0});
  EXPECT_FALSE(roundToChecked<std::uint8_t>(-1));
  EXPECT_FALSE(roundToChecked<std::int16_t>(1e300));
  EXPECT_EQ(roundToClamped<std::int16_t>(40000), 32767);
  EXPECT_EQ(narrowClamped<std::uint8_t>(-3), 0);
  EXPECT_FALSE(narrowChecked<std::int32_t>(std::int64_t{1} << 31));
}

TEST(Rounding, CheckedRoundingKeepsTheWholeRangeOf64Bits) {
  // 2^63 is one past the largest int64; converting it would be undefined.
  constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
  EXPECT_FALSE(roundToChecked<std::int64_t>(0x1p63));
  EXPECT_FALSE(roundToChecked<std::uint64_t>(0x1p64));
  EXPECT_EQ(roundToChecked<std::int64_t>(-0x1p63), lowest);
  EXPECT_EQ(roundToChecked<std::int64_t>(0x1p62 + 0.5), std::int64_t{1} << 62);
  EXPECT_EQ(roundToChecked<std::uint64_t>(0x1p63), std::uint64_t{1} << 63);
  EXPECT_FALSE(roundToChecked<std::int32_t>(2147483647.5));  // 2147483648 after rounding
  EXPECT_EQ(roundToChecked<std::int32_t>(-2147483648.5), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace dravolux
