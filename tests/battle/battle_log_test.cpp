/*
 * Checks the exact text that firing and movement entries add to a battle log, and the numbering
 * both kinds share. An entry is printed with the current LogNo, which then goes up by one, and is
 * appended to the text already there. Firing entries receive a slot from 0 to 13: slots 0 to 6 are
 * rows 1 to 7 of side A, slots 7 to 13 the same rows of side B.
 */
#include "battle/battle_log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace dravolux {
namespace {

TEST(BattleLog, EntriesShareOneNumberingThatGoesOnPast32767) {
  BattleLog log{"", 32'767};
  appendFiringEntry(log, 8, "Alpha Torpedo", 3, {300, 908, 4});
  appendMovementEntry(log, 1, 8, 6);
  appendMovementEntry(log, 0, 1, 0);
  EXPECT_EQ(log.LogText,
            "32767) Side \"B\" fired No.2 Alpha Torpedo at range 3.\r\n"
            "     - Shield Hits: 300,  Armour Hits: 908,  Ships Killed: 4.\r\n"
            "32768) Side \"B\" moved to column 8. Range now 6.\r\n"
            "32769) Side \"A\" moved to column 1. Range now 0.\r\n");
  EXPECT_EQ(log.LogNo, 32'770);
}

TEST(BattleLog, FiringEntryNamesTheRowOfItsSideAndQuotesTheWeaponAsListed) {
  BattleLog log{"before\r\n", 1};
  appendFiringEntry(log, 6, "Ion  Sapper ", 0, {0, 0, 0});
  EXPECT_EQ(log.LogText,
            "before\r\n1) Side \"A\" fired No.7 Ion  Sapper  at range 0.\r\n"
            "     - Shield Hits: 0,  Armour Hits: 0,  Ships Killed: 0.\r\n");
}

// The room a battle takes ahead for its log is measured by these: an entry with every number at
// its widest must fit.
TEST(BattleLog, WidestEntriesFitTheirLongestLength) {
  // The minimum is wider than the maximum because of its minus sign: in 32 bits, -2147483648 takes
  // 11 characters and 2147483647 takes 10.
  constexpr std::int64_t Widest = std::numeric_limits<std::int64_t>::min();
  const std::string name(255, 'x');
  BattleLog log{"", std::numeric_limits<std::int32_t>::min()};
  appendFiringEntry(log, 13, name, std::numeric_limits<int>::min(), {Widest, Widest, Widest});
  EXPECT_LE(log.LogText.size(), longestFiringEntry(name.size()));
  log.LogText.clear();
  appendMovementEntry(log, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
  EXPECT_LE(log.LogText.size(), longestMovementEntry());
}

}  // namespace
}  // namespace dravolux
