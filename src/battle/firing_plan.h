#pragma once
// The firing order of one range, worked out once for a whole battle. A firing pass fires the slot
// of the highest effective initiative, then the shorter reach, then the lower slot; only two slots
// of different sides that tie on both draw, one draw per comparison of the pass's slot scan.
// Without such a tie among the slots that reach a range, the plan's order is the firing order.

#include <array>
#include <bit>
#include <cstdint>

#include "battle/battle_state.h"

namespace dravolux {

// Effective initiative (the side's Initiative plus the slot's SlotInit) and reach in one number
// per slot: the greater fires first.
using FiringKeys = std::array<std::int64_t, SlotCount>;
FiringKeys firingKeys(const BattleState& state);

struct FiringPlan {
  // No comparison at this range can draw.
  bool drawFree = true;
  // The slots that hold weapons and reach the range, best first; and the same, side by side.
  int count = 0;
  std::array<std::int8_t, SlotCount> orderedSlots{};
  std::array<std::array<std::int8_t, RowsPerSide>, SideCount> bySide{};
  std::array<int, SideCount> countBySide{};
  // For each slot of Side "A": the rows of Side "B" (a bit each) whose key equals, or exceeds, it.
  std::array<std::uint8_t, RowsPerSide> equalRowsB{};
  std::array<std::uint8_t, RowsPerSide> greaterRowsB{};
};

FiringPlan planFiring(const BattleState& state, const FiringKeys& keys, int range);

// The firing passes of a plan with ties, taking exactly the draws of the slot scan. Side "A"'s
// slots come first in the scan and never draw against each other, so they leave A's best slot as
// the candidate, and A's slots fire in plan order. Side "B"'s slots then meet it in slot order:
// each B slot of equal key takes one draw, until one wins (it becomes the candidate) or a B slot
// of greater key takes over; from then on only B slots meet, without draws, and B's best wins.
// `draw()` gives the next draw; `fire(slot)` fires a slot and says whether the exchange ends.
template <typename Draw, typename FireSlot>
void runPlannedPasses(const FiringPlan& plan, Draw&& draw, FireSlot&& fire) {
  unsigned unfiredB = 0;
  for (int i = 0; i < plan.countBySide[1]; ++i) unfiredB |= 1u << (plan.bySide[1][i] - RowsPerSide);
  int nextA = 0;
  int nextB = 0;
  while (nextA < plan.countBySide[0] || unfiredB != 0) {
    while (nextB < plan.countBySide[1] && (unfiredB >> (plan.bySide[1][nextB] - RowsPerSide) & 1u) == 0) ++nextB;
    int winner = nextB < plan.countBySide[1] ? plan.bySide[1][nextB] : -1;
    if (nextA < plan.countBySide[0]) {
      const int bestA = plan.bySide[0][nextA];
      const unsigned greater = plan.greaterRowsB[bestA] & unfiredB;
      unsigned equal = plan.equalRowsB[bestA] & unfiredB;
      // Only the equal B slots before the first greater one meet A's candidate.
      if (greater != 0) equal &= (greater & (0u - greater)) - 1;
      if (greater == 0) winner = bestA;
      // Masks rather than branches on the draws, which no branch predictor can guess: a won
      // draw makes its B slot the candidate (unless a greater one follows) and ends the draws.
      const int takesOver = greater == 0 ? 1 : 0;
      while (equal != 0) {
        const int won = draw() >= 0.5 ? 1 : 0;
        const int slot = RowsPerSide + std::countr_zero(equal);
        winner += (slot - winner) * (won & takesOver);
        equal &= (equal - 1) & (static_cast<unsigned>(won) - 1u);
      }
      nextA += winner == bestA ? 1 : 0;
    }
    const unsigned firesB = winner >= RowsPerSide ? 1u : 0u;
    unfiredB &= ~(firesB << ((winner - RowsPerSide) & 31));
    if (fire(winner)) return;
  }
}

}  // namespace dravolux
