#pragma once
// How the battle stands after every round: the progress caption and bar, each side's result and,
// with "Step by Step", the round's part of the battle log. The texts and numbers are worked out
// here; the window shows them through RoundReportView.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_state.h"

namespace dravolux {

class RoundReportView {
 public:
  virtual ~RoundReportView() = default;
  // Each caption and the bar are shown at once, before the next one is set.
  virtual void setProgressCaption(std::string_view caption) = 0;
  // 0 to 100, fractions kept (6.25 after the first round of one turn).
  virtual void setProgressValue(double value) = 0;
  virtual void setResultCaption(int side, std::string_view caption) = 0;
  virtual bool stepByStepTicked() = 0;
  // One page of the log in a message box with OK and Cancel; the answer, 1 (OK) or 2 (Cancel).
  virtual int showPage(std::string_view title, std::string_view prompt) = 0;
  virtual void untickStepByStep() = 0;
};

inline constexpr int CancelAnswer = 2;
inline constexpr std::string_view NoActionsText = "No actions to report.";

// "Battle Round  7": the number written with a leading blank.
std::string progressCaption(std::int32_t round);

// One Turn: the share of its 16 rounds played. To the Death: the larger share of its starting
// fleet armour that either side has lost, in whole percent.
double progressValue(const BattleState& state, const std::array<std::int32_t, SideCount>& armourPerShip);

// Side "A": 10, Side "A": 10@23% for damaged survivors, or Side "B" Eliminated!
std::string resultCaption(int side, std::int32_t shipsLeft, std::int32_t fleetArmour,
                          std::int32_t armourPerShip);

struct SummaryPage {
  std::string title;
  std::string prompt;
};

// The round's log on one page, or on two when it is longer than 1,000 characters: page 1 ends at
// the last line feed within the first 1,000 characters (or at 1,000 when there is none there),
// page 2 holds the rest however long it is. An empty log reads "No actions to report.".
std::vector<SummaryPage> summaryPages(std::string_view logText, std::int32_t round);

// The report that ends every real exchange. With "Step by Step" it shows the pages in order and
// empties the log; a Cancel unticks "Step by Step" and shows no further page.
void ReportRound(const BattleState& state, BattleLog& log,
                 const std::array<std::int32_t, SideCount>& armourPerShip, RoundReportView& view);

}  // namespace dravolux
