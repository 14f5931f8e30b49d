#pragma once
// The texts of the derived-value labels. The caller passes the system's thousands separator.

#include <cstdint>
#include <string>
#include <string_view>

namespace dravolux {

// "###,###,###": digits grouped in threes from the right, "-" before a negative number, every
// digit shown however many there are, and the empty text for 0.
std::string thousandsFormat(std::int64_t value, std::string_view groupSeparator);

// Jammers, battle computers and capacitors: "0%" when there are no parts, otherwise the value
// behind one blank (the place of a sign), as in " 27%".
std::string percentageCaption(std::int16_t quantity, std::uint8_t value);

// Deflectors show the reduction they give, 100 minus the factor: " 10%" for the factor 90.
std::string deflectorCaption(std::int16_t quantity, std::uint8_t factor);

// Shields in the thousands format, "(none)" for 0 or less.
std::string shieldsCaption(std::int32_t shields, std::string_view groupSeparator);

}  // namespace dravolux
