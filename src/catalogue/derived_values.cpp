#include "catalogue/derived_values.h"

#include <algorithm>
#include <cmath>

#include "catalogue/fixed.h"
#include "catalogue/rounding.h"

namespace dravolux {
namespace {

constexpr std::int64_t MaxStackedPercentage = 95;
constexpr std::int64_t MaxDeflectorFactor = 100;
constexpr std::int64_t MaxCapacitorFactor = 255;
constexpr Fixed CapacitorCap = Fixed::fromRaw(25'000);          // 2.5
constexpr Fixed RegeneratingShields = Fixed::fromRaw(14'000);  // 1.4
constexpr Fixed RegeneratingArmour = Fixed::fromRaw(5'000);    // 0.5

std::uint8_t clampedField(std::int64_t value, std::int64_t highest) {
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, highest));
}

// (100 + offset) / 100, divided in single precision as the game does; the sum is taken in int,
// so no 16-bit catalogue value can overflow it.
float hundredths(int offsetFromHundred) { return static_cast<float>(100 + offsetFromHundred) / 100.0f; }

// The factor of stacked parts as a percentage, rounded half to even.
std::int64_t percentOf(Fixed factor) { return (factor * std::int64_t{100}).roundToInteger(); }

}  // namespace

std::uint8_t stackedPercentage(std::int16_t quantity, std::int16_t typePct) {
  if (quantity <= 0) return 0;
  const double left = std::pow(static_cast<double>(hundredths(-typePct)), static_cast<double>(quantity));
  // Rounding to four decimals first removes the floating-point error that would make an exact
  // whole percentage (20, 36) come out one lower when cut.
  const std::int64_t whole = Fixed::fromDouble(100.0 - left * 100.0).floor();
  return clampedField(whole, MaxStackedPercentage);
}

std::uint8_t deflectorFactor(std::int16_t quantity, std::int16_t typePct) {
  if (quantity <= 0) return 0;
  const Fixed each = Fixed::fromDouble(hundredths(-typePct));
  Fixed factor = each;
  for (int part = 1; part < quantity; ++part) factor = factor * each;
  return clampedField(percentOf(factor), MaxDeflectorFactor);
}

std::uint8_t capacitorFactor(std::int16_t quantity, std::int16_t typePct) {
  if (quantity <= 0) return 0;
  const Fixed each = Fixed::fromDouble(hundredths(typePct));
  Fixed factor = each;
  // The cap is tested after each multiplication only: a single capacitor is never capped.
  for (int part = 1; part < quantity; ++part) {
    factor = factor * each;
    if (factor > CapacitorCap) {
      factor = CapacitorCap;
      break;
    }
  }
  return clampedField(percentOf(factor), MaxCapacitorFactor);
}

std::int32_t shieldsPerShip(PartRow shieldParts, PartRow armourParts, int regeneratingCheck) {
  std::int64_t shields = 0;
  if (shieldParts.quantity > 0) shields = std::int64_t{shieldParts.quantity} * shieldParts.value;
  if (armourParts.quantity > 0) shields += std::int64_t{armourParts.quantity} * armourParts.value;
  if (regeneratingCheck == CheckTicked) {
    shields = (Fixed::fromInt(shields) * RegeneratingShields).roundToInteger();
  }
  return narrowClamped<std::int32_t>(shields);
}

std::int32_t armourPerShip(std::int16_t hullArmour, PartRow armourParts, PartRow shieldParts,
                           int regeneratingCheck) {
  std::int64_t armour = hullArmour;
  // Each row is added and rounded on its own: 20 + 2.5 gives 22, then + 2.5 gives 24, not 25.
  const auto add = [&](PartRow row) {
    if (row.quantity <= 0) return;
    const std::int64_t parts = std::int64_t{row.quantity} * row.value;
    if (regeneratingCheck == CheckTicked) {
      armour = (Fixed::fromInt(armour) + Fixed::fromInt(parts) * RegeneratingArmour).roundToInteger();
    } else {
      armour += parts;
    }
  };
  add(armourParts);
  add(shieldParts);
  return narrowClamped<std::int32_t>(armour);
}

}  // namespace dravolux
