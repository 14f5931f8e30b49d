#pragma once
// Fixed-point numbers with four decimals: the value times 10,000 in a signed 64-bit integer.
// Sums and products with whole numbers are exact, products of two fixed-point numbers are rounded
// to four decimals with exact halves to even. Nothing wraps: a result beyond the 64-bit range
// saturates at its end, far outside anything a battle or a side can reach.

#include <compare>
#include <cstdint>

namespace dravolux {

class Fixed {
 public:
  static constexpr std::int64_t Scale = 10'000;

  constexpr Fixed() = default;
  static constexpr Fixed fromRaw(std::int64_t raw) { return Fixed(raw); }
  // Exact.
  static Fixed fromInt(std::int64_t whole);
  // Rounded to four decimals: the value times 10,000 in double precision, then rounded to the
  // nearest whole number with halves to even, so a decimal half such as 1 / 800 = 0.00125 goes to
  // the even neighbour. NaN gives 0, infinities saturate.
  static Fixed fromDouble(double value);

  constexpr std::int64_t raw() const { return raw_; }
  double toDouble() const { return static_cast<double>(raw_) / Scale; }

  // Nearest integer, halves to even (8.5 -> 8, 119.5 -> 120).
  std::int64_t roundToInteger() const;
  // Integer part taken downwards (27.1 -> 27, -0.5 -> -1).
  std::int64_t floor() const;

  Fixed operator+(Fixed other) const;
  Fixed operator-(Fixed other) const;
  // Rounded to four decimals, halves to even.
  Fixed operator*(Fixed other) const;
  // Exact.
  Fixed operator*(std::int64_t whole) const;

  constexpr auto operator<=>(const Fixed&) const = default;

 private:
  constexpr explicit Fixed(std::int64_t raw) : raw_(raw) {}
  std::int64_t raw_ = 0;
};

}  // namespace dravolux
