/*
 * Brings file text to UTF-8 by testing the bytes, not by asking for a character set.
 * decodeFileText drops a leading mark, then isValidUtf8 walks the rest one sequence at a time. One
 * invalid sequence anywhere sends the whole text through fromWindows1252, so the two sets are
 * never mixed within a text.
 */
#include "catalogue/character_set.h"

#include <array>
#include <cstdint>

namespace dravolux {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence at the start of bytes, 0 when it is not a valid one
// (overlong forms, surrogates and code points beyond U+10FFFF are not valid).
std::size_t validSequenceLength(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  // The length test makes a sequence cut off by the end of the text invalid.
  const auto continuation = [&](std::size_t i) { return i < bytes.size() && (byte(i) & 0xC0) == 0x80; };
  // Needs at least one byte, which the loop in isValidUtf8 ensures.
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  // Covers stray continuation bytes and the leads 0xC0 and 0xC1, which could begin only overlong
  // forms.
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) return continuation(1) ? 2 : 0;
  if (lead < 0xF0) {
    if (!continuation(1) || !continuation(2)) return 0;
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
    if (lead == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (lead < 0xF5) {
    if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
    if (lead == 0xF0 && byte(1) < 0x90) return 0;   // overlong
    if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // beyond U+10FFFF
    return 4;
  }
  return 0;
}

bool isValidUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t length = validSequenceLength(bytes);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

// Windows-1252 at 0x80 to 0x9F; the five unassigned bytes keep their own code points.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough for a 16-bit code point. 0xE9 takes the middle branch and becomes 0xC3
// 0xA9.
void appendUtf8(std::string& out, char16_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

std::string fromWindows1252(std::string_view bytes) {
  std::string out;
  // Only a first guess at the size: one byte can grow to three, and the string then grows by
  // itself.
  out.reserve(bytes.size() + bytes.size() / 2);
  for (char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    appendUtf8(out, byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t{byte});
  }
  return out;
}

}  // namespace

std::string decodeFileText(std::string_view bytes) {
  // The mark is itself valid UTF-8, so the check below would let it through into the text.
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  if (!isValidUtf8(bytes)) return fromWindows1252(bytes);
  return std::string(bytes);
}

}  // namespace dravolux
