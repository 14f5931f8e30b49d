#include "battle/battle_driver.h"

#include <algorithm>
#include <cstdlib>

#include "battle/battle_log.h"
#include "battle/battle_movement.h"
#include "catalogue/rounding.h"

namespace dravolux {
namespace {

constexpr std::array<int, SideCount> StartingColumns{2, 9};
constexpr int FirstColumn = 1;
constexpr int LastColumn = 10;
static_assert(LastBoardRange == LastColumn - FirstColumn);
constexpr std::int32_t RoundsPerTurn = 16;
constexpr int MovementPhases = 3;

// The room a battle's log is given before its first round: the most it can write, every round
// at its longest (a move by each side in every phase, a salvo from every row), up to 64 MiB. A
// long "To the Death" battle writes tens of megabytes; taken at once, the text is never copied as
// it grows, and room not written to costs only address space.
std::size_t logRoomAhead(const BattleSetup& setup, std::int32_t rounds) {
  constexpr std::size_t MostRoomAhead = std::size_t{64} << 20;
  std::size_t round = std::size_t{MovementPhases} * SideCount * longestMovementEntry();
  for (const SideSetup& side : setup.sides)
    for (const WeaponRowSetup& weapon : side.rows)
      if (weapon.quantity > 0) round += longestFiringEntry(weapon.weaponName.size());
  return std::min(MostRoomAhead, round * static_cast<std::size_t>(rounds));
}

// The battle state's part of one side's set-up: Initiative, the seven slots and Ships.
void setUpSide(BattleState& state, const SideSetup& side, int sideIndex) {
  state.Initiative[sideIndex] = sideInitiative(side);
  for (int row = 0; row < RowsPerSide; ++row) {
    const WeaponRowSetup& weapon = side.rows[row];
    const int slot = RowsPerSide * sideIndex + row;
    const bool filled = weapon.quantity > 0;
    state.SlotQty[slot] = weapon.quantity;
    state.SlotDamage[slot] = filled ? weapon.damage : 0;
    state.SlotInit[slot] = filled ? weapon.initiative : 0;
    // A fixed hull's weapons reach one square further.
    state.SlotRange[slot] = filled ? static_cast<std::int16_t>(weapon.range + (side.hullFixed ? 1 : 0)) : 0;
    state.SlotAccuracy[slot] = filled ? weapon.accuracy : 0;
  }
  state.Ships[sideIndex] = side.ships;
}

// The driver's own values for one calculation, and the rounds it plays with them.
class RoundPlayer {
 public:
  RoundPlayer(BattleState& state, BattleLog& log, const BattleSetup& setup, RandomSource& random,
              RoundReportView& view, FiringShortcuts shortcuts)
      : state_(state),
        log_(log),
        setup_(setup),
        random_(random),
        view_(view),
        rules_(exchangeRulesFrom(setup)),
        fire_(state, log, rules_, random, shortcuts) {
    for (int side = 0; side < SideCount; ++side) {
      const SideSetup& sideSetup = setup.sides[side];
      speed_[side] = battleSpeed(sideSetup.hullFixed, sideSetup.speedPosition, sideSetup.warMonger,
                                 setup.energyDampener);
      reach_[side] = sideReach(sideSetup);
    }
  }

  void playRounds() {
    for (state_.Round = 1; state_.Round <= state_.MaxRounds; ++state_.Round) {
      if (state_.ShipsLeft[0] <= 0 || state_.ShipsLeft[1] <= 0) return;
      restoreOrRegenerateShields();
      for (int side = 0; side < SideCount; ++side) allowance_[side] = allowance_[side] + speed_[side];
      for (int phase = MovementPhases; phase >= 1; --phase) movementPhase(phase);
      fire_.FireExchange(true, range_);
      ReportRound(state_, log_, setup_.values.ArmourPerShip, view_);
    }
  }

 private:
  void restoreOrRegenerateShields() {
    const bool turnStarts = state_.Round % RoundsPerTurn == 1;
    for (int side = 0; side < SideCount; ++side) {
      const std::int64_t full = std::int64_t{state_.ShipsLeft[side]} * setup_.values.ShieldsPerShip[side];
      if (turnStarts) {
        state_.FleetShields[side] = narrowClamped<std::int32_t>(full);
      } else if (setup_.sides[side].regeneratingShields) {
        const std::int64_t regeneration = (Fixed::fromInt(full) * Fixed::fromRaw(Fixed::Scale / 10)).roundToInteger();
        // Formed in 64 bits: near the 32-bit limit the sum can exceed it, the smaller value not.
        state_.FleetShields[side] = narrowClamped<std::int32_t>(
            std::min(std::int64_t{state_.FleetShields[side]} + regeneration, full));
      }
    }
    if (turnStarts) {
      column_ = StartingColumns;
      range_ = StartingColumns[1] - StartingColumns[0];
    }
  }

