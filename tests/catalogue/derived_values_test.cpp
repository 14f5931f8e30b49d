/*
 * Checks the functions that turn part quantities and catalogue values into a ship's derived
 * values. The three percentage functions share one signature, so a single fixture runs them all
 * through a function pointer held in each case. Shields and armour per ship have a fixture each,
 * because their arguments differ. The tables pin down rounding, caps and clamping at the ends of
 * the integer types, and one test compares stackedPercentage with a separate long double
 * calculation.
 */
#include "catalogue/derived_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace dravolux {
namespace {

// This is 32767, an odd number, which matters for negative bases: a 200 % type has base 1 - 2 =
// -1, which stays -1 at this power, so the cut is 100 + 100 = 200 and the cap makes it 95.
constexpr std::int16_t MaxQuantity16 = std::numeric_limits<std::int16_t>::max();
// Used with quantity 0 to show that the type is ignored, and with large quantities to force an
// overflow: -32768 % gives a base of 1 + 327.68 = 328.68.
constexpr std::int16_t MinPct16 = std::numeric_limits<std::int16_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

// --- Jammers, battle computers, deflectors and capacitors --------------------------------------

using FactorFunction = std::uint8_t (*)(std::int16_t, std::int16_t);

struct FactorCase {
  const char* what;
  // The function under test is part of the data, so a new function with this signature needs new
  // rows but no new fixture.
  FactorFunction compute;
  std::int16_t quantity;
  std::int16_t typePct;
  // An int, wider than the std::uint8_t result, so that a failure prints it as a number.
  int expected;
};

// GoogleTest prints a case through this operator. The quantity and type are included because the
// label alone does not always give them.
std::ostream& operator<<(std::ostream& out, const FactorCase& c) {
  return out << c.what << " (" << c.quantity << " of " << c.typePct << " %)";
}

// The instantiations below give no name function, so their tests are numbered by position, and a
// row put in the middle renumbers those after it. The label in the failure message tells which row
// it was.
class FactorTable : public testing::TestWithParam<FactorCase> {};

TEST_P(FactorTable, GivesTheField) {
  const auto& c = GetParam();
  // Widened to int because a std::uint8_t would be printed as a character. The braces reject a
  // conversion that could lose value.
  EXPECT_EQ(int{c.compute(c.quantity, c.typePct)}, c.expected) << c;
}

// The result is 100 - 100 x (1 - type)^quantity, cut to a whole number and capped at 95. Three of
// 10 % leave 0.9^3 = 0.729, so 27.1 becomes 27; four of 30 % leave 0.2401, so 75.99 becomes 75,
// not 76.
INSTANTIATE_TEST_SUITE_P(
    Stacked, FactorTable,
    testing::Values(
        // Without parts the type is not looked at: any value may be passed for it.
        FactorCase{"no jammers", stackedPercentage, 0, MinPct16, 0},
        FactorCase{"negative quantity", stackedPercentage, -3, 20, 0},
        FactorCase{"0 % type", stackedPercentage, 3, 0, 0},
        FactorCase{"27.1 cut", stackedPercentage, 3, 10, 27},
        // The single-precision quotient makes V = 19.9999988...; four decimals first give 20.
        FactorCase{"one of 20 % not 19", stackedPercentage, 1, 20, 20},
        FactorCase{"two of 20 % not 35", stackedPercentage, 2, 20, 36},
        FactorCase{"43.75 cut not rounded", stackedPercentage, 2, 25, 43},
        FactorCase{"96.875 capped", stackedPercentage, 5, 50, 95},
        FactorCase{"100 % type capped", stackedPercentage, 1, 100, 95},
        FactorCase{"computers 75.99", stackedPercentage, 4, 30, 75},
        FactorCase{"most parts", stackedPercentage, 99, 1, 63}));

// The result is 100 x (1 - type)^quantity, rounded to the nearest whole number with ties to even,
// and the running product is kept to four decimals. For four of 46 %: 0.54 x 0.54 = 0.2916, then
// 0.157464 becomes 0.1575, then 0.08505 is a tie and becomes 0.0850, so 8.5 gives 8. No parts give
// 0, whereas parts of a 0 % type give 100.
INSTANTIATE_TEST_SUITE_P(
    Deflectors, FactorTable,
    testing::Values(FactorCase{"no deflectors", deflectorFactor, 0, MinPct16, 0},
                    FactorCase{"one of 10 %", deflectorFactor, 1, 10, 90},
                    FactorCase{"two of 10 %", deflectorFactor, 2, 10, 81},
                    FactorCase{"72.9 rounded", deflectorFactor, 3, 10, 73},
                    FactorCase{"ten of 10 %", deflectorFactor, 10, 10, 35},
                    FactorCase{"fifty of 10 %", deflectorFactor, 50, 10, 1},
                    FactorCase{"12.5 half to even", deflectorFactor, 3, 50, 12},
                    FactorCase{"0 % type, one", deflectorFactor, 1, 0, 100},
                    FactorCase{"0 % type, many", deflectorFactor, 99, 0, 100},
                    // Products that lie exactly halfway round to the even neighbour.
                    FactorCase{"0.08505 product", deflectorFactor, 4, 46, 8},
                    FactorCase{"16 of 11 %", deflectorFactor, 16, 11, 15},
                    FactorCase{"35 of 10 %", deflectorFactor, 35, 10, 2},
                    FactorCase{"76 of 2 %", deflectorFactor, 76, 2, 21},
                    FactorCase{"rounds to nothing", deflectorFactor, 51, 10, 0},
                    FactorCase{"100 % type", deflectorFactor, 1, 100, 0}));

// Growth in place of reduction: 100 x (1 + type)^quantity, with a cap of 250 for two or more
// parts. Nine of 10 % give 235.8, so 236; ten would give 259 and are held at 250. A single part
// may pass the cap, up to the 255 that fits the std::uint8_t result.
INSTANTIATE_TEST_SUITE_P(
    Capacitors, FactorTable,
    testing::Values(FactorCase{"no capacitors", capacitorFactor, 0, MinPct16, 0},
                    FactorCase{"one of 10 %", capacitorFactor, 1, 10, 110},
                    FactorCase{"nine of 10 %", capacitorFactor, 9, 10, 236},
                    FactorCase{"ten of 10 % capped", capacitorFactor, 10, 10, 250},
                    FactorCase{"99 of 10 % capped", capacitorFactor, 99, 10, 250},
                    FactorCase{"five of 20 %", capacitorFactor, 5, 20, 249},
                    FactorCase{"six of 20 %", capacitorFactor, 6, 20, 250},
                    // 1.1449 x 1.07 rounds to 1.2250 before the last step: 122, not 123.
                    FactorCase{"three of 7 %", capacitorFactor, 3, 7, 122},
                    FactorCase{"one of 150 %", capacitorFactor, 1, 150, 250},
                    FactorCase{"two of 150 % capped", capacitorFactor, 2, 150, 250},
                    FactorCase{"single is never capped", capacitorFactor, 1, 155, 255},
                    FactorCase{"0 % type, one", capacitorFactor, 1, 0, 100},
                    FactorCase{"0 % type, many", capacitorFactor, 99, 0, 100}));

// Catalogue values and quantities beyond the usual limits are clamped into the field, never wrapped.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheLimits, FactorTable,
    testing::Values(FactorCase{"jammer above 100 %", stackedPercentage, 1, 250, 95},
                    FactorCase{"jammer base -1.5, even power", stackedPercentage, 2, 250, 0},
                    FactorCase{"negative jammer", stackedPercentage, 3, -50, 0},
                    FactorCase{"largest jammer", stackedPercentage, 1, 32767, 95},
                    FactorCase{"power overflows", stackedPercentage, MaxQuantity16, MinPct16, 0},
                    FactorCase{"base -1, odd power", stackedPercentage, MaxQuantity16, 200, 95},
                    FactorCase{"negative deflector", deflectorFactor, 2, -50, 100},
                    FactorCase{"deflector factor negative", deflectorFactor, 1, 200, 0},
                    FactorCase{"deflector -1 squared", deflectorFactor, 2, 200, 100},
                    FactorCase{"deflector saturates", deflectorFactor, MaxQuantity16, MinPct16, 100},
                    FactorCase{"deflectors without end", deflectorFactor, MaxQuantity16, 10, 0},
                    FactorCase{"capacitor above 255", capacitorFactor, 1, 200, 255},
                    FactorCase{"largest capacitor", capacitorFactor, 1, 32767, 255},
                    FactorCase{"negative capacitor", capacitorFactor, 1, -150, 0},
                    FactorCase{"capacitor -1 cubed", capacitorFactor, 3, -200, 0},
                    FactorCase{"capacitor swings past the cap", capacitorFactor, 2, MinPct16, 250},
                    FactorCase{"capacitors fade", capacitorFactor, MaxQuantity16, -50, 0}));

