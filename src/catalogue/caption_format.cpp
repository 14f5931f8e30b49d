/*
 * Formats numbers for display labels. The percentage captions share one helper for the leading
 * blank, and the shields caption builds on thousandsFormat.
 */
#include "catalogue/caption_format.h"

#include <cstdint>

namespace dravolux {

std::string thousandsFormat(std::int64_t value, std::string_view groupSeparator) {
  if (value == 0) return {};
  // The magnitude in unsigned arithmetic, so the most negative value has one too.
  const bool negative = value < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string text = negative ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Counts the digits still to come: 1234567 gets separators at i = 1 and i = 4. Without i > 0,
    // 123456 would begin with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += groupSeparator;
    text += digits[i];
  }
  return text;
}

namespace {

// " 36%": a leading blank where a minus would stand.
std::string percentWithLeadingBlank(int percent) {
  std::string text(1, ' ');
  text += std::to_string(percent);
  text += '%';
  return text;
}

}  // namespace

std::string percentageCaption(std::int16_t quantity, std::uint8_t value) {
  if (quantity <= 0) return "0%";
  return percentWithLeadingBlank(value);
}

std::string deflectorCaption(std::int16_t quantity, std::uint8_t factor) {
  if (quantity <= 0) return "0%";
  // The factor 100 gives " 0%", which differs from the "0%" for no parts by its blank.
  return percentWithLeadingBlank(100 - int{factor});
}

std::string shieldsCaption(std::int32_t shields, std::string_view groupSeparator) {
  // Zero must be caught here, since thousandsFormat would return an empty text for it.
  if (shields <= 0) return "(none)";
  return thousandsFormat(shields, groupSeparator);
}

}  // namespace dravolux
