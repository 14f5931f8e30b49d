/*
 * Sums and products are formed in 128 bits, where two 64-bit operands cannot overflow, and then
 * narrowed by one saturating step. A product of two fixed-point numbers carries the scale twice,
 * so it is divided by Scale once before narrowing.
 */
#include "catalogue/fixed.h"

#include <cmath>
#include <limits>

#include "catalogue/rounding.h"

namespace dravolux {
namespace {

__extension__ typedef __int128 Wide;

std::int64_t saturate(Wide value) {
  constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
  constexpr auto highest = std::numeric_limits<std::int64_t>::max();
  if (value < lowest) return lowest;
  if (value > highest) return highest;
  return static_cast<std::int64_t>(value);
}

// numerator / denominator (denominator > 0), the quotient rounded half to even.
Wide divideHalfEven(Wide numerator, Wide denominator) {
  Wide quotient = numerator / denominator;
  Wide remainder = numerator % denominator;
  // Division truncates towards zero, so a negative numerator leaves a negative remainder. For
  // -25000 / 10000, -2 and -5000 become -3 and 5000; the tie on an odd quotient then goes up to
  // -2.
  if (remainder < 0) {  // make the remainder non-negative: floor division
    remainder += denominator;
    quotient -= 1;
  }
  const Wide twice = remainder * 2;
  if (twice > denominator || (twice == denominator && (quotient % 2 != 0))) quotient += 1;
  return quotient;
}

}  // namespace

Fixed Fixed::fromInt(std::int64_t whole) { return Fixed(saturate(Wide{whole} * Scale)); }

Fixed Fixed::fromDouble(double value) {
  if (std::isnan(value)) return Fixed();
  return Fixed(roundToClamped<std::int64_t>(value * Scale));
}

std::int64_t Fixed::roundToInteger() const {
  return static_cast<std::int64_t>(divideHalfEven(raw_, Scale));
}

std::int64_t Fixed::floor() const {
  std::int64_t quotient = raw_ / Scale;
  // A whole negative value has no remainder and stays: -20000 gives -2, while -5000 goes from 0 to
  // -1.
  if (raw_ % Scale < 0) quotient -= 1;
  return quotient;
}

Fixed Fixed::operator+(Fixed other) const { return Fixed(saturate(Wide{raw_} + other.raw_)); }
Fixed Fixed::operator-(Fixed other) const { return Fixed(saturate(Wide{raw_} - other.raw_)); }

Fixed Fixed::operator*(Fixed other) const {
  return Fixed(saturate(divideHalfEven(Wide{raw_} * other.raw_, Scale)));
}

Fixed Fixed::operator*(std::int64_t whole) const { return Fixed(saturate(Wide{raw_} * whole)); }

}  // namespace dravolux
