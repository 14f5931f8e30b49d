/*
 * Checks what one exchange of fire does to two fleets: who fires first, how many shots hit, how
 * damage is split between shields and armour, and what is logged. The parameterised tests fill an
 * Arena, run its FireControl and compare the resulting state or log; slots 0 to 6 belong to side
 * A, 7 to 13 to side B. They run with shortcuts taken and refused and expect the same both ways,
 * so a shortcut may change neither a result nor the draws. The last tests cover how weapon
 * categories follow from a setup.
 */
#include "battle/fire_exchange.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle_test_support.h"

namespace dravolux {
namespace {

constexpr int A = 0;
constexpr int B = 1;

// A battle state filled by hand, fought through a FireControl in the mode under test.
class Arena {
 public:
  explicit Arena(FiringShortcuts shortcuts) : shortcuts_(shortcuts) { log.LogNo = 1; }

  // Armour and shields are totals for the whole fleet, so 10 ships with 1,000 armour have 100
  // each. Ships is stored in 16 bits, which limits the count to 32,767.
  void fleet(int side, std::int32_t ships, std::int32_t armour, std::int32_t shields) {
    state.Ships[side] = static_cast<std::int16_t>(ships);
    state.ShipsLeft[side] = ships;
    state.FleetArmour[side] = armour;
    state.FleetShields[side] = shields;
  }
  void beam(int slot, std::uint8_t quantity, std::int16_t damage, std::int16_t range,
            std::string name = "Beam") {
    arm(slot, quantity, damage, range, 0, std::move(name));
    // Reads the name back from the rules because the parameter has already been moved into arm.
    // The torpedo flags are left alone, so a slot once filled by torpedo() stays a torpedo.
    rules.weapons[slot].sapper = rules.weapons[slot].name.ends_with("Sapper");
  }
  void torpedo(int slot, std::uint8_t quantity, std::int16_t damage, std::int16_t range,
               std::uint8_t accuracy, bool capital = false, std::string name = "Torpedo") {
    arm(slot, quantity, damage, range, accuracy, std::move(name));
    rules.weapons[slot].torpedo = true;
    rules.weapons[slot].capitalMissile = capital;
  }
  // Built on first use and then kept, so later exchanges of the same arena go through the same
  // FireControl, with whatever it carries over.
  FireControl& control() {
    if (!control_) control_.emplace(state, log, rules, random, shortcuts_);
    return *control_;
  }
  void exchange(bool commit, int range, std::vector<double> draws = {}) {
    // Assigns the new list into the existing member, because a control built for an earlier
    // exchange was given that same object to draw from.
    random = ScriptedRandom(std::move(draws));
    control().FireExchange(commit, range);
    EXPECT_EQ(random.left(), 0u) << "not every scripted draw was taken";
  }
  std::string entryNumbers() const {
    // "A3 B2 ..." : the side and row of every firing entry, in log order.
    std::string order;
    for (std::size_t at = log.LogText.find("Side \""); at != std::string::npos;
         at = log.LogText.find("Side \"", at + 1)) {
      order += log.LogText[at + 6];
      order += log.LogText[log.LogText.find("No.", at) + 3];
      order += ' ';
    }
    return order;
  }

  BattleState state;
  BattleLog log;
  ExchangeRules rules;
  ScriptedRandom random;

 private:
  void arm(int slot, std::uint8_t quantity, std::int16_t damage, std::int16_t range,
           std::uint8_t accuracy, std::string name) {
    state.SlotQty[slot] = quantity;
    state.SlotDamage[slot] = damage;
    state.SlotRange[slot] = range;
    state.SlotAccuracy[slot] = accuracy;
    rules.weapons[slot].name = std::move(name);
  }

