#pragma once
// Conversions to integer types. Every conversion rounds exact halves to the even neighbour;
// never use std::round here, it rounds halves away from zero.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

namespace dravolux {

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Relies on the default floating-point rounding mode, which the program never changes.
inline double roundHalfEven(double value) { return std::nearbyint(value); }

// The value if it fits T, nothing otherwise.
template <std::integral T>
constexpr std::optional<T> narrowChecked(std::int64_t value) {
  if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min())) return std::nullopt;
  if constexpr (std::numeric_limits<T>::max() <= std::numeric_limits<std::int64_t>::max()) {
    if (value > static_cast<std::int64_t>(std::numeric_limits<T>::max())) return std::nullopt;
  }
  return static_cast<T>(value);
}

// The value, clamped into T's range.
template <std::integral T>
constexpr T narrowClamped(std::int64_t value) {
  if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if constexpr (std::numeric_limits<T>::max() <= std::numeric_limits<std::int64_t>::max()) {
    if (value > static_cast<std::int64_t>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  }
  return static_cast<T>(value);
}

// Rounded half to even into T; nothing when the rounded value does not fit or is not finite.
template <std::integral T>
std::optional<T> roundToChecked(double value) {
  const double rounded = roundHalfEven(value);
  if (!std::isfinite(rounded)) return std::nullopt;
  // Compare in double before converting: a double beyond T must not be cast. The upper bound is
  // max + 1, a power of two that a double holds exactly even where max itself rounds up to it
  // (64-bit types).
  if (rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
      rounded >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
    return std::nullopt;
  return static_cast<T>(rounded);
}

// Rounded half to even into T, clamped into its range (NaN gives 0).
template <std::integral T>
T roundToClamped(double value) {
  const double rounded = roundHalfEven(value);
  if (std::isnan(rounded)) return 0;
  if (rounded <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (rounded >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(rounded);
}

}  // namespace dravolux
