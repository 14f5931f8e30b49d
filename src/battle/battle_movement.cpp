/*
 * Works out a side's speed, initiative and reach, then scores candidate ranges and picks one. The
 * functions keep no state: the caller fills a score table through tacticScore and passes it to
 * preferredRange.
 */
#include "battle/battle_movement.h"

#include <algorithm>

#include "catalogue/rounding.h"

namespace dravolux {

Fixed battleSpeed(bool hullFixed, int speedPosition, bool warMonger, bool energyDampener) {
  if (hullFixed) return Fixed::fromInt(0);
  const Fixed half = Fixed::fromRaw(Fixed::Scale / 2);
  Fixed speed = half + Fixed::fromRaw(Fixed::Scale / 4) * (speedPosition - 1);
  if (warMonger) speed = std::min(speed + half, Fixed::fromRaw(Fixed::Scale * 5 / 2));
  // Taken after the 2.5 cap: position 8 gives 2.25, War Monger 2.75 capped to 2.5, and the
  // dampener leaves 1.5.
  if (energyDampener) speed = std::max(speed - Fixed::fromInt(1), half);
  return speed;
}

std::int16_t sideInitiative(const SideSetup& side) {
  std::int64_t initiative = side.hullInitiative;
  if (side.computerQuantity > 0) initiative += std::int64_t{side.computerQuantity} * side.computerInitiative;
  if (side.warMonger) initiative += 1;
  // Within the entry limits it is at most 25,501; clamped beyond them.
  return narrowClamped<std::int16_t>(initiative);
}

int sideReach(const SideSetup& side) {
  int reach = 0;
  for (const WeaponRowSetup& row : side.rows)
    if (row.quantity > 0 && row.range > reach) reach = row.range;
  return reach;
}

Fixed tacticScore(int tactic, std::int64_t ownLoss, std::int64_t enemyLoss) {
  switch (tactic) {
    case 0:
      return Fixed::fromInt(-ownLoss);
    case 1:
      return Fixed::fromInt(enemyLoss - ownLoss);
    case 2:
      // Kept apart because the ratio below would divide by zero.
      if (ownLoss == 0) return Fixed::fromInt(enemyLoss);
      return Fixed::fromDouble(static_cast<double>(enemyLoss) / static_cast<double>(ownLoss));
    default:
      return Fixed::fromInt(enemyLoss);
  }
}

// currentRange must index the table, as its score is the one to beat. Scores 5, 7, 7, 5 with
// current range 3 give 1.
int preferredRange(const RangeScores& scores, int lastCandidate, int currentRange) {
  int best = currentRange;
  for (int candidate = 0; candidate <= lastCandidate; ++candidate)
    if (scores[candidate] > scores[best]) best = candidate;
  return best;
}

}  // namespace dravolux
