#pragma once
// Whole-number division rounded down (toward minus infinity), as the battle divides armour,
// damage and ships. C++'s `/` truncates toward zero, which differs for negative quotients.

#include <cstdint>

namespace dravolux {

// denominator must not be 0.
constexpr std::int64_t divideDown(std::int64_t numerator, std::int64_t denominator) {
  std::int64_t quotient = numerator / denominator;
  if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) quotient -= 1;
  return quotient;
}

}  // namespace dravolux
