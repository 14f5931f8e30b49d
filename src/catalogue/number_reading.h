#pragma once
// The two readings of a number typed into a box, kept apart on purpose:
// - the strict conversion of the entry check refuses anything that is not plainly a number;
// - the lenient reading takes the number a text begins with and never fails.
// Both are independent of the system's number settings.

#include <cstdint>
#include <optional>
#include <string_view>

namespace dravolux {

// A plain decimal number: an optional minus sign, digits with at most one decimal point and at
// least one digit ("5", "-5.5", "5.", ".5"). No blanks, plus sign, exponent or separators.
std::optional<double> parseDecimal(std::string_view text);

// The entry check's conversion: blanks before and after allowed, then parseDecimal, rounded half
// to even into a signed 16-bit integer. Fails on anything else and outside -32,768 to 32,767.
std::optional<std::int16_t> convertEntryStrict(std::string_view text);

// The lenient reading, unrounded: blanks, tabs and line feeds are ignored wherever they stand;
// then an optional sign and digits with at most one point, up to the first other character.
// A text that does not begin with a number reads as 0. A number too large for a double reads as
// the largest double of its sign.
double readLenientNumber(std::string_view text);

// The lenient reading of a quantity: readLenientNumber rounded half to even into 16 bits,
// clamped to the 16-bit range.
std::int16_t readLenientQuantity(std::string_view text);

}  // namespace dravolux
