#pragma once
// The arithmetic behind a side's derived values, one function per value, on plain numbers: the
// window reads the quantities, the selected types' catalogue values and the check box, and passes
// them in. Every result is computed wide and clamped into its field, so catalogue values beyond the
// usual limits can neither wrap nor leave the field's range.

#include <cstdint>

namespace dravolux {

// The check box value that counts as ticked; 0 and the greyed 2 do not.
inline constexpr int CheckTicked = 1;

// How many parts of a component a ship carries and the catalogue value of the selected type.
// When the quantity is 0 or less the value is not used, so the caller need not look it up.
struct PartRow {
  std::int16_t quantity = 0;
  std::int32_t value = 0;
};

// Jammers and battle computers: each of `quantity` parts of a `typePct` % type removes its
// percentage of what the others leave. The integer part, at most 95; 0 for a quantity of 0 or less.
std::uint8_t stackedPercentage(std::int16_t quantity, std::int16_t typePct);

// Beam deflectors: the percentage of beam damage that gets through, 0 to 100; 0 also for a
// quantity of 0 or less.
std::uint8_t deflectorFactor(std::int16_t quantity, std::int16_t typePct);

// Energy capacitors: the percentage by which beam damage is multiplied, up to 250 once stacked
// (a single capacitor is not capped), at most 255; 0 for a quantity of 0 or less.
std::uint8_t capacitorFactor(std::int16_t quantity, std::int16_t typePct);

// Shields of one ship: the shield parts' `ShieldValue` and the armour parts' `ArmourShields`,
// the sum times 1.4 when `regeneratingCheck` is ticked.
std::int32_t shieldsPerShip(PartRow shieldParts, PartRow armourParts, int regeneratingCheck);

// Armour of one ship: the hull's armour, the armour parts' `ArmourValue` and the shield parts'
// `ShieldArmour`, those two halved (each rounded on its own) when `regeneratingCheck` is ticked.
std::int32_t armourPerShip(std::int16_t hullArmour, PartRow armourParts, PartRow shieldParts,
                           int regeneratingCheck);

}  // namespace dravolux
