/*
 * Builds the whole file in memory, one item a line in table order, with texts quoted and numbers
 * bare.
 */
#include "files/battle_file_writer.h"

#include <algorithm>

namespace dravolux {

std::string writeBattleFile(const BattleFileRecord& record) {
  std::string bytes;
  for (std::size_t i = 0; i < BattleFileItemCount; ++i) {
    const BattleFileItem& item = BattleFileItems[i];
    const BattleFileValue& value = record[i];
    if (item.kind == BattleFileItemKind::Number) {
      bytes += std::to_string(value.number);
    } else {
      std::string text = value.text;
      // A quote inside the description would end the item early when read back.
      if (item.control == BattleFileControl::ShipDesc) std::replace(text.begin(), text.end(), '"', '\'');
      bytes += '"' + text + '"';
    }
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace dravolux
