// The shortcuts of the fire exchange (fixed firing orders, the worked-out passes of tied slots,
// remembered trial exchanges and salvo values) must give exactly the battle of the plain
// algorithm: the same state, log, reports and draws. Random set-ups, made to tie often.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "battle/battle_driver.h"
#include "battle/fire_exchange.h"
#include "battle_test_support.h"

namespace dravolux {
namespace {

// Draws set-ups from one seeded engine, so a failing seed can be repeated with the same standard
// library. Every pick moves the engine on: adding, dropping or reordering one changes all values
// drawn after it. Narrow ranges make equal initiatives and masses frequent, and small chances
// bring in extremes.
class SetupMaker {
 public:
  explicit SetupMaker(std::uint64_t seed) : engine_(seed) {}

  // Both ends can come up, and low must not be greater than high.
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  bool chance(int percent) { return pick(1, 100) <= percent; }

  WeaponRowSetup row(const BattleSetup& setup) {
    WeaponRowSetup weapon;
    // About a third of the rows keep the defaults of WeaponRowSetup.
    if (chance(35)) return weapon;
    weapon.quantity = static_cast<std::uint8_t>(pick(1, 3));
    weapon.weaponType = static_cast<std::size_t>(pick(0, 8));
    // With FirstTorpedoType 3, types 0 to 2 are beams; with 0 there are none. Only a beam can get
    // the sapper name.
    const bool beam = weapon.weaponType < setup.FirstTorpedoType;
    weapon.weaponName = std::string(beam && chance(30) ? "Ion Sapper" : "Weapon ") + std::to_string(weapon.weaponType);
    // 3 rows in 100 have negative damage, -1 to -20. Of the others, 2 in 100 may go up to 2,000,
    // and the rest stay within 0 to 12, where equal damage is common.
    weapon.damage = static_cast<std::int16_t>(chance(3) ? -pick(1, 20) : pick(0, chance(2) ? 2'000 : 12));
    weapon.initiative = static_cast<std::uint8_t>(pick(0, 2));
    weapon.range = static_cast<std::uint8_t>(chance(5) ? pick(8, 9) : pick(0, 7));
    // The rare wide range brings in accuracy 0 and values above 100.
    weapon.accuracy = static_cast<std::uint8_t>(chance(5) ? pick(0, 130) : pick(1, 100));
    return weapon;
  }

  BattleSetup setup() {
    BattleSetup setup;
    setup.energyDampener = chance(20);
    // Must be set before the rows are drawn further down, because row() reads it to tell beams
    // from the other types.
    setup.FirstTorpedoType = static_cast<std::uint8_t>(pick(0, 5));
    // Drawn without regard to the torpedo bound, so the missiles may also start below the
    // torpedoes.
    setup.FirstCapitalMissileType = static_cast<std::uint8_t>(pick(0, 8));
    const bool equalMasses = chance(50);
    const bool sturdy = chance(35);
    for (int side = 0; side < SideCount; ++side) {
      SideSetup& s = setup.sides[side];
      // Either both sides weigh 100, or each gets 0 to 3, which still ties one time in four.
      s.mass = static_cast<std::int16_t>(equalMasses ? 100 : pick(0, 3));
      s.hullFixed = chance(15);
      s.hullInitiative = static_cast<std::uint8_t>(pick(0, 2));
      s.speedPosition = pick(0, 12);
      s.tactic = pick(0, 4);
      s.warMonger = chance(30);
      s.regeneratingShields = chance(40);
      s.computerQuantity = static_cast<std::int16_t>(pick(0, 1));
      s.computerInitiative = static_cast<std::uint8_t>(pick(0, 1));
      s.deflectorQuantity = static_cast<std::int16_t>(pick(0, 2));
      s.ships = static_cast<std::int16_t>(chance(5) ? 0 : pick(1, 40));
      // The loop variable hides the method of the same name, hence this->.
      for (auto& row : s.rows) row = this->row(setup);
      setup.values.ArmourPerShip[side] = chance(3) ? 0 : pick(1, chance(20) ? 100 : 3'000);
      setup.values.ShieldsPerShip[side] = chance(30) ? 0 : pick(1, 300);
      // Sturdy fleets, whose exchanges often neither empty the shields nor kill a ship.
      if (sturdy) {
        // Overwrites the values drawn above, so a sturdy side always has both armour and shields.
        setup.values.ArmourPerShip[side] = pick(2'000, 100'000);
        setup.values.ShieldsPerShip[side] = pick(1'000, 20'000);
      }
      setup.values.ComputerPct[side] = static_cast<std::uint8_t>(chance(50) ? 0 : pick(0, 95));
      setup.values.JammerPct[side] = static_cast<std::uint8_t>(chance(50) ? 0 : pick(0, 95));
      setup.values.CapacitorFactor[side] = static_cast<std::uint8_t>(chance(60) ? 0 : pick(100, 250));
      setup.values.DeflectorFactor[side] = static_cast<std::uint8_t>(s.deflectorQuantity == 0 ? 0 : pick(0, 100));
    }
    return setup;
  }

 private:
  std::mt19937_64 engine_;
};

// Compares field by field, so a failure names the fields that differ. A field added to BattleState
// goes unchecked until it is added here too.
void expectSameState(const BattleState& taken, const BattleState& refused) {
  EXPECT_EQ(taken.Ships, refused.Ships);
  EXPECT_EQ(taken.ShipsLeft, refused.ShipsLeft);
  EXPECT_EQ(taken.FleetArmour, refused.FleetArmour);
  EXPECT_EQ(taken.FleetShields, refused.FleetShields);
  EXPECT_EQ(taken.Initiative, refused.Initiative);
  EXPECT_EQ(taken.SlotQty, refused.SlotQty);
  EXPECT_EQ(taken.SlotDamage, refused.SlotDamage);
  EXPECT_EQ(taken.SlotInit, refused.SlotInit);
  EXPECT_EQ(taken.SlotRange, refused.SlotRange);
  EXPECT_EQ(taken.SlotAccuracy, refused.SlotAccuracy);
  EXPECT_EQ(taken.Round, refused.Round);
  EXPECT_EQ(taken.MaxRounds, refused.MaxRounds);
  EXPECT_EQ(taken.Damage, refused.Damage);
}

// Copies of everything a battle leaves behind, which outlive the Battle and the view. nextDraw is
// the number the random source gives after the battle; it shows whether both runs used up equally
// many draws, even where the results agree.
struct Played {
  BattleOutcome outcome;
  BattleState state;
  BattleLog log;
  std::vector<std::string> events;
  double nextDraw;
};

// Each call builds a new Battle, source and view, so nothing remembered in one run can reach the
// other.
Played play(const BattleSetup& setup, FiringShortcuts shortcuts, std::uint64_t seed, bool stepByStep,
            const std::vector<int>& answers) {
  Battle battle(shortcuts);
  SplitMix64 random(seed);
  RecordingView view;
  view.stepByStep = stepByStep;
  view.answers = answers;
  const BattleOutcome outcome = battle.playBattle(setup, random, view);
  return {outcome, battle.state(), battle.log(), view.events, random.Draw()};
}

// Both runs get the same set-up, seed and answers, and differ only in whether the shortcuts may be
// used.
void expectSameBattle(const BattleSetup& setup, std::uint64_t seed, bool stepByStep, const std::vector<int>& answers) {
  const Played taken = play(setup, FiringShortcuts::Taken, seed, stepByStep, answers);
  const Played refused = play(setup, FiringShortcuts::Refused, seed, stepByStep, answers);
  EXPECT_EQ(taken.outcome, refused.outcome);
  expectSameState(taken.state, refused.state);
  EXPECT_EQ(taken.log.LogText, refused.log.LogText);
  EXPECT_EQ(taken.log.LogNo, refused.log.LogNo);
  EXPECT_EQ(taken.events, refused.events);
  EXPECT_EQ(taken.nextDraw, refused.nextDraw) << "the random sources went apart";
}

TEST(ShortcutEquivalence, OneTurnBattles) {
  for (std::uint64_t seed = 1; seed <= 600; ++seed) {
    SCOPED_TRACE(seed);
    SetupMaker maker(seed);
    const BattleSetup setup = maker.setup();
    const bool stepByStep = maker.chance(50);
    // A braced list is evaluated from left to right, so these draws keep their order with every
    // compiler.
    const std::vector<int> answers{maker.pick(1, 2), maker.pick(1, 2), 1, maker.pick(1, 2)};
    expectSameBattle(setup, seed * 7'919, stepByStep, answers);
    // Stops at the first failing seed, which SCOPED_TRACE names in the output.
    if (HasFailure()) return;
  }
}

TEST(ShortcutEquivalence, ToTheDeathBattles) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    // The offset keeps these seeds apart from 1 to 600 above, so the set-ups are not the same ones
    // again.
    SetupMaker maker(seed + 100'000);
    BattleSetup setup = maker.setup();
    // setup() does not touch oneTurn, so it has to be switched off here.
    setup.oneTurn = false;
    // Fleets that can hurt each other at every range, so that the battles end within some turns.
    for (int side = 0; side < SideCount; ++side) {
      setup.sides[side].ships = static_cast<std::int16_t>(maker.pick(1, 20));
      setup.values.ArmourPerShip[side] = maker.pick(200, 3'000);
      // Only row 0 is replaced; the other rows of the side stay as drawn.
      setup.sides[side].rows[0] = {static_cast<std::uint8_t>(maker.pick(1, 3)), 0, "Breaker",
                                   static_cast<std::int16_t>(maker.pick(10, 30)), static_cast<std::uint8_t>(maker.pick(0, 2)),
                                   7, 0};
    }
    expectSameBattle(setup, seed, false, {});
    if (HasFailure()) return;
  }
}

// Single exchanges from random fleets, one after another on the same controls, so that whatever
// the shortcuts remember meets fleets that have changed and fleets that have come back.
TEST(ShortcutEquivalence, ExchangesInSequence) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    SetupMaker maker(seed + 200'000);
    const BattleSetup setup = maker.setup();
    const ExchangeRules rules = exchangeRulesFrom(setup);
    BattleState states[2];
    BattleLog logs[2];
    // Equal seeds, but separate sources: with a shared one the second exchange would get other
    // numbers than the first.
    SplitMix64 randoms[2] = {SplitMix64(seed), SplitMix64(seed)};
    for (int side = 0; side < SideCount; ++side) {
      for (BattleState& state : states) {
        state.Initiative[side] = static_cast<std::int16_t>(maker.pick(0, 2));
        for (int row = 0; row < RowsPerSide; ++row) {
          const WeaponRowSetup& weapon = setup.sides[side].rows[row];
          // Side 0 takes the slots from 0 to RowsPerSide - 1, and side 1 those that follow.
          const int slot = RowsPerSide * side + row;
          state.SlotQty[slot] = weapon.quantity;
          state.SlotDamage[slot] = weapon.damage;
          state.SlotInit[slot] = weapon.initiative;
          state.SlotRange[slot] = weapon.range;
          state.SlotAccuracy[slot] = weapon.accuracy;
        }
      }
    }
    // Same initiative on both copies.
    states[1] = states[0];
    // Each control keeps working on its own state, log and source through all 40 steps. The loop
    // changes the fleets inside those states and never builds the controls again.
    FireControl taken(states[0], logs[0], rules, randoms[0], FiringShortcuts::Taken);
    FireControl refused(states[1], logs[1], rules, randoms[1], FiringShortcuts::Refused);
    // The fleets with which the next exchange begins. A trial leaves them as they are, so the next
    // step meets the same fleets again, perhaps at another range; a committed exchange carries its
    // losses over.
    BattleState start = states[0];
    for (int step = 0; step < 40; ++step) {
      // New fleets come at steps 0, 10, 20 and 30, and as soon as a side has no ships left.
      if (step % 10 == 0 || start.ShipsLeft[0] <= 0 || start.ShipsLeft[1] <= 0) {
        for (int side = 0; side < SideCount; ++side) {
          // At least 1, and set before the armour: the uneven rest is drawn from 0 to ShipsLeft -
          // 1. For example, 7 ships x 50 + 3 = 353, which 7 does not divide.
          start.ShipsLeft[side] = maker.pick(1, 30);
          const bool sturdy = maker.chance(40);
          // Now and then armour that is not yet spread evenly over the ships.
          start.FleetArmour[side] = start.ShipsLeft[side] * maker.pick(0, sturdy ? 20'000 : 80) +
                                    (maker.chance(25) ? maker.pick(0, start.ShipsLeft[side] - 1) : 0);
          start.FleetShields[side] = maker.chance(30) ? 0 : maker.pick(0, sturdy ? 200'000 : 500);
        }
      }
      // Undoes the fleet changes of a trial in both states; the other fields keep what the last
      // exchange left there.
      for (BattleState& state : states) {
        state.ShipsLeft = start.ShipsLeft;
        state.FleetArmour = start.FleetArmour;
        state.FleetShields = start.FleetShields;
      }
      const bool commit = maker.chance(25);
      const int range = maker.pick(0, 9);
      taken.FireExchange(commit, range);
      refused.FireExchange(commit, range);
      expectSameState(states[0], states[1]);
      EXPECT_EQ(logs[0].LogText, logs[1].LogText);
      if (commit) start = states[0];
      if (HasFailure()) return;
    }
    // After all the exchanges both sources must stand at the same place in their sequence.
    EXPECT_EQ(randoms[0].Draw(), randoms[1].Draw());
  }
}

}  // namespace
}  // namespace dravolux
