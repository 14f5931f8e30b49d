/*
 * Turns the battle's state after a round into the texts and numbers that a RoundReportView shows.
 * ReportRound drives it: first the progress caption and bar, then each side's result, then, while
 * the step-by-step box is ticked, the log cut into pages. The other functions work from their
 * arguments alone, so only ReportRound touches the view and the log.
 */
#include "battle/round_report.h"

#include <algorithm>
#include <cmath>

#include "battle/whole_division.h"

namespace dravolux {
namespace {

constexpr std::size_t PageLimit = 1'000;

std::string sideName(int side) {
  std::string text = "Side \"";
  text += static_cast<char>('A' + side);
  text += '"';
  return text;
}

// The percent of a side's starting fleet armour that it has lost, 0 to 100. A side without
// armour to lose counts as all lost once eliminated.
std::int64_t armourLostPct(std::int64_t startingArmour, std::int32_t fleetArmour, std::int32_t shipsLeft) {
  // This also keeps a zero divisor away from divideDown.
  if (startingArmour <= 0) return shipsLeft <= 0 ? 100 : 0;
  const std::int64_t lost = startingArmour - fleetArmour;
  // Multiplying first keeps the fraction until the division: 30 lost of 80 is 3000 / 80, shown as
  // 37. The clamp catches fleet armour below zero or above the starting figure.
  return std::clamp<std::int64_t>(divideDown(lost * 100, startingArmour), 0, 100);
}

// The byte offset just past the first `characters` characters of UTF-8 text, or its size.
std::size_t offsetAfterCharacters(std::string_view text, std::size_t characters) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    const bool startsCharacter = (static_cast<unsigned char>(text[offset]) & 0xC0) != 0x80;
    // Continuation bytes are not counted, so a cut at the returned offset cannot split a
    // character. In "aéb" with 2 characters the count reaches 2 at "b", which gives offset 3.
    if (startsCharacter && count++ == characters) return offset;
  }
  return text.size();
}

std::string summaryTitle(std::int32_t round, std::string_view ending) {
  return "Battle Round " + std::to_string(round) + " Summary" + std::string(ending);
}

}  // namespace

std::string progressCaption(std::int32_t round) { return "Battle Round  " + std::to_string(round); }

double progressValue(const BattleState& state, const std::array<std::int32_t, SideCount>& armourPerShip) {
  if (state.MaxRounds == OneTurnRounds) return state.Round * 100.0 / OneTurnRounds;
  std::array<std::int64_t, SideCount> lostPct{};
  for (int side = 0; side < SideCount; ++side) {
    // Widened before the multiplication, so a large fleet's armour does not wrap at 32 bits.
    const std::int64_t starting = std::int64_t{armourPerShip[side]} * state.Ships[side];
    lostPct[side] = armourLostPct(starting, state.FleetArmour[side], state.ShipsLeft[side]);
  }
  return static_cast<double>(lostPct[0] > lostPct[1] ? lostPct[0] : lostPct[1]);
}

std::string resultCaption(int side, std::int32_t shipsLeft, std::int32_t fleetArmour,
                          std::int32_t armourPerShip) {
  std::string text = sideName(side);
  if (shipsLeft <= 0) return text + " Eliminated!";
  text += ": " + std::to_string(shipsLeft);
  // The average is rounded down, so slight damage still shows: 10 ships of 100 armour with 999
  // points left count as 99 each and read "@1%".
  const std::int64_t perShipLeft = divideDown(fleetArmour, shipsLeft);
  if (perShipLeft >= armourPerShip) return text;
  // The quotient first, then the product, in double precision: 71 of 100 gives 28, not 29.
  const double percent = std::floor(static_cast<double>(armourPerShip - perShipLeft) /
                                    static_cast<double>(armourPerShip) * 100.0);
  // Only a side fought beyond the armour limits can make the quotient infinite.
  const std::int64_t shown = std::isfinite(percent) ? static_cast<std::int64_t>(percent) : 0;
  return text + "@" + std::to_string(shown) + "%";
}

std::vector<SummaryPage> summaryPages(std::string_view logText, std::int32_t round) {
  if (logText.empty()) logText = NoActionsText;
  const std::size_t limit = offsetAfterCharacters(logText, PageLimit);
  if (limit == logText.size()) return {{summaryTitle(round, ""), std::string(logText)}};
  const std::size_t lineFeed = logText.substr(0, limit).rfind('\n');
  // The line feed stays at the end of page 1, so page 2 opens on a fresh line.
  const std::size_t split = lineFeed == std::string_view::npos ? limit : lineFeed + 1;
  return {{summaryTitle(round, "  (Page 1/2)"), std::string(logText.substr(0, split))},
          {summaryTitle(round, "  (Page 2/2)"), std::string(logText.substr(split))}};
}

void ReportRound(const BattleState& state, BattleLog& log,
                 const std::array<std::int32_t, SideCount>& armourPerShip, RoundReportView& view) {
  view.setProgressCaption(progressCaption(state.Round));
  view.setProgressValue(progressValue(state, armourPerShip));
  for (int side = 0; side < SideCount; ++side)
    view.setResultCaption(side, resultCaption(side, state.ShipsLeft[side], state.FleetArmour[side],
                                              armourPerShip[side]));
  if (!view.stepByStepTicked()) return;
  for (const SummaryPage& page : summaryPages(log.LogText, state.Round)) {
    if (view.showPage(page.title, page.prompt) == CancelAnswer) {
      view.untickStepByStep();
      break;
    }
  }
  // Reached after a Cancel too. With the box unticked the return above comes first and the log
  // keeps its text.
  log.LogText.clear();
}

}  // namespace dravolux
