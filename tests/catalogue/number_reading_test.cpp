/*
 * Compares two ways of turning the same text into a 16-bit number: a strict one that gives nothing
 * for text it refuses, and a lenient one that is expected to give a number for every case in the
 * table. Both run on each case, and where the strict one accepts, the two must agree. The parser
 * for plain decimals is tested separately at the end.
 */
#include "catalogue/number_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dravolux {
namespace {

struct ReadingCase {
  std::string text;
  std::optional<std::int16_t> strict;  // nothing: the entry check refuses it
  std::int16_t lenient;
};

class TwoReadings : public testing::TestWithParam<ReadingCase> {};

TEST_P(TwoReadings, AgreeWhereStrictAccepts) {
  const auto& c = GetParam();
  EXPECT_EQ(convertEntryStrict(c.text), c.strict) << '"' << c.text << '"';
  EXPECT_EQ(readLenientQuantity(c.text), c.lenient) << '"' << c.text << '"';
  // This compares the two expected columns, so a contradictory row in the table fails even if both
  // functions return what it says.
  if (c.strict) {
    EXPECT_EQ(*c.strict, c.lenient) << "the two readings disagree on \"" << c.text << '"';
  }
}

// The lenient reading skips blanks even between digits ("1 2" gives 12), stops at the first
// character that cannot continue the number ("1e3" gives 1), gives 0 if no number was found, and
// clamps. 32767.5 rounds to 32768, so the strict reading refuses it and the lenient one gives
// 32767.
INSTANTIATE_TEST_SUITE_P(
    Forms, TwoReadings,
    testing::Values(ReadingCase{"5", 5, 5}, ReadingCase{"05", 5, 5}, ReadingCase{" 7 ", 7, 7},
                    ReadingCase{"2.5", 2, 2}, ReadingCase{"3.5", 4, 4}, ReadingCase{"0.5", 0, 0},
                    ReadingCase{"99.5", 100, 100}, ReadingCase{"-2.5", -2, -2},
                    ReadingCase{"5.", 5, 5}, ReadingCase{".5", 0, 0}, ReadingCase{"-1", -1, -1},
                    ReadingCase{"1 2", std::nullopt, 12}, ReadingCase{"12x", std::nullopt, 12},
                    ReadingCase{"", std::nullopt, 0}, ReadingCase{"-", std::nullopt, 0},
                    ReadingCase{"+5", std::nullopt, 5}, ReadingCase{"1e3", std::nullopt, 1},
                    ReadingCase{"1,000", std::nullopt, 1}, ReadingCase{"abc", std::nullopt, 0},
                    ReadingCase{".", std::nullopt, 0}, ReadingCase{"1.2.3", std::nullopt, 1},
                    ReadingCase{"\t3", std::nullopt, 3}, ReadingCase{"3\n", std::nullopt, 3},
                    ReadingCase{"32767", 32767, 32767}, ReadingCase{"32767.5", std::nullopt, 32767},
                    ReadingCase{"-32768", -32768, -32768}, ReadingCase{"40000", std::nullopt, 32767},
                    ReadingCase{std::string(400, '9'), std::nullopt, 32767},
                    ReadingCase{"9" + std::string(400, '0') + ".5", std::nullopt, 32767},
                    // Too small for a double is 0, not too large.
                    ReadingCase{"0." + std::string(400, '0') + "1", 0, 0},
                    ReadingCase{"-." + std::string(400, '0') + "7", 0, 0},
                    ReadingCase{"00." + std::string(400, '0') + "1x", std::nullopt, 0},
                    // Blanks only around the number, and nothing but a plain decimal.
                    ReadingCase{"- 5", std::nullopt, -5}, ReadingCase{"5 5", std::nullopt, 55},
                    ReadingCase{"\t5", std::nullopt, 5}, ReadingCase{"0x10", std::nullopt, 0},
                    ReadingCase{"&H10", std::nullopt, 0}, ReadingCase{"5,5", std::nullopt, 5}));

TEST(ParseDecimal, AcceptsOnlyPlainNumbers) {
  // The comparison is exact: the text must give the same double as the literal.
  EXPECT_EQ(parseDecimal("-0.4"), -0.4);
  EXPECT_EQ(parseDecimal("12"), 12.0);
  // Blanks are refused here although convertEntryStrict accepts " 7 ", so a caller that allows
  // them has to strip them first.
  EXPECT_FALSE(parseDecimal(" 12"));
  EXPECT_FALSE(parseDecimal("--1"));
  EXPECT_FALSE(parseDecimal(""));
}

}  // namespace
}  // namespace dravolux