  FiringShortcuts shortcuts_;
  // Declared after state, log, rules and random, so it is destroyed before the objects it was
  // built with.
  std::optional<FireControl> control_;
};

// row counts from 1. armourHits is all the armour the fleet lost, including the remainder dropped
// when the rest is spread over the survivors.
std::string entry(int number, char side, int row, const std::string& weapon, int range, long long shieldHits,
                  long long armourHits, long long killed) {
  return std::to_string(number) + ") Side \"" + side + "\" fired No." + std::to_string(row) + " " + weapon +
         " at range " + std::to_string(range) + ".\r\n     - Shield Hits: " + std::to_string(shieldHits) +
         ",  Armour Hits: " + std::to_string(armourHits) + ",  Ships Killed: " + std::to_string(killed) + ".\r\n";
}

class FireExchangeTest : public ::testing::TestWithParam<FiringShortcuts> {
 protected:
  Arena arena{GetParam()};
};

// The 200 is 10 ships x 2 beams x 10 damage, and 0.81 is 0.9 squared at range 2. The final 160 is
// 100 on the shields and 60 on the armour, too little to kill a ship of 100.
TEST_P(FireExchangeTest, BeamSalvoFallsOffAndPassesCapacitorsAndDeflectors) {
  arena.fleet(A, 10, 1'000, 0);
  arena.fleet(B, 10, 1'000, 100);
  arena.beam(0, 2, 10, 2, "Photon Rail");
  arena.rules.values.CapacitorFactor[A] = 110;
  arena.rules.values.DeflectorFactor[B] = 90;
  arena.rules.deflectorsFitted[B] = true;
  // 200, x 0.81 = 162, x 1.1 = 178.2 -> 178, x 0.9 = 160.2 -> 160.
  arena.exchange(true, 2);
  EXPECT_EQ(arena.log.LogText, entry(1, 'A', 1, "Photon Rail", 2, 100, 60, 0));
  EXPECT_EQ(arena.log.LogNo, 2);
  EXPECT_EQ(arena.state.FleetShields[B], 0);
  EXPECT_EQ(arena.state.FleetArmour[B], 940);
  EXPECT_EQ(arena.state.ShipsLeft[B], 10);
  EXPECT_EQ(arena.state.FleetArmour[A], 1'000);
}

// 10 beams of 25 deal 250, which kills two ships of 100 armour. The other 750 over 8 ships is
// 93.75, cut to 93 each, so 744 remain and the log shows 256 armour hits rather than 250.
TEST_P(FireExchangeTest, KillsSpreadTheRestOverTheSurvivorsAndLoseTheRemainder) {
  arena.fleet(A, 10, 1'000, 0);
  arena.fleet(B, 10, 1'000, 0);
  arena.beam(0, 1, 25, 0);
  arena.exchange(true, 0);
  EXPECT_EQ(arena.state.ShipsLeft[B], 8);
  EXPECT_EQ(arena.state.FleetArmour[B], 744);
  EXPECT_EQ(arena.log.LogText, entry(1, 'A', 1, "Beam", 0, 0, 256, 2));
}

// 15 x 1.1 = 16.5 goes down to 16 and 25 x 1.1 = 27.5 up to 28; rounding halves up would give 17
// for the first. The shields absorb the whole salvo, so no armour remainder blurs the figure.
TEST_P(FireExchangeTest, CapacitorQuotientRoundsHalfToEven) {
  const struct {
    std::int16_t damage;
    long long dealt;
  } cases[] = {{15, 16}, {25, 28}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    Arena one(GetParam());
    one.fleet(A, 1, 100, 0);
    one.fleet(B, 1, 100, 1'000);
    one.beam(0, 1, c.damage, 0);
    one.rules.values.CapacitorFactor[A] = 110;
    one.exchange(false, 0);
    EXPECT_EQ(one.state.Damage[B], c.dealt);
  }
}

// Raw values count ten-thousandths. Computers shrink the chance of a miss: 1 - 0.65 x 0.70 =
// 0.545. Jammers shrink the chance of a hit: 0.75 x 0.70 = 0.525. Equal percentages cancel out,
// leaving accuracy 60 at 0.6.
TEST_P(FireExchangeTest, HitChanceFromComputersAndJammers) {
  const struct {
    std::uint8_t accuracy;
    std::uint8_t computers;
    std::uint8_t jammers;
    std::int64_t chanceRaw;
  } cases[] = {
      {35, 30, 0, 5'450},  {75, 0, 30, 5'250}, {60, 40, 40, 6'000}, {1, 0, 95, 5},
      // Beyond the limits: accuracy above 100 counts as 100 before computers and jammers act.
      {150, 0, 30, 7'000}, {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.accuracy} << " " << int{c.computers} << " " << int{c.jammers});
    Arena one(GetParam());
    one.torpedo(3, 1, 10, 1, c.accuracy);
    one.rules.values.ComputerPct[A] = c.computers;
    one.rules.values.JammerPct[B] = c.jammers;
    EXPECT_EQ(one.control().hitChance(3).raw(), c.chanceRaw);
  }
}

// 18 of the 40 shots miss, and each miss takes an eighth of 50 from the shields, 6 without the
// fraction: 108 of 300. The 22 hits carry 1,100, of which the shields take their last 192 and the
// armour 908. That kills 4 ships of 200, and the 1,092 left divide evenly over 6.
TEST_P(FireExchangeTest, TorpedoSalvoWorkedExample) {
  arena.log.LogNo = 5;
  arena.fleet(B, 10, 1'000, 0);
  arena.fleet(A, 10, 2'000, 300);
  arena.torpedo(8, 4, 50, 3, 35, false, "Alpha Torpedo");
  arena.rules.values.ComputerPct[B] = 30;
  // 40 shots at 0.545: 21.8 -> 22 hits, ratio 1.0092, no shot rolled.
  arena.exchange(true, 3);
  EXPECT_EQ(arena.log.LogText, "5) Side \"B\" fired No.2 Alpha Torpedo at range 3.\r\n"
                               "     - Shield Hits: 300,  Armour Hits: 908,  Ships Killed: 4.\r\n");
  EXPECT_EQ(arena.state.ShipsLeft[A], 6);
  EXPECT_EQ(arena.state.FleetArmour[A], 1'092);
  EXPECT_EQ(arena.state.FleetShields[A], 0);
}

// 10 hits of 40 strike a fleet without shields that has 50 armour per ship. Capital ship missiles
// double to 80, yet each hit kills only one ship, so 10 ships and their 500 armour are lost, not
// 800 / 50 = 16 ships. Plain torpedoes pool their 400 and kill 8.
TEST_P(FireExchangeTest, CapitalShipMissilesDoubleOnBareHullsAndKillOneShipPerHit) {
  const struct {
    bool capital;
    std::int32_t shipsLeft;
    long long armourHits;
  } cases[] = {{true, 10, 500}, {false, 12, 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.capital);
    Arena one(GetParam());
    one.fleet(A, 2, 100, 0);
    one.fleet(B, 20, 1'000, 0);
    one.torpedo(0, 5, 40, 0, 100, c.capital);
    one.exchange(true, 0);
    EXPECT_EQ(one.state.ShipsLeft[B], c.shipsLeft);
    EXPECT_EQ(one.log.LogText, entry(1, 'A', 1, "Torpedo", 0, 0, c.armourHits, 20 - c.shipsLeft));
  }
}

// With 10 shields the misses clear them, so the hits double to 5 x 32 = 160. With 11, one point
// survives and prevents the doubling: of 80 damage 79 reach the armour, and 9,921 over 10 ships is
// 992 each, so the log still shows 80.
TEST_P(FireExchangeTest, DoublingIsDecidedAfterTheMissesBeforeTheHits) {
  const struct {
    std::int32_t shields;
    long long armourHits;
  } cases[] = {{10, 160}, {11, 80}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shields);
    Arena one(GetParam());
    one.fleet(A, 1, 100, 0);
    one.fleet(B, 10, 10'000, c.shields);
    // 10 shots at 0.5: 5 hits; the misses take 5 x 2 shields, the hits 5 x 8.
    one.torpedo(0, 10, 16, 0, 50, true);
    one.exchange(true, 0);
    EXPECT_EQ(one.log.LogText, entry(1, 'A', 1, "Torpedo", 0, c.shields, c.armourHits, 0));
  }
}

// The expected hits are rounded to a whole number, halves to even, and the ratio is that number
// over the expected hits. From 0.9 to 1.1 inclusive the rounded number is kept; outside, each shot
// is rolled and hits when its draw is below the chance. For 2 shots at 0.35, 0.7 becomes 1 and 1 /
// 0.7 = 1.4286, so two draws are taken: 0.2 hits and 0.5 misses.
TEST_P(FireExchangeTest, RoundingTestRollsSmallSalvosShotByShot) {
  const struct {
    const char* what;
    std::uint8_t quantity;
    std::uint8_t accuracy;
    std::uint8_t computers;
    std::vector<double> draws;
    long long shieldHits;  // 2 per miss, 8 per hit
  } cases[] = {
      {"2 shots at 0.35: ratio 1.4286", 2, 35, 0, {0.2, 0.5}, 10},
      {"10 shots at 0.45: 4 hits, ratio 0.8889", 10, 45, 0, {0.1, 0.1, 0.1, 0.1, 0.1, 0.9, 0.9, 0.9, 0.9, 0.9}, 50},
      {"20 shots at 0.5: kept", 20, 50, 0, {}, 100},
      {"1 shot at 0.5: 0 hits, ratio 0", 1, 50, 0, {0.4999}, 8},
      {"7 shots at 0.4762: ratio exactly 0.9 is kept", 7, 3, 46, {}, 32},
      {"4 shots at 0.6818: ratio exactly 1.1 is kept", 4, 14, 63, {}, 26},
      {"1 shot at 0.909: ratio 1.1001 is rolled", 1, 9, 90, {0.95}, 2},
      {"hit chance equal to the draw misses", 1, 50, 0, {0.5}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Arena one(GetParam());
    one.fleet(A, 1, 100, 0);
    one.fleet(B, 10, 100'000, 1'000);
    one.torpedo(0, c.quantity, 16, 0, c.accuracy);
    // Computers bring the chance to the exact limits: accuracy 3 with 46 gives 1 - 0.97 x 0.54 =
    // 0.4762. Seven shots expect 3.3334 hits, and 3 / 3.3334 is 0.9 at four decimals.
    one.rules.values.ComputerPct[A] = c.computers;
    one.exchange(true, 0, c.draws);
    EXPECT_EQ(1'000 - one.state.FleetShields[B], c.shieldHits);
  }
}

TEST_P(FireExchangeTest, SlotsThatCannotReachOrHoldNothingAreRuledOut) {
  arena.fleet(A, 1, 100, 0);
  arena.fleet(B, 1, 100, 1'000);
  arena.beam(0, 1, 10, 3);
  // An empty row never fires, whatever stands in its other tables.
  arena.torpedo(1, 0, 50, 5, 100);
  const BattleState before = arena.state;
  arena.exchange(true, 4);
  EXPECT_EQ(arena.log.LogText, "");
  EXPECT_EQ(arena.log.LogNo, 1);
  EXPECT_EQ(arena.state.FleetShields, before.FleetShields);
  arena.exchange(true, 3);
  EXPECT_EQ(arena.entryNumbers(), "A1 ");
}

TEST_P(FireExchangeTest, EmptyRowsNeverFireEvenAtRangeZero) {
  arena.fleet(A, 1, 100, 0);
  arena.fleet(B, 1, 100, 0);
  arena.exchange(true, 0);
  arena.exchange(false, 0);
  EXPECT_EQ(arena.log.LogText, "");
  EXPECT_EQ(arena.state.Damage[A], 0);
  EXPECT_EQ(arena.state.Damage[B], 0);
}

TEST_P(FireExchangeTest, LossesTakeEffectWithinTheExchange) {
  arena.state.Initiative[A] = 5;
  arena.fleet(A, 10, 1'000, 0);
  arena.fleet(B, 10, 1'000, 0);
  arena.beam(0, 1, 50, 0);
  arena.beam(7, 1, 10, 0);
  arena.exchange(true, 0);
  // Side "B" fires with the 5 ships it has left.
  EXPECT_EQ(arena.log.LogText, entry(1, 'A', 1, "Beam", 0, 0, 500, 5) + entry(2, 'B', 1, "Beam", 0, 0, 50, 0));
  EXPECT_EQ(arena.state.FleetArmour[A], 950);
}

TEST_P(FireExchangeTest, EliminationEndsTheExchangeAtOnce) {
  arena.state.Initiative[A] = 5;
  arena.fleet(A, 10, 1'000, 0);
  arena.fleet(B, 10, 1'000, 0);
  arena.beam(0, 1, 200, 0);
  arena.beam(1, 1, 10, 0);
  arena.beam(7, 1, 10, 0);
  arena.exchange(true, 0);
  // The armour hits are all the armour the side had, not the 2,000 of the salvo.
  EXPECT_EQ(arena.log.LogText, entry(1, 'A', 1, "Beam", 0, 0, 1'000, 10));
  EXPECT_EQ(arena.state.ShipsLeft[B], 0);
  EXPECT_EQ(arena.state.FleetArmour[B], 0);
  EXPECT_EQ(arena.state.FleetArmour[A], 1'000);
}

// A slot's order is its side's initiative plus its own. The beams deal 0 damage, so both fleets
// survive and every filled slot gets its turn. Slots 1 and 3 are equal in order, reach and side,
// which leaves the slot number to decide.
TEST_P(FireExchangeTest, OrderByInitiativeThenShorterReachThenLowerSlotWithoutDraws) {
  arena.fleet(A, 1, 100, 0);
  arena.fleet(B, 1, 100, 0);
  arena.state.Initiative[B] = 1;
  arena.beam(1, 1, 0, 4);
  arena.beam(3, 1, 0, 4);
  arena.beam(0, 1, 0, 5);
  arena.state.SlotInit[0] = 1;
  arena.beam(7, 1, 0, 3);
  arena.beam(13, 1, 0, 4);
  arena.state.SlotInit[13] = 2;
  // 13: 3; then 7 (order 1, reach 3) before 0 (order 1, reach 5); then 1 before 3.
  arena.exchange(true, 0);
  EXPECT_EQ(arena.entryNumbers(), "B7 B1 A1 A2 A4 ");
}

// For each turn the slots yet to fire are compared from the lowest up, the best so far meeting the
// next. Only equal slots of opposite sides take a draw, and 0.5 or more hands the lead to the
// later slot. Results are not remembered: in the second case slot 2 holds against 8 with 0.3,
// loses to 9 with 0.6, and draws against 8 again for the next turn.
TEST_P(FireExchangeTest, TiesBetweenTheSidesTakeOneDrawPerComparison) {
  const struct {
    std::uint8_t initiative8, initiative9;
    std::vector<double> draws;
    const char* order;
  } cases[] = {
      // 2 v 8 goes to 8 (0.5 is enough), and 9 meets 8 of its own side without a draw; then 2 v 9.
      {0, 0, {0.5, 0.2}, "B2 A3 B3 "},
      // 2 stays against 8, loses to 9; then 2 v 8 again.
      {0, 0, {0.3, 0.6, 0.1}, "B3 A3 B2 "},
      // 2 stays against both; then 8 and 9 meet only each other.
      {0, 0, {0.3, 0.2}, "A3 B2 B3 "},
      // 8 wins its draw against 2, but 9 outranks both.
      {0, 1, {0.7, 0.2}, "B3 A3 B2 "},
      // 8 outranks 2 without a draw, and 9 then meets 8 of its own side.
      {1, 0, {0.2}, "B2 A3 B3 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    Arena one(GetParam());
    one.fleet(A, 1, 100, 0);
    one.fleet(B, 1, 100, 0);
    one.beam(2, 1, 0, 4);
    one.beam(8, 1, 0, 4);
    one.beam(9, 1, 0, 4);
    one.state.SlotInit[8] = c.initiative8;
    one.state.SlotInit[9] = c.initiative9;
    one.exchange(true, 0, c.draws);
    EXPECT_EQ(one.entryNumbers(), c.order);
  }
}

TEST_P(FireExchangeTest, SapperBeamsTakeShieldsButNeverArmour) {
  arena.fleet(A, 1, 100, 0);
  arena.fleet(B, 10, 1'000, 50);
  arena.beam(0, 1, 100, 0, "Ion Sapper");
  arena.exchange(true, 0);
  EXPECT_EQ(arena.log.LogText, entry(1, 'A', 1, "Ion Sapper", 0, 50, 0, 0));
}

TEST_P(FireExchangeTest, BeamEqualToTheShieldsLeavesTheArmour) {
  arena.fleet(A, 1, 100, 0);
  arena.fleet(B, 10, 1'000, 50);
  arena.beam(0, 1, 50, 0);
  arena.exchange(true, 0);
  EXPECT_EQ(arena.log.LogText, entry(1, 'A', 1, "Beam", 0, 50, 0, 0));
}

TEST_P(FireExchangeTest, TorpedoSalvoWithoutHitsStillStrikesTheShieldsWithItsMisses) {
  arena.fleet(A, 1, 100, 0);
  arena.fleet(B, 10, 1'000, 50);
  arena.torpedo(0, 2, 16, 0, 10);
  arena.exchange(true, 0, {0.5, 0.9});
  EXPECT_EQ(arena.log.LogText, entry(1, 'A', 1, "Torpedo", 0, 4, 0, 0));
}

TEST_P(FireExchangeTest, TrialExchangeChangesOnlyDamageAndTheRandomSource) {
  arena.fleet(A, 10, 1'000, 40);
  arena.fleet(B, 10, 1'000, 30);
  arena.state.Initiative[A] = 2;
  // 500 damage: 30 shields, 470 armour, 4 ships; 528 armour left on 6 ships.
  arena.beam(0, 1, 50, 0);
  // 10 shots at 0.5, kept: 5 misses take 25 shields (none left), 5 hits 100 + 100 armour, 2 ships.
  arena.torpedo(1, 1, 40, 0, 50);
  // 4 ships left, 4 shots at 0.1: 0.4 rounds to 0, so all four are rolled; 2 hit.
  arena.torpedo(7, 1, 16, 0, 10);
  arena.log.LogText = "earlier\r\n";
  const BattleState before = arena.state;
  const std::vector<double> draws{0.05, 0.5, 0.5, 0.05};
  arena.exchange(false, 0, draws);
  EXPECT_EQ(arena.log.LogText, "earlier\r\n");
  EXPECT_EQ(arena.log.LogNo, 1);
  EXPECT_EQ(arena.state.ShipsLeft, before.ShipsLeft);
  EXPECT_EQ(arena.state.FleetArmour, before.FleetArmour);
  EXPECT_EQ(arena.state.FleetShields, before.FleetShields);
  const auto damage = arena.state.Damage;
  EXPECT_EQ(damage[B], 30 + (1'000 - 328));
  // 2 misses take 4 shields, 2 hits 16 shields and 16 armour, spread as 980.
  EXPECT_EQ(damage[A], 20 + 20);

  // The real exchange with the same draws loses exactly what the trial reported.
  arena.exchange(true, 0, draws);
  // Damage counts shields and armour together, including the remainder lost in spreading. Without
  // that remainder side A would show 20 + 16 = 36 instead of 40.
  for (int side : {A, B}) {
    SCOPED_TRACE(side);
    EXPECT_EQ(damage[side], (std::int64_t{before.FleetArmour[side]} - arena.state.FleetArmour[side]) +
                                (before.FleetShields[side] - arena.state.FleetShields[side]));
  }
  EXPECT_EQ(arena.state.Damage, damage);
}

TEST_P(FireExchangeTest, RepeatedTrialWithoutDrawsGivesTheSameDamage) {
  arena.fleet(A, 10, 1'000, 0);
  arena.fleet(B, 10, 1'000, 0);
  arena.beam(0, 1, 25, 0);
  for (int i = 0; i < 3; ++i) {
    arena.exchange(false, 0);
    EXPECT_EQ(arena.state.Damage[B], 256);
    EXPECT_EQ(arena.state.FleetArmour[B], 1'000);
  }
  // A changed fleet gives a fresh result.
  arena.state.ShipsLeft[A] = 4;
  arena.state.FleetArmour[A] = 400;
  arena.exchange(false, 0);
  EXPECT_EQ(arena.state.Damage[B], 100);
}

// Beyond the 32-bit limits the salvo is worked out in 64 bits: the target is simply destroyed.
TEST_P(FireExchangeTest, HugeSalvosAreWorkedOutIn64Bits) {
  for (bool torpedo : {false, true}) {
    SCOPED_TRACE(torpedo);
    Arena one(GetParam());
    one.fleet(A, 32'000, 100'000, 0);
    one.fleet(B, 20'000, 2'000'000'000, 2'000'000'000);
    if (torpedo)
      one.torpedo(0, 99, 32'000, 0, 50);
    else
      one.beam(0, 99, 32'000, 0);
    one.exchange(false, 0);
    EXPECT_EQ(one.state.Damage[B], 4'000'000'000LL);
    one.exchange(true, 0);
    EXPECT_EQ(one.log.LogText, entry(1, 'A', 1, torpedo ? "Torpedo" : "Beam", 0, 2'000'000'000, 2'000'000'000, 20'000));
  }
}

// A side without armour per ship loses every ship a salvo reaches, also when shields take it.
TEST_P(FireExchangeTest, SalvoAgainstNoArmourPerShipKillsEveryShipLeft) {
  // Armour per ship is 0 here, so the kills cannot come from dividing by it. Both torpedoes hit
  // and put half of their 16 on the shields, 16 in all; the beam puts its 10 there.
  for (bool torpedo : {false, true}) {
    SCOPED_TRACE(torpedo);
    Arena one(GetParam());
    one.fleet(A, 1, 100, 0);
    one.fleet(B, 5, 0, 100);
    if (torpedo)
      one.torpedo(0, 2, 16, 0, 100);
    else
      one.beam(0, 1, 10, 0);
    one.exchange(true, 0);
    EXPECT_EQ(one.log.LogText, entry(1, 'A', 1, torpedo ? "Torpedo" : "Beam", 0, torpedo ? 16 : 10, 0, 5));
    EXPECT_EQ(one.state.ShipsLeft[B], 0);
  }
}

// With a chance of 0 the expected hits are 0 too, and no ratio can be formed from them. All three
// shots miss and take 2 shields each.
TEST_P(FireExchangeTest, AccuracyZeroHitsNothingWithoutDraws) {
  arena.fleet(A, 1, 100, 0);
  arena.fleet(B, 10, 1'000, 50);
  arena.torpedo(0, 3, 16, 0, 0);
  arena.exchange(true, 0);
  EXPECT_EQ(arena.log.LogText, entry(1, 'A', 1, "Torpedo", 0, 6, 0, 0));
}

// The factor is not set here; the fitted flag decides whether it applies. When it does, the beam
// drops to 0 but still gets its log entry. Torpedoes ignore deflectors: 5 misses take 10 shields,
// and 5 hits take 40 more and 40 armour.
TEST_P(FireExchangeTest, DeflectorsWhoseFactorRoundsToZeroStopEveryBeam) {
  const struct {
    bool fitted;
    long long beamDamage;
  } cases[] = {{true, 0}, {false, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fitted);
    Arena one(GetParam());
    one.fleet(A, 1, 100, 0);
    one.fleet(B, 10, 1'000, 1'000);
    one.state.Initiative[A] = 1;
    one.beam(0, 1, 100, 0);
    one.torpedo(1, 10, 16, 0, 50);
    one.rules.deflectorsFitted[B] = c.fitted;
    one.exchange(true, 0);
    EXPECT_EQ(one.log.LogText, entry(1, 'A', 1, "Beam", 0, c.beamDamage, 0, 0) +
                                   entry(2, 'A', 2, "Torpedo", 0, 50, 40, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(BothWays, FireExchangeTest, BothShortcutModes, shortcutsName);

// A type at or past FirstTorpedoType is a torpedo, and at or past FirstCapitalMissileType also a
// capital ship missile. A sapper must come before the torpedoes and have a name ending in Sapper,
// capital included, so type 4 is none despite its name.
TEST(ExchangeRules, WeaponCategoriesFollowTheTwoPositions) {
  BattleSetup setup;
  setup.FirstTorpedoType = 3;
  setup.FirstCapitalMissileType = 5;
  const struct {
    std::size_t type;
    const char* name;
    bool torpedo, capital, sapper;
  } rows[] = {
      {1, "Ion Sapper", false, false, true},   {2, "Ion sapper", false, false, false},
      {2, "Sapper Lance", false, false, false}, {3, "Alpha Torpedo", true, false, false},
      {4, "Sapper", true, false, false},        {5, "Jihad Missile", true, true, false},
      {9, "Big Missile", true, true, false},
  };
  for (int row = 0; row < 7; ++row) {
    setup.sides[1].rows[row].weaponType = rows[row].type;
    setup.sides[1].rows[row].weaponName = rows[row].name;
  }
  setup.sides[0].deflectorQuantity = 1;
  const ExchangeRules rules = exchangeRulesFrom(setup);
  for (int row = 0; row < 7; ++row) {
    SCOPED_TRACE(rows[row].name);
    const SlotWeapon& weapon = rules.weapons[7 + row];
    EXPECT_EQ(weapon.name, rows[row].name);
    EXPECT_EQ(weapon.torpedo, rows[row].torpedo);
    EXPECT_EQ(weapon.capitalMissile, rows[row].capital);
    EXPECT_EQ(weapon.sapper, rows[row].sapper);
  }
  EXPECT_TRUE(rules.deflectorsFitted[0]);
  EXPECT_FALSE(rules.deflectorsFitted[1]);
}

// Both positions are left unset, and type 0 already counts as at or past them. Being a torpedo,
// the weapon is no sapper in spite of its name.
TEST(ExchangeRules, WithoutTheNamedWeaponsEveryWeaponIsACapitalShipMissile) {
  BattleSetup setup;
  setup.sides[0].rows[0].weaponName = "Ion Sapper";
  const ExchangeRules rules = exchangeRulesFrom(setup);
  EXPECT_TRUE(rules.weapons[0].torpedo);
  EXPECT_TRUE(rules.weapons[0].capitalMissile);
  EXPECT_FALSE(rules.weapons[0].sapper);
}

}  // namespace
}  // namespace dravolux