  // The heavier side moves first; equal masses draw for it in every phase afresh. The two
  // thresholds differ on purpose: at least 2.5, 1.5, 0.5 first, more than 2, 1, 0 second.
  void movementPhase(int phase) {
    const std::int16_t massA = setup_.sides[0].mass;
    const std::int16_t massB = setup_.sides[1].mass;
    int first = 1;
    if (massA > massB) first = 0;
    else if (massA == massB) first = random_.Draw() < 0.5 ? 0 : 1;
    const Fixed steps = Fixed::fromInt(phase - 1);
    if (allowance_[first] >= steps + Fixed::fromRaw(Fixed::Scale / 2)) MoveStep(first);
    const int second = 1 - first;
    if (allowance_[second] > steps) MoveStep(second);
  }

  int columnToward(int mover) const { return column_[mover] + (column_[1 - mover] > column_[mover] ? 1 : -1); }
  // At range 0 the step away goes to the lower column.
  int columnAway(int mover) const { return column_[mover] + (column_[1 - mover] < column_[mover] ? 1 : -1); }

  void MoveStep(int mover) {
    allowance_[mover] = allowance_[mover] - Fixed::fromInt(1);
    range_ = std::abs(column_[0] - column_[1]);
    bool moved = false;
    if (range_ > reach_[mover]) {
      column_[mover] = columnToward(mover);
      moved = true;
    } else {
      const int best = bestRange(mover);
      if (best < range_) {
        column_[mover] = columnToward(mover);
        moved = true;
      } else if (best > range_) {
        column_[mover] = columnAway(mover);
        moved = true;
      }
    }
    if (column_[mover] < FirstColumn || column_[mover] > LastColumn) {
      column_[mover] = std::clamp(column_[mover], FirstColumn, LastColumn);
      moved = false;
    }
    if (!moved) return;
    range_ = std::abs(column_[0] - column_[1]);
    appendMovementEntry(log_, mover, column_[mover], range_);
  }

  // A trial exchange at every range from 0 up to the mover's reach (at most the board's 9),
  // each scored by the mover's tactic.
  int bestRange(int mover) {
    const int lastCandidate = std::min(reach_[mover], LastBoardRange);
    RangeScores scores{};
    for (int candidate = 0; candidate <= lastCandidate; ++candidate) {
      fire_.FireExchange(false, candidate);
      scores[candidate] = tacticScore(setup_.sides[mover].tactic, state_.Damage[mover], state_.Damage[1 - mover]);
    }
    return preferredRange(scores, lastCandidate, range_);
  }

  BattleState& state_;
  BattleLog& log_;
  const BattleSetup& setup_;
  RandomSource& random_;
  RoundReportView& view_;
  const ExchangeRules rules_;
  FireControl fire_;
  std::array<Fixed, SideCount> speed_{};
  // Starts at 0, grows by the speed every round and is never reset; every step costs 1.
  std::array<Fixed, SideCount> allowance_{};
  std::array<int, SideCount> reach_{};
  std::array<int, SideCount> column_ = StartingColumns;
  int range_ = StartingColumns[1] - StartingColumns[0];
};

}  // namespace

BattleOutcome Battle::playBattle(const BattleSetup& setup, RandomSource& random, RoundReportView& view) {
  for (int side = 0; side < SideCount; ++side) setUpSide(state_, setup.sides[side], side);
  for (int side = 0; side < SideCount; ++side) {
    state_.ShipsLeft[side] = state_.Ships[side];
    const auto armour = narrowChecked<std::int32_t>(std::int64_t{setup.values.ArmourPerShip[side]} * state_.Ships[side]);
    const auto shields = narrowChecked<std::int32_t>(std::int64_t{setup.values.ShieldsPerShip[side]} * state_.Ships[side]);
    if (!armour || !shields) return BattleOutcome::NumberTooLarge;
    state_.FleetArmour[side] = *armour;
    state_.FleetShields[side] = *shields;
  }
  log_.LogNo = 1;
  log_.LogText.clear();
  state_.MaxRounds = setup.oneTurn ? OneTurnRounds : ToTheDeathRounds;
  log_.LogText.reserve(logRoomAhead(setup, state_.MaxRounds));
  RoundPlayer(state_, log_, setup, random, view, shortcuts_).playRounds();
  return BattleOutcome::Played;
}

}  // namespace dravolux
