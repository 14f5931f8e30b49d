/*
 * Each call of next pairs the following entry of BattleFileItems with one item from the
 * ItemReader, so the table's order alone decides how an item is read. Faults thrown by the
 * ItemReader are returned as part of the result.
 */
#include "files/battle_file_reader.h"

#include <cstdint>

namespace dravolux {
namespace {

constexpr std::int16_t HighestCheckValue = 2;

BattleFileFault::Kind faultKind(ItemReadFault::Kind kind) {
  return kind == ItemReadFault::Kind::EndOfFile ? BattleFileFault::Kind::MissingItem
                                                : BattleFileFault::Kind::NumberOutOfRange;
}

}  // namespace

BattleFileReader::BattleFileReader(std::string_view bytes) : items_(bytes) {}

std::optional<BattleFileRead> BattleFileReader::next() {
  if (stopped_ || itemsRead_ == BattleFileItemCount) return std::nullopt;
  BattleFileRead read{.item = BattleFileItems[itemsRead_], .value = {}, .fault = std::nullopt};
  // Counted before reading, so a fault carries the item's number from 1 while the table index
  // above starts at 0.
  const std::size_t number = ++itemsRead_;
  try {
    if (read.item.kind == BattleFileItemKind::Text) {
      read.value.text = items_.readText();
    } else {
      read.value.number = items_.readWhole<std::uint8_t>();
    }
  } catch (const ItemReadFault& fault) {
    read.fault = BattleFileFault{faultKind(fault.kind()), number, fault.what()};
  }
  if (!read.fault && read.item.isCheckBox() && read.value.number > HighestCheckValue) {
    read.fault = BattleFileFault{BattleFileFault::Kind::CheckOutOfRange, number,
                                 "item " + std::to_string(number) + " is " + std::to_string(read.value.number) +
                                     ", a check box value above 2"};
  }
  // The ItemReader could read on after a number out of range; this flag is what ends the sequence.
  if (read.fault) stopped_ = true;
  return read;
}

}  // namespace dravolux
