#pragma once
// One whole battle between two set-ups: the battle state built from them, the size check, then
// round after round the shields, the three movement phases with the ranges each side's tactic
// chooses through trial exchanges, and the round's real exchange with its report.

#include <string_view>

#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/fire_exchange.h"
#include "battle/random_source.h"
#include "battle/round_report.h"

namespace dravolux {

enum class BattleOutcome {
  Played,
  // A fleet's armour or shields do not fit 32 bits; no round was played and the log was kept.
  NumberTooLarge,
};

// What the user is told when the size check refuses the fleets.
inline constexpr std::string_view NumberTooLargeTitle = "Number Too Large";
inline constexpr std::string_view NumberTooLargePrompt =
    "The combination of the number of ships and the number of shields and/or armour is too large."
    "\r\n\r\nPlease reduce one or more of these values and try again.";

// Holds the battle state and the log from one calculation to the next, as the window shows them.
class Battle {
 public:
  explicit Battle(FiringShortcuts shortcuts = FiringShortcuts::Taken) : shortcuts_(shortcuts) {}

  // Plays the battle; every real exchange is reported to view. Draws come from random only.
  BattleOutcome playBattle(const BattleSetup& setup, RandomSource& random, RoundReportView& view);

  const BattleState& state() const { return state_; }
  const BattleLog& log() const { return log_; }

 private:
  BattleState state_;
  BattleLog log_;
  FiringShortcuts shortcuts_;
};

}  // namespace dravolux
