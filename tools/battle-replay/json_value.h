#pragma once
// A JSON value already written out, compact and UTF-8, with the members of an object in the order
// given: the replay's events list their fields in a fixed order, which QJsonObject would sort away.

#include <QString>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dravolux::replay {

class JsonValue {
 public:
  static JsonValue string(const QString& text);
  static JsonValue fromUtf8(std::string_view utf8);
  // The same string written straight to out, a slice at a time: a text of tens of megabytes
  // (a battle log) is never held escaped in memory.
  static void writeString(std::FILE* out, std::string_view utf8);
  static JsonValue number(std::int64_t value);
  // Whole numbers without a fraction (100, not 100.0); others in their shortest exact form (6.25).
  static JsonValue number(double value);
  static JsonValue array(const std::vector<JsonValue>& items);
  static JsonValue object(const std::vector<std::pair<std::string_view, JsonValue>>& members);

  template <class Range, class Convert>
  static JsonValue arrayOf(const Range& range, Convert convert) {
    std::vector<JsonValue> items;
    for (const auto& element : range) items.push_back(convert(element));
    return array(items);
  }
  // An array of whole numbers, from any integer table.
  template <class Range>
  static JsonValue numbers(const Range& range) {
    return arrayOf(range, [](auto element) { return number(static_cast<std::int64_t>(element)); });
  }

  const std::string& text() const { return text_; }

 private:
  explicit JsonValue(std::string text) : text_(std::move(text)) {}
  static void appendEscaped(std::string& out, std::string_view utf8);
  std::string text_;
};

}  // namespace dravolux::replay
