#pragma once
// Reading the item format of our sequential text files (the component data file, battle files).
//
// A file is a sequence of items separated by commas and line ends (CR LF, LF or a lone CR).
// - Blanks and tabs in front of an item, and between an item and its separator, are skipped.
// - An item that begins with a double quote is a quoted text: it runs to the next double quote,
//   which is not part of it (commas, blanks and line ends inside are kept). Anything between the
//   closing quote and the separator is dropped.
// - Any other item runs to the next comma or line end; a bare number is an optional minus sign and
//   digits with at most one point.
// - A comma followed by nothing but blanks before the separator (or the end) gives an empty item.
// - A line holding nothing but blanks and tabs is skipped: it holds no item.
// - The end of the file is reached right after the separator of the last item.
// Reading an item also consumes its separator.
//
// The bytes are decoded as UTF-8 (a byte-order mark at the start skipped), or as Windows-1252 when
// they are not valid UTF-8; every text comes out as UTF-8.
//
// A read that finds no item (the file has ended) or a whole number outside its field's range
// throws ItemReadFault. Items are counted from 1 in file order, so the fault and the caller can
// name the item.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dravolux {

// An item read into a value of any type.
struct ItemValue {
  enum class Kind { Number, Empty, Text };
  Kind kind = Kind::Empty;
  // Number: its value; 0 otherwise.
  double number = 0;
  // The item's characters as written (a number's digits, a quoted text without its quotes).
  std::string text;

  bool operator==(const ItemValue&) const = default;
};

class ItemReadFault : public std::runtime_error {
 public:
  enum class Kind {
    EndOfFile,   // the file ends where an item should stand, or inside a quoted text
    OutOfRange,  // a whole number does not fit its field
  };
  ItemReadFault(Kind kind, std::size_t item, const std::string& message);

  Kind kind() const { return kind_; }
  // The number of the item being read, from 1.
  std::size_t item() const { return item_; }

 private:
  Kind kind_;
  std::size_t item_;
};

class ItemReader {
 public:
  // The whole content of the file, as read from disc.
  explicit ItemReader(std::string_view bytes);

  // True when no further item stands in the file.
  bool atEnd() const;
  // How many items have been read so far; the next read reads item itemsRead() + 1.
  std::size_t itemsRead() const { return itemsRead_; }

  // The item's characters (a bare number gives its digits, an empty item the empty text).
  std::string readText();
  // A bare number gives a number, nothing between the separators an empty value, anything else
  // (a quoted text included) a text.
  ItemValue readValue();
  // The number the item spells (quoted or bare), a fraction rounded half to even; an item that is
  // no number gives 0. A number outside min to max throws ItemReadFault (OutOfRange).
  std::int64_t readWholeNumber(std::int64_t min, std::int64_t max);
  // readWholeNumber over the whole range of T.
  template <std::integral T>
    requires(std::numeric_limits<T>::max() <= std::numeric_limits<std::int64_t>::max())
  T readWhole() {
    return static_cast<T>(readWholeNumber(std::numeric_limits<T>::min(),
                                          static_cast<std::int64_t>(std::numeric_limits<T>::max())));
  }

 private:
  struct RawItem {
    std::string text;
    bool quoted = false;
  };
  RawItem readItem();
  std::size_t skipToItem(std::size_t from) const;
  void consumeSeparator();

  std::string text_;
  std::size_t position_ = 0;
  // True at the start and after a line end: an empty line there holds no item. After a comma an
  // item always follows, if only an empty one.
  bool atLineStart_ = true;
  std::size_t itemsRead_ = 0;
};

}  // namespace dravolux
