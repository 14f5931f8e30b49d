#include "battle/battle_log.h"

#include <charconv>
#include <string>

namespace dravolux {
namespace {

void appendNumber(std::string& text, std::int64_t number) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  text.append(digits, end);
}

// "4) Side "B"": the entry's number and the side, which every entry opens with.
void appendOpening(BattleLog& log, int side) {
  appendNumber(log.LogText, log.LogNo);
  log.LogText += ") Side \"";
  log.LogText += static_cast<char>('A' + side);
  log.LogText += '"';
  log.LogNo += 1;
}

}  // namespace

void appendFiringEntry(BattleLog& log, int slot, std::string_view weaponName, int range,
                       const SalvoOutcome& outcome) {
  const int side = sideOfSlot(slot);
  appendOpening(log, side);
  std::string& text = log.LogText;
  text += " fired No.";
  appendNumber(text, slot + 1 - RowsPerSide * side);
  text += ' ';
  text += weaponName;
  text += " at range ";
  appendNumber(text, range);
  text += ".\r\n     - Shield Hits: ";
  appendNumber(text, outcome.shieldHits);
  text += ",  Armour Hits: ";
  appendNumber(text, outcome.armourHits);
  text += ",  Ships Killed: ";
  appendNumber(text, outcome.shipsKilled);
  text += ".\r\n";
}

void appendMovementEntry(BattleLog& log, int side, int column, int range) {
  appendOpening(log, side);
  std::string& text = log.LogText;
  text += " moved to column ";
  appendNumber(text, column);
  text += ". Range now ";
  appendNumber(text, range);
  text += ".\r\n";
}

}  // namespace dravolux
