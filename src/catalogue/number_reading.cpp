/*
 * Both readings end in parseUnsignedDecimal, which accepts only digits and a point; they differ in
 * what they do beforehand. The strict path hands over the whole trimmed entry, so one stray
 * character fails it. The lenient path first cuts out the leading part that can be a number, and
 * turns a failure into 0.
 */
#include "catalogue/number_reading.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "catalogue/rounding.h"

namespace dravolux {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one point and at least one digit, nothing else. Exact within a double.
std::optional<double> parseUnsignedDecimal(std::string_view digits) {
  bool seenPoint = false;
  bool seenDigit = false;
  for (char c : digits) {
    if (isDigit(c)) {
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      return std::nullopt;
    }
  }
  // Also turns away the empty text, so front() and back() below have a character to look at.
  if (!seenDigit) return std::nullopt;
  std::string plain(digits);
  // Gives ".5" and "5." the plain forms "0.5" and "5" before conversion.
  if (plain.front() == '.') plain.insert(plain.begin(), '0');
  if (plain.back() == '.') plain.pop_back();
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Beyond a double's reach: a whole part other than zero means too large, far beyond every
    // range the program checks against; otherwise the number is too small to be anything but 0.
    const std::string_view whole = std::string_view(plain).substr(0, plain.find('.'));
    const bool large = whole.find_first_not_of('0') != std::string_view::npos;
    return large ? std::numeric_limits<double>::max() : 0.0;
  }
  if (error != std::errc{} || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> parseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    // Only one sign is removed; in "--5" the second minus is refused as a non-digit.
    text.remove_prefix(1);
  }
  const auto magnitude = parseUnsignedDecimal(text);
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

std::optional<std::int16_t> convertEntryStrict(std::string_view text) {
  // Only spaces are trimmed here; a tab at either end makes the entry fail.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const auto last = text.find_last_not_of(' ');
  const auto value = parseDecimal(text.substr(first, last - first + 1));
  if (!value) return std::nullopt;
  // The range is checked after rounding: 32767.4 gives 32767, while 32767.5 rounds to 32768 and is
  // refused.
  return roundToChecked<std::int16_t>(*value);
}

double readLenientNumber(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    // Dropping blanks before the scan joins what they separate: "1 2" reads as 12 and "- 5" as -5.
    // A carriage return is kept and so ends the number.
    if (c != ' ' && c != '\t' && c != '\n') kept.push_back(c);
  }
  std::size_t position = 0;
  bool negative = false;
  if (position < kept.size() && (kept[position] == '-' || kept[position] == '+')) {
    negative = kept[position] == '-';
    ++position;
  }
  const std::size_t start = position;
  bool seenPoint = false;
  // Stops at a second point or any other character: "1.2.3" gives 1.2, "12abc" gives 12.
  while (position < kept.size() && (isDigit(kept[position]) || (kept[position] == '.' && !seenPoint))) {
    if (kept[position] == '.') seenPoint = true;
    ++position;
  }
  const auto magnitude = parseUnsignedDecimal(std::string_view(kept).substr(start, position - start));
  if (!magnitude) return 0.0;
  return negative ? -*magnitude : *magnitude;
}

std::int16_t readLenientQuantity(std::string_view text) {
  // For example, "40000" gives 32767 and "2.5" gives 2.
  return roundToClamped<std::int16_t>(readLenientNumber(text));
}

}  // namespace dravolux
