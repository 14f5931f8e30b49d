#include "battle/battle_movement.h"

#include <gtest/gtest.h>

namespace dravolux {
namespace {

Fixed quarter(int quarters) { return Fixed::fromRaw(quarters * 2'500); }

TEST(BattleSpeed, ByPositionWarMongerAndEnergyDampener) {
  // Columns: neither, War Monger, Energy Dampener, both; in quarters of a column.
  const int table[11][4] = {
      {1, 3, 2, 2},  {2, 4, 2, 2},  {3, 5, 2, 2},  {4, 6, 2, 2},   {5, 7, 2, 3},   {6, 8, 2, 4},
      {7, 9, 3, 5},  {8, 10, 4, 6}, {9, 10, 5, 6}, {10, 10, 6, 6}, {11, 10, 7, 6},
  };
  for (int position = 0; position < 11; ++position) {
    SCOPED_TRACE(position);
    EXPECT_EQ(battleSpeed(false, position, false, false), quarter(table[position][0]));
    EXPECT_EQ(battleSpeed(false, position, true, false), quarter(table[position][1]));
    EXPECT_EQ(battleSpeed(false, position, false, true), quarter(table[position][2]));
    EXPECT_EQ(battleSpeed(false, position, true, true), quarter(table[position][3]));
    EXPECT_EQ(battleSpeed(true, position, true, true), Fixed::fromInt(0));
  }
  // Without War Monger there is no upper limit.
  EXPECT_EQ(battleSpeed(false, 11, false, false), Fixed::fromInt(3));
}

TEST(SideInitiative, HullComputersAndWarMonger) {
  SideSetup side;
  side.hullInitiative = 5;
  side.computerQuantity = 3;
  side.computerInitiative = 2;
  side.warMonger = true;
  EXPECT_EQ(sideInitiative(side), 12);
  side.computerQuantity = 0;
  EXPECT_EQ(sideInitiative(side), 6);
  side.hullInitiative = 255;
  side.computerQuantity = 99;
  side.computerInitiative = 255;
  EXPECT_EQ(sideInitiative(side), 25'501);
  // Beyond the entry limits it stops at the 16-bit end instead of wrapping.
  side.computerQuantity = 32'000;
  EXPECT_EQ(sideInitiative(side), 32'767);
}

TEST(SideReach, LargestRangeOfTheFilledRows) {
  SideSetup side;
  EXPECT_EQ(sideReach(side), 0);
  side.rows[2] = {1, 0, "", 0, 0, 4, 0};
  side.rows[5] = {0, 0, "", 0, 0, 7, 0};
  side.rows[6] = {2, 0, "", 0, 0, 3, 0};
  EXPECT_EQ(sideReach(side), 4);
}

TEST(TacticScore, ByPosition) {
  const struct {
    int tactic;
    std::int64_t own, enemy;
    std::int64_t scoreRaw;
  } cases[] = {
      {0, 30, 50, -300'000},
      {1, 30, 50, 200'000},
      {1, 0, 4'000'000'000LL, 40'000'000'000'000LL},  // 64 bits
      {2, 30, 50, 16'667},
      {2, 3, 1, 3'333},
      // Losing nothing scores the whole enemy loss, compared unchanged with the ratios.
      {2, 0, 50, 500'000},
      {3, 30, 50, 500'000},
      {7, 30, 50, 500'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tactic << " " << c.own << " " << c.enemy);
    EXPECT_EQ(tacticScore(c.tactic, c.own, c.enemy).raw(), c.scoreRaw);
  }
}

TEST(PreferredRange, CurrentRangeStaysUnlessBeatenThenTheSmallestOfTheBest) {
  RangeScores scores{};
  for (auto& score : scores) score = Fixed::fromInt(1);
  EXPECT_EQ(preferredRange(scores, 7, 4), 4);
  scores[2] = scores[5] = Fixed::fromInt(3);
  EXPECT_EQ(preferredRange(scores, 7, 4), 2);
  scores[4] = Fixed::fromInt(3);
  EXPECT_EQ(preferredRange(scores, 7, 4), 4);
  // Candidates beyond the reach do not count; ranges 8 and 9 do for a longer reach.
  scores.fill(Fixed::fromInt(0));
  scores[9] = Fixed::fromInt(5);
  EXPECT_EQ(preferredRange(scores, 7, 3), 3);
  EXPECT_EQ(preferredRange(scores, 9, 3), 9);
}

}  // namespace
}  // namespace dravolux
