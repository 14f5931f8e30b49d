#pragma once
// One round of fire at a given range. Every slot that holds weapons and reaches the range fires
// once, the highest effective initiative first; each salvo strikes the other side's shields and
// armour and kills ships at once, so later salvos of the round fire with the ships left. The round
// ends early when a side has no ships left.

#include <array>
#include <cstdint>
#include <string>

#include "battle/battle_log.h"
#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/firing_plan.h"
#include "battle/random_source.h"
#include "catalogue/fixed.h"

namespace dravolux {

// What the exchange knows of a slot's weapon besides the battle state's tables.
struct SlotWeapon {
  std::string name;
  bool torpedo = false;         // a torpedo or missile; otherwise a beam
  bool capitalMissile = false;  // a torpedo or missile whose armour damage doubles on bare hulls
  bool sapper = false;          // a beam that strikes shields only
};

// Everything the exchange reads that stays the same for a whole battle, beyond the battle state.
struct ExchangeRules {
  std::array<SlotWeapon, SlotCount> weapons{};
  SideValues values{};
  // Deflectors are applied to beams fired at a side that carries any, whatever their factor.
  std::array<bool, SideCount> deflectorsFitted{};
};

ExchangeRules exchangeRulesFrom(const BattleSetup& setup);

// Both ways give the same salvos, log and draws; Taken is faster. Refused fights every exchange
// as a scan of all slots per firing pass and every salvo afresh, and exists to check Taken by.
enum class FiringShortcuts { Taken, Refused };

class FireControl {
 public:
  // The battle state's slots, Initiative and the rules must be final: the firing order of every
  // range and each slot's hit chance are worked out here once.
  FireControl(BattleState& state, BattleLog& log, const ExchangeRules& rules, RandomSource& random,
              FiringShortcuts shortcuts = FiringShortcuts::Taken);

  // A real exchange (commit) lowers the fleets and appends one firing entry per salvo; the round
  // report that ends it is the caller's. A trial exchange leaves ShipsLeft, FleetArmour,
  // FleetShields and the log as it found them and fills Damage. Both take their draws.
  void FireExchange(bool commit, int range);

  // The salvo steps; each returns the ships killed.
  std::int64_t FireBeam(int slot, int range);
  std::int64_t FireTorpedo(int slot);
  std::int64_t ResolveKills(int side, std::int64_t armourDamage);

  // The hit chance of a slot's torpedoes or missiles after battle computers and jammers.
  Fixed hitChance(int slot) const { return hitChance_[slot]; }

 private:
  // Ranges 0 to 9, the board's, have plans and remembered results.
  static constexpr int PlannedRanges = 10;
  using Fleets = std::array<std::int32_t, 3 * SideCount>;

  // A trial exchange whose Damage depends on nothing but the fleets it started from: one that
  // took no draws, or a quiet one, whose firing passes must still take their draws again.
  struct TrialMemo {
    bool filled = false;
    bool quiet = false;
    Fleets fleets{};
    std::array<std::int64_t, SideCount> damage{};
  };
  // The hits of a salvo rounded from its expected value, or that every shot must be rolled.
  struct ExpectedHits {
    std::int64_t hits = 0;
    bool rolled = false;
  };
  // Values that depend on little and change rarely, each kept with what it was worked out from.
  struct BeamMemo {
    std::int32_t shipsLeft = -1;
    std::int64_t damage = 0;
  };
  struct TorpedoMemo {
    std::int64_t shots = -1;
    ExpectedHits expected;
  };
  struct ArmourMemo {
    std::int32_t fleetArmour = 0;
    std::int32_t shipsLeft = 0;
    std::int64_t perShip = 0;
  };

  bool shortcutsTaken() const { return shortcuts_ == FiringShortcuts::Taken; }
  double draw();
  Fleets fleets() const;
  void restoreFleets(const Fleets& saved);
  bool sideEliminated() const;

  void fireByPasses(bool commit, int range);
  int scanForCandidate(const std::array<bool, SlotCount>& fired, const std::array<std::int32_t, SlotCount>& order);
  void fireByPlan(const FiringPlan& plan, bool commit, int range);
  void replayDraws(const FiringPlan& plan);
  bool quietTrial(const FiringPlan& plan, int range);
  void fireSlot(int slot, bool commit, int range);

  std::int64_t beamDamage(int slot, int range) const;
  std::int64_t beamSalvo(int slot, int range);
  static ExpectedHits expectedHits(std::int64_t shots, Fixed chance);
  ExpectedHits torpedoSalvo(int slot, std::int64_t shots);
  std::int64_t rolledHits(std::int64_t shots, Fixed chance);
  std::int64_t finishKills(int side, std::int64_t armourDamage, std::int64_t shipsKilled);
  std::int64_t armourPerShipLeft(int side);

  BattleState& state_;
  BattleLog& log_;
  const ExchangeRules& rules_;
  RandomSource& random_;
  FiringShortcuts shortcuts_;
  std::array<Fixed, SlotCount> hitChance_{};
  std::array<FiringPlan, PlannedRanges> plans_{};
  std::array<TrialMemo, PlannedRanges> trialMemos_{};
  std::array<std::array<BeamMemo, PlannedRanges>, SlotCount> beamMemos_{};
  std::array<TorpedoMemo, SlotCount> torpedoMemos_{};
  std::array<ArmourMemo, SideCount> armourMemos_{};
  std::int64_t drawsTaken_ = 0;
};

}  // namespace dravolux
