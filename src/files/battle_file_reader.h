#pragma once
// Reading a battle file item by item, so the window can set each control, and let its handler
// run, before the next item is read. Items after the 68th are never looked at.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/item_reader.h"
#include "files/battle_file_record.h"

namespace dravolux {

// Why reading stopped at an item.
struct BattleFileFault {
  enum class Kind {
    MissingItem,       // the file ends before the item, or inside its quoted text
    NumberOutOfRange,  // a number item outside 0 to 255 (a list saved with no selection: -1)
    CheckOutOfRange,   // a check box value above 2
  };
  Kind kind = Kind::MissingItem;
  std::size_t item = 0;  // from 1; the line, in a file that this program wrote
  std::string message;   // what is wrong, in words for the user, e.g. "the file ends before item 12"
};

// One step of reading: the item and its value, or the fault that stops the reading at it.
struct BattleFileRead {
  BattleFileItem item;
  BattleFileValue value;  // a number item's value is 0 to 255; a number that is no number reads as 0
  std::optional<BattleFileFault> fault;
};

class BattleFileReader {
 public:
  // The whole content of the file. UTF-8, or Windows-1252 when it is not valid UTF-8.
  explicit BattleFileReader(std::string_view bytes);

  // The next of the 68 items, or nothing once all have been read or a fault stopped the reading.
  std::optional<BattleFileRead> next();

 private:
  ItemReader items_;
  std::size_t itemsRead_ = 0;
  bool stopped_ = false;
};

}  // namespace dravolux
