#pragma once
// The per-side values of the battle driver that follow from a side's set-up alone, and how a
// side's tactic weighs what a range would cost each side.

#include <array>
#include <cstdint>

#include "battle/battle_setup.h"
#include "catalogue/fixed.h"

namespace dravolux {

// Columns per round the side may move: 0.25 for the first speed and 0.25 more for each further
// one; War Monger adds 0.5 up to 2.5, the Energy Dampener takes 1 away down to 0.5. A fixed hull
// never moves.
Fixed battleSpeed(bool hullFixed, int speedPosition, bool warMonger, bool energyDampener);

// The hull's initiative, what the battle computers add and 1 for War Monger.
std::int16_t sideInitiative(const SideSetup& side);

// The largest range among the side's filled weapon rows (without a fixed hull's extra square),
// 0 when no row is filled.
int sideReach(const SideSetup& side);

// How much a candidate range appeals to the mover, by its tactic's position in the list: 0 keeps
// its own losses smallest, 1 the difference greatest, 2 the ratio greatest (a range at which it
// would lose nothing scores the whole enemy loss), 3 and later the damage dealt greatest.
Fixed tacticScore(int tactic, std::int64_t ownLoss, std::int64_t enemyLoss);

// The board's ranges, 0 to 9, each with a score.
inline constexpr int LastBoardRange = 9;
using RangeScores = std::array<Fixed, LastBoardRange + 1>;

// The range the mover heads for among the candidates 0 up to lastCandidate: the current range
// unless a candidate scores strictly more, then the smallest of those scoring highest.
int preferredRange(const RangeScores& scores, int lastCandidate, int currentRange);

}  // namespace dravolux
