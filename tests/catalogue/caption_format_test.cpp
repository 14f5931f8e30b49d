/*
 * Checks the texts that show derived numbers to the user: digits grouped in thousands,
 * percentages, deflector reductions and shields. Each caption function is first given plain
 * numbers, with the edge cases of zero, negative and very large values. The last test feeds the
 * captions from the functions of derived_values.h, so that rounding there and wording here are
 * checked together.
 */
#include "catalogue/caption_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "catalogue/derived_values.h"

namespace dravolux {
namespace {

struct ThousandsCase {
  std::int64_t value;
  const char* separator;
  const char* expected;
};

// GoogleTest prints the parameter of a failing case through this operator.
std::ostream& operator<<(std::ostream& out, const ThousandsCase& c) {
  return out << c.value << " with \"" << c.separator << '"';
}

class ThousandsFormat : public testing::TestWithParam<ThousandsCase> {};

TEST_P(ThousandsFormat, GroupsDigitsInThrees) {
  const auto& c = GetParam();
  EXPECT_EQ(thousandsFormat(c.value, c.separator), c.expected) << c.value;
}

// 0 gives an empty text, not "0". The least 64-bit value has no positive counterpart, so its
// digits cannot be had by simply changing the sign.
INSTANTIATE_TEST_SUITE_P(
    Values, ThousandsFormat,
    testing::Values(ThousandsCase{0, ",", ""}, ThousandsCase{7, ",", "7"}, ThousandsCase{999, ",", "999"},
                    ThousandsCase{1000, ",", "1,000"}, ThousandsCase{8400, ",", "8,400"},
                    ThousandsCase{100000, ",", "100,000"}, ThousandsCase{1234567, ",", "1,234,567"},
                    // All digits are shown, however many: a ten-digit number has four groups.
                    ThousandsCase{2147483647, ",", "2,147,483,647"},
                    ThousandsCase{-15, ",", "-15"}, ThousandsCase{-1000, ",", "-1,000"},
                    ThousandsCase{-999999, ",", "-999,999"},
                    ThousandsCase{std::numeric_limits<std::int64_t>::min(), ",",
                                  "-9,223,372,036,854,775,808"},
                    // The system's separator, whatever it is, multi-byte ones included.
                    ThousandsCase{1234567, ".", "1.234.567"},
                    ThousandsCase{8400, "\u202f", "8\u202f400"}, ThousandsCase{8400, "", "8400"}));

// The first number settles the form and the second only the figure: -2 parts at 27 still read
// "0%", while 3 parts at 0 read " 0%" with a blank.
TEST(PercentageCaption, ZeroWithoutBlankOnlyWithoutParts) {
  EXPECT_EQ(percentageCaption(0, 0), "0%");
  EXPECT_EQ(percentageCaption(-2, 27), "0%");
  EXPECT_EQ(percentageCaption(3, 0), " 0%");
  EXPECT_EQ(percentageCaption(3, 27), " 27%");
  EXPECT_EQ(percentageCaption(1, 110), " 110%");  // the factor itself, not the increase
  EXPECT_EQ(percentageCaption(1, 255), " 255%");
}

// The caption shows 100 minus the factor, so 81 reads as 19.
TEST(DeflectorCaption, ShowsTheReduction) {
  EXPECT_EQ(deflectorCaption(0, 0), "0%");
  EXPECT_EQ(deflectorCaption(1, 90), " 10%");
  EXPECT_EQ(deflectorCaption(2, 81), " 19%");
  EXPECT_EQ(deflectorCaption(3, 73), " 27%");
  EXPECT_EQ(deflectorCaption(10, 35), " 65%");
  EXPECT_EQ(deflectorCaption(50, 1), " 99%");
  EXPECT_EQ(deflectorCaption(3, 12), " 88%");
  EXPECT_EQ(deflectorCaption(1, 100), " 0%");
  // A factor that rounds to nothing reads as a full reduction.
  EXPECT_EQ(deflectorCaption(51, 0), " 100%");
}

TEST(ShieldsCaption, NoneForNothingOrLess) {
  EXPECT_EQ(shieldsCaption(0, ","), "(none)");
  EXPECT_EQ(shieldsCaption(-20, ","), "(none)");
  EXPECT_EQ(shieldsCaption(75, ","), "75");
  EXPECT_EQ(shieldsCaption(8400, ","), "8,400");
}

// The labels as a side shows them, from the numbers to the caption.
TEST(Captions, FollowTheDerivedValues) {
  // Three parts of 10 percent stack to 1 - 0.9 x 0.9 x 0.9 = 27.1 percent, shown as 27.
  EXPECT_EQ(percentageCaption(3, stackedPercentage(3, 10)), " 27%");
  EXPECT_EQ(percentageCaption(3, stackedPercentage(3, 0)), " 0%");
  EXPECT_EQ(percentageCaption(1, capacitorFactor(1, 10)), " 110%");
  EXPECT_EQ(deflectorCaption(1, deflectorFactor(1, 0)), " 0%");
  // 0.5 x 0.5 x 0.5 leaves 12.5 percent; the factor becomes 12, and the caption 100 - 12 = 88.
  EXPECT_EQ(deflectorCaption(3, deflectorFactor(3, 50)), " 88%");
  EXPECT_EQ(shieldsCaption(shieldsPerShip({5, 1200}, {0, 0}, 1), ","), "8,400");
  EXPECT_EQ(shieldsCaption(shieldsPerShip({0, 0}, {0, 0}, 1), ","), "(none)");
  EXPECT_EQ(thousandsFormat(armourPerShip(20, {0, 0}, {0, 0}, 0), ","), "20");
  EXPECT_EQ(thousandsFormat(armourPerShip(0, {0, 0}, {0, 0}, 0), ","), "");
  // -5 + 1 x -10 = -15: a negative sum is shown as it is, unlike in the shields caption.
  EXPECT_EQ(thousandsFormat(armourPerShip(-5, {1, -10}, {0, 0}, 0), ","), "-15");
}

}  // namespace
}  // namespace dravolux
