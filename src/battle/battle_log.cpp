#include "battle/battle_log.h"

#include <charconv>
#include <string>

namespace dravolux {
namespace {

// The texts between an entry's numbers, which the longest entry is measured from too.
constexpr std::string_view Opening = ") Side \"";
constexpr std::string_view Fired = " fired No.";
constexpr std::string_view AtRange = " at range ";
constexpr std::string_view ShieldHits = ".\r\n     - Shield Hits: ";
constexpr std::string_view ArmourHits = ",  Armour Hits: ";
constexpr std::string_view ShipsKilled = ",  Ships Killed: ";
constexpr std::string_view EntryEnd = ".\r\n";
constexpr std::string_view MovedTo = " moved to column ";
constexpr std::string_view RangeNow = ". Range now ";

// The widest a number of an entry can be written: a signed 64-bit number.
constexpr std::size_t WidestNumber = 20;
// "4) Side "B"": the number, the text, the letter and the closing quote.
constexpr std::size_t LongestOpening = WidestNumber + Opening.size() + 2;

void appendNumber(std::string& text, std::int64_t number) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  text.append(digits, end);
}

// "4) Side "B"": the entry's number and the side, which every entry opens with.
void appendOpening(BattleLog& log, int side) {
  appendNumber(log.LogText, log.LogNo);
  log.LogText += Opening;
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
  text += Fired;
  appendNumber(text, slot + 1 - RowsPerSide * side);
  text += ' ';
  text += weaponName;
  text += AtRange;
  appendNumber(text, range);
  text += ShieldHits;
  appendNumber(text, outcome.shieldHits);
  text += ArmourHits;
  appendNumber(text, outcome.armourHits);
  text += ShipsKilled;
  appendNumber(text, outcome.shipsKilled);
  text += EntryEnd;
}

void appendMovementEntry(BattleLog& log, int side, int column, int range) {
  appendOpening(log, side);
  std::string& text = log.LogText;
  text += MovedTo;
  appendNumber(text, column);
  text += RangeNow;
  appendNumber(text, range);
  text += EntryEnd;
}

std::size_t longestFiringEntry(std::size_t weaponNameLength) {
  return LongestOpening + Fired.size() + WidestNumber + 1 + weaponNameLength + AtRange.size() +
         ShieldHits.size() + ArmourHits.size() + ShipsKilled.size() + EntryEnd.size() +
         5 * WidestNumber;
}

std::size_t longestMovementEntry() {
  return LongestOpening + MovedTo.size() + RangeNow.size() + EntryEnd.size() + 2 * WidestNumber;
}

}  // namespace dravolux
