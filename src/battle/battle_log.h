#pragma once
// The two kinds of battle log entry. Each begins with LogNo and raises it by 1; movement and
// firing entries share the numbering. Numbers are written without grouping or leading blank.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "battle/battle_state.h"

namespace dravolux {

// What one salvo did to the side fired at.
struct SalvoOutcome {
  std::int64_t shieldHits = 0;
  std::int64_t armourHits = 0;
  std::int64_t shipsKilled = 0;
};

// 5) Side "B" fired No.2 Alpha Torpedo at range 3.
//      - Shield Hits: 300,  Armour Hits: 908,  Ships Killed: 4.
void appendFiringEntry(BattleLog& log, int slot, std::string_view weaponName, int range,
                       const SalvoOutcome& outcome);

// 4) Side "B" moved to column 8. Range now 6.
void appendMovementEntry(BattleLog& log, int side, int column, int range);

// The most characters an entry can take, every number at its widest.
std::size_t longestFiringEntry(std::size_t weaponNameLength);
std::size_t longestMovementEntry();

}  // namespace dravolux
