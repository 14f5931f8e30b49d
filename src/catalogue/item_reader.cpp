/*
 * Walks once through the decoded text, keeping a byte position, a count of items and whether a
 * line has just begun. The typed reads all go through readItem, which finds the item's start, cuts
 * out its characters and steps over its separator. That last step sets the line-start flag, on
 * which the next search for an item and the end test both depend.
 */
#include "catalogue/item_reader.h"

#include "catalogue/character_set.h"
#include "catalogue/number_reading.h"
#include "catalogue/rounding.h"

namespace dravolux {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

ItemReadFault::ItemReadFault(Kind kind, std::size_t item, const std::string& message)
    : std::runtime_error(message), kind_(kind), item_(item) {}

ItemReader::ItemReader(std::string_view bytes) : text_(decodeFileText(bytes)) {}

std::size_t ItemReader::skipToItem(std::size_t from) const {
  std::size_t at = from;
  for (;;) {
    while (at < text_.size() && isBlank(text_[at])) ++at;
    // After a comma the line end closes an empty item and must not be skipped: "1,", a line end
    // and "2" give three items.
    if (!atLineStart_ || at >= text_.size() || !isLineEnd(text_[at])) return at;
    // An empty line: step over its line end.
    at += (text_[at] == '\r' && at + 1 < text_.size() && text_[at + 1] == '\n') ? 2 : 1;
  }
}

bool ItemReader::atEnd() const { return atLineStart_ && skipToItem(position_) >= text_.size(); }

void ItemReader::consumeSeparator() {
  if (position_ >= text_.size()) {
    // The end of the text counts as a line end. Were the flag left false, each further read would
    // yield another empty item instead of the end-of-file fault.
    atLineStart_ = true;
  } else if (text_[position_] == ',') {
    ++position_;
    atLineStart_ = false;
  } else {
    const bool crLf = text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n';
    position_ += crLf ? 2 : 1;
    atLineStart_ = true;
  }
}

ItemReader::RawItem ItemReader::readItem() {
  // Stored in itemsRead_ only once the item is complete, so a read that hits the end of the file
  // leaves count and position unchanged.
  const std::size_t item = itemsRead_ + 1;
  const std::size_t start = skipToItem(position_);
  if (start >= text_.size() && atLineStart_) {
    throw ItemReadFault(ItemReadFault::Kind::EndOfFile, item,
                        "the file ends before item " + std::to_string(item));
  }
  RawItem raw;
  if (start < text_.size() && text_[start] == '"') {
    // There is no escape for a quote: the first one found closes the text.
    const std::size_t close = text_.find('"', start + 1);
    if (close == std::string::npos) {
      throw ItemReadFault(ItemReadFault::Kind::EndOfFile, item,
                          "the file ends inside the quoted text of item " + std::to_string(item));
    }
    raw.text = text_.substr(start + 1, close - start - 1);
    raw.quoted = true;
    position_ = close + 1;
    while (position_ < text_.size() && text_[position_] != ',' && !isLineEnd(text_[position_])) ++position_;
  } else {
    std::size_t end = start;
    while (end < text_.size() && text_[end] != ',' && !isLineEnd(text_[end])) ++end;
    std::size_t last = end;
    while (last > start && isBlank(text_[last - 1])) --last;
    raw.text = text_.substr(start, last - start);
    position_ = end;
  }
  consumeSeparator();
  itemsRead_ = item;
  return raw;
}

std::string ItemReader::readText() { return readItem().text; }

ItemValue ItemReader::readValue() {
  RawItem raw = readItem();
  ItemValue value;
  // Tested first, so a quoted "12" stays a text and a quoted empty text is not Empty.
  if (raw.quoted) {
    value.kind = ItemValue::Kind::Text;
  } else if (raw.text.empty()) {
    value.kind = ItemValue::Kind::Empty;
  } else if (const auto number = parseDecimal(raw.text)) {
    value.kind = ItemValue::Kind::Number;
    value.number = *number;
  } else {
    value.kind = ItemValue::Kind::Text;
  }
  value.text = std::move(raw.text);
  return value;
}

std::int64_t ItemReader::readWholeNumber(std::int64_t min, std::int64_t max) {
  const RawItem raw = readItem();
  const auto number = parseDecimal(raw.text);
  // Returns before the range check, so 0 can come back even where min to max excludes it.
  if (!number) return 0;
  const double rounded = roundHalfEven(*number);
  // Only a double strictly inside the 64-bit range may be converted.
  if (rounded >= -0x1p63 && rounded < 0x1p63) {
    const auto whole = static_cast<std::int64_t>(rounded);
    // The range applies to the rounded number: for 0 to 255, 255.4 passes as 255 but 255.5 becomes
    // 256 and throws.
    if (whole >= min && whole <= max) return whole;
  }
  // The item is already consumed and counted here, so itemsRead_ is its own number.
  throw ItemReadFault(ItemReadFault::Kind::OutOfRange, itemsRead_,
                      "item " + std::to_string(itemsRead_) + " is " + raw.text + ", outside " +
                          std::to_string(min) + " to " + std::to_string(max));
}

}  // namespace dravolux
