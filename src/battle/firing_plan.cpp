/*
 * Ranks weapon slots for firing: one key per slot, independent of range, is worked out first, then
 * each range's plan filters, sorts and compares slots by those keys. Keys and plans go stale if
 * the state's initiative, reach or quantities change.
 */
#include "battle/firing_plan.h"

#include <algorithm>

namespace dravolux {
namespace {

constexpr std::int64_t RangeSpan = 1 << 16;

}  // namespace

FiringKeys firingKeys(const BattleState& state) {
  FiringKeys keys{};
  for (int slot = 0; slot < SlotCount; ++slot) {
    // Initiative 5 plus 3 at reach 2 gives 8 x 65,536 + 32,765 = 557,053; reach 3 gives 557,052
    // and so fires later.
    const std::int64_t order = std::int64_t{state.Initiative[sideOfSlot(slot)]} + state.SlotInit[slot];
    // SlotRange is 16-bit: RangeSpan / 2 - 1 - range lies within 0 to RangeSpan - 1.
    keys[slot] = order * RangeSpan + (RangeSpan / 2 - 1 - state.SlotRange[slot]);
  }
  return keys;
}

FiringPlan planFiring(const BattleState& state, const FiringKeys& keys, int range) {
  FiringPlan plan;
  for (int slot = 0; slot < SlotCount; ++slot)
    if (state.SlotQty[slot] > 0 && state.SlotRange[slot] >= range) plan.orderedSlots[plan.count++] = static_cast<std::int8_t>(slot);
  // Stability keeps equal keys in ascending slot order, the tie rule within a side.
  std::stable_sort(plan.orderedSlots.begin(), plan.orderedSlots.begin() + plan.count,
                   [&](int a, int b) { return keys[a] > keys[b]; });
  for (int i = 0; i < plan.count; ++i) {
    const int slot = plan.orderedSlots[i];
    const int side = sideOfSlot(slot);
    plan.bySide[side][plan.countBySide[side]++] = static_cast<std::int8_t>(slot);
  }
  for (int i = 0; i < plan.countBySide[0]; ++i) {
    const int slotA = plan.bySide[0][i];
    for (int j = 0; j < plan.countBySide[1]; ++j) {
      const int slotB = plan.bySide[1][j];
      // Slot 9 is row 2 of side 1, so its bit is 4.
      const auto rowBit = static_cast<std::uint8_t>(1u << (slotB - RowsPerSide));
      if (keys[slotB] == keys[slotA]) {
        plan.equalRowsB[slotA] |= rowBit;
        plan.drawFree = false;
      }
      if (keys[slotB] > keys[slotA]) plan.greaterRowsB[slotA] |= rowBit;
    }
  }
  return plan;
}

}  // namespace dravolux