// Below 95 no exact value lies just under a whole number, so the rounding to four decimals
// before the cut must give the exact integer part for every whole percentage and quantity.
TEST(StackedPercentage, MatchesTheExactIntegerPartForEveryWholeType) {
  // Covers both ends: 0 % leaves a base of 1 and a cut of 0, while 100 % leaves a base of 0 and a
  // cut of 100, which is capped.
  for (int pct = 0; pct <= 100; ++pct) {
    for (int quantity = 1; quantity <= 99; ++quantity) {
      // One std::pow call without the rounding to four decimals, so the expected value does not
      // come from the steps under test.
      const long double exact =
          100.0L - 100.0L * std::pow((100.0L - pct) / 100.0L, static_cast<long double>(quantity));
      // The tiny offset keeps an exactly whole value (36) from flooring one lower here.
      const long double whole = std::floor(exact + 1e-9L);
      // The cut comes before the cap: five of 50 % give 96.875, then 96, then 95.
      const int expected = whole > 95 ? 95 : static_cast<int>(whole);
      // Fatal, so a fault shows its first mismatch and not thousands of them. The casts lose
      // nothing, as both loop values stay below 101.
      ASSERT_EQ(int{stackedPercentage(static_cast<std::int16_t>(quantity), static_cast<std::int16_t>(pct))},
                expected)
          << quantity << " of " << pct << " %";
    }
  }
}

