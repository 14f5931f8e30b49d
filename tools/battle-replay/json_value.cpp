/*
 * Builds JSON text by plain concatenation: scalars become finished text, and arrays and objects
 * join the text of their items without looking inside it. Strings and member names go through one
 * escaping routine, which the streaming writer shares. Because nested values are copied verbatim,
 * a value must be complete before it is put into another.
 */
#include "json_value.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace dravolux::replay {

JsonValue JsonValue::string(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return fromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// Bytes from 0x80 up pass through unchanged, which keeps multi-byte UTF-8 characters whole. The
// unsigned cast matters: where char is signed, those bytes are negative and would otherwise count
// as control characters.
void JsonValue::appendEscaped(std::string& out, std::string_view utf8) {
  for (const char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          std::array<char, 7> escape{};
          std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(c));
          out += escape.data();
        } else {
          out += c;
        }
    }
  }
}

JsonValue JsonValue::fromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + 2);
  out += '"';
  appendEscaped(out, utf8);
  out += '"';
  return JsonValue(std::move(out));
}

void JsonValue::writeString(std::FILE* out, std::string_view utf8) {
  // Escaping works byte by byte, so any cut between slices is a safe one.
  constexpr std::size_t Slice = 64 * 1024;
  std::string escaped;
  std::fputc('"', out);
  for (std::size_t start = 0; start < utf8.size(); start += Slice) {
    escaped.clear();
    appendEscaped(escaped, utf8.substr(start, Slice));
    std::fwrite(escaped.data(), 1, escaped.size(), out);
  }
  std::fputc('"', out);
}

JsonValue JsonValue::number(std::int64_t value) { return JsonValue(std::to_string(value)); }

JsonValue JsonValue::number(double value) {
  // Exact below 2^53, where every whole double is an integer of its own.
  constexpr double ExactWholeLimit = 9007199254740992.0;
  // 100.0 takes the integer path and prints 100; 6.25 differs from its floor and goes on to
  // to_chars.
  if (std::floor(value) == value && std::fabs(value) < ExactWholeLimit) {
    return number(static_cast<std::int64_t>(value));
  }
  std::array<char, 32> digits{};
  // to_chars ignores the locale, so the decimal sign stays a point. It writes no terminating null,
  // hence the end pointer.
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return JsonValue(std::string(digits.data(), written.ptr));
}

JsonValue JsonValue::array(const std::vector<JsonValue>& items) {
  std::string out;
  std::size_t size = 2;
  for (const JsonValue& item : items) size += item.text_.size() + 1;
  out.reserve(size);
  out += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    out += items[i].text_;
  }
  out += ']';
  return JsonValue(std::move(out));
}

JsonValue JsonValue::object(const std::vector<std::pair<std::string_view, JsonValue>>& members) {
  std::string out;
  std::size_t size = 2;
  // Four extra per member: two quotes, a colon and a comma.
  for (const auto& [name, value] : members) size += name.size() + value.text_.size() + 4;
  out.reserve(size);
  out += '{';
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i > 0) out += ',';
    out += fromUtf8(members[i].first).text_;
    out += ':';
    out += members[i].second.text_;
  }
  out += '}';
  return JsonValue(std::move(out));
}

}  // namespace dravolux::replay