// --- Shields and armour per ship ----------------------------------------------------------------

struct ShieldsCase {
  const char* what;
  // The braces in the table hold quantity first, then value: {3, 25} is three parts of 25 each.
  PartRow shieldParts;  // ShieldValue of the selected type
  PartRow armourParts;  // ArmourShields of the selected type
  // An int and not a bool, because it has a third state: 1 means regenerating, while 0 and the
  // greyed 2 both count as clear.
  int regenerating;
  std::int32_t expected;
};

std::ostream& operator<<(std::ostream& out, const ShieldsCase& c) { return out << c.what; }

class ShieldsTable : public testing::TestWithParam<ShieldsCase> {};

TEST_P(ShieldsTable, GivesShieldsPerShip) {
  const auto& c = GetParam();
  // The shield row comes first here, but armourPerShip takes the armour row first. Both are
  // PartRow, so swapped arguments would still compile.
  EXPECT_EQ(shieldsPerShip(c.shieldParts, c.armourParts, c.regenerating), c.expected) << c.what;
}

// Each row adds quantity x value, and regenerating raises the result by 1.4, rounded to a whole
// number: 3 x 25 + 2 x 10 = 95, and 95 x 1.4 = 133. Results beyond 32 bits stop at the nearest
// limit; 99 x Max32 does not fit, so the products need a wider type than the result.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShieldsTable,
    testing::Values(ShieldsCase{"three of 25", {3, 25}, {0, 0}, 0, 75},
                    ShieldsCase{"three of 25, regenerating", {3, 25}, {0, 0}, 1, 105},
                    ShieldsCase{"with armour shields", {3, 25}, {2, 10}, 0, 95},
                    ShieldsCase{"with armour shields, regenerating", {3, 25}, {2, 10}, 1, 133},
                    ShieldsCase{"five of 1,200, regenerating", {5, 1200}, {0, 0}, 1, 8400},
                    ShieldsCase{"4.2 rounded", {1, 3}, {0, 0}, 1, 4},
                    ShieldsCase{"2.8 rounded", {1, 2}, {0, 0}, 1, 3},
                    ShieldsCase{"1.4 rounded", {1, 1}, {0, 0}, 1, 1},
                    ShieldsCase{"nothing", {0, 0}, {0, 0}, 0, 0},
                    ShieldsCase{"nothing, regenerating", {0, 0}, {0, 0}, 1, 0},
                    ShieldsCase{"greyed counts as clear", {3, 25}, {2, 10}, 2, 95},
                    // A quantity of 0 means the type was not looked up: its value is ignored.
                    ShieldsCase{"no shield parts", {0, 999'999}, {2, 10}, 0, 20},
                    ShieldsCase{"no armour parts", {3, 25}, {0, 999'999}, 0, 75},
                    ShieldsCase{"negative value", {2, -10}, {0, 0}, 0, -20},
                    ShieldsCase{"negative, regenerating", {1, -3}, {0, 0}, 1, -4},
                    ShieldsCase{"clamped high", {99, Max32}, {99, Max32}, 0, Max32},
                    ShieldsCase{"clamped high, regenerating", {99, Max32}, {99, Max32}, 1, Max32},
                    ShieldsCase{"sum just fits", {1, Max32 - 5}, {1, 5}, 0, Max32},
                    ShieldsCase{"clamped low", {99, Min32}, {1, -1}, 0, Min32}));

struct ArmourCase {
  const char* what;
  // Counted once per ship, with no quantity, and left whole when the ship regenerates.
  std::int16_t hullArmour;
  PartRow armourParts;  // ArmourValue of the selected type
  PartRow shieldParts;  // ShieldArmour of the selected type
  // The same three states as for shields, but here 1 halves what the parts add instead of raising
  // it.
  int regenerating;
  std::int32_t expected;
};

std::ostream& operator<<(std::ostream& out, const ArmourCase& c) { return out << c.what; }

class ArmourTable : public testing::TestWithParam<ArmourCase> {};

TEST_P(ArmourTable, GivesArmourPerShip) {
  const auto& c = GetParam();
  EXPECT_EQ(armourPerShip(c.hullArmour, c.armourParts, c.shieldParts, c.regenerating), c.expected)
      << c.what;
}

// Regenerating halves each row before it is added: 20 + 100 / 2 = 70. The running total is
// rounded, not the half: 21 + 2.5 = 23.5 gives 24, where rounding 2.5 to 2 first would give 23.
// Ties go to the even neighbour below zero too, so -2.5 gives -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArmourTable,
    testing::Values(ArmourCase{"two of 50", 20, {2, 50}, {0, 0}, 0, 120},
                    ArmourCase{"two of 50, regenerating", 20, {2, 50}, {0, 0}, 1, 70},
                    ArmourCase{"armour and shield parts", 20, {1, 5}, {1, 5}, 0, 30},
                    // 22.5 rounds to 22, then 24.5 to 24: each row on its own, not 25.
                    ArmourCase{"rounded row by row", 20, {1, 5}, {1, 5}, 1, 24},
                    ArmourCase{"23.5 rounded", 21, {1, 5}, {0, 0}, 1, 24},
                    ArmourCase{"hull alone", 20, {0, 0}, {0, 0}, 0, 20},
                    ArmourCase{"hull never halved", 21, {0, 0}, {0, 0}, 1, 21},
                    ArmourCase{"greyed counts as clear", 20, {2, 50}, {0, 0}, 2, 120},
                    ArmourCase{"types ignored without parts", 20, {0, 999'999}, {0, 999'999}, 1, 20},
                    ArmourCase{"nothing at all", 0, {0, 0}, {0, 0}, 0, 0},
                    ArmourCase{"negative hull", -5, {1, -10}, {0, 0}, 0, -15},
                    ArmourCase{"negative half", 0, {1, -5}, {0, 0}, 1, -2},
                    ArmourCase{"clamped high", 32767, {99, Max32}, {99, Max32}, 0, Max32},
                    ArmourCase{"clamped high, regenerating", 32767, {99, Max32}, {99, Max32}, 1, Max32},
                    ArmourCase{"clamped low", -32768, {99, Min32}, {0, 0}, 0, Min32}));

}  // namespace
}  // namespace dravolux
