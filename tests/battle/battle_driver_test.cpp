#include "battle/battle_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_test_support.h"

namespace dravolux {
namespace {

constexpr int A = 0;
constexpr int B = 1;
// Weapon types: 0 is a beam, from 1 torpedoes.
constexpr std::size_t BeamType = 0;
constexpr std::size_t TorpedoType = 1;

WeaponRowSetup weapon(std::size_t type, std::string name, std::int16_t damage, std::uint8_t range,
                      std::uint8_t accuracy = 0, std::uint8_t quantity = 1) {
  return {quantity, type, std::move(name), damage, 0, range, accuracy};
}

BattleSetup twoShips() {
  BattleSetup setup;
  setup.FirstTorpedoType = 1;
  setup.FirstCapitalMissileType = 5;
  for (int side : {A, B}) {
    setup.sides[side].ships = 1;
    setup.values.ArmourPerShip[side] = 1'000;
  }
  return setup;
}

class BattleDriverTest : public ::testing::TestWithParam<FiringShortcuts> {
 protected:
  // Plays the battle with Step by Step ticked, keeping each round's page and a copy of the state
  // as the round's report found it.
  BattleOutcome play(const BattleSetup& setup, RandomSource& random) {
    view.stepByStep = true;
    view.onRound = [this] { reported.push_back(battle.state()); };
    return battle.playBattle(setup, random, view);
  }
  std::string page(int round) const { return view.pages.at(round - 1).prompt; }

  Battle battle{GetParam()};
  RecordingView view;
  std::vector<BattleState> reported;
};

// A side that moves in every phase it may: one torpedo salvo of one rolled shot per trial
// exchange, against a fixed hull without weapons, so a round takes 8 draws per step and 1 for
// its real exchange.
TEST_P(BattleDriverTest, MovementStepsByBattleSpeedAsFirstAndSecondMover) {
  const struct {
    int speedPosition;
    std::vector<int> firstMover, secondMover;  // steps in rounds 1 to 4
  } cases[] = {
      {0, {0, 1, 0, 0}, {1, 0, 0, 0}}, {1, {1, 0, 1, 0}, {1, 0, 1, 0}}, {2, {1, 1, 0, 1}, {1, 1, 1, 0}},
      {4, {1, 2, 1, 1}, {2, 1, 1, 1}}, {9, {3, 2, 3, 2}, {3, 2, 3, 2}},
  };
  for (const auto& c : cases) {
    for (bool first : {true, false}) {
      SCOPED_TRACE(testing::Message() << "speed position " << c.speedPosition << (first ? " first" : " second"));
      BattleSetup setup = twoShips();
      setup.sides[A].speedPosition = c.speedPosition;
      setup.sides[A].mass = first ? 10 : 5;
      setup.sides[A].rows[0] = weapon(TorpedoType, "Dart Torpedo", 0, 7, 50);
      setup.sides[B].mass = first ? 5 : 10;
      setup.sides[B].hullFixed = true;
      ConstantRandom random(0.9);
      std::vector<std::size_t> drawsByRound;
      Battle one(GetParam());
      RecordingView recording;
      recording.onRound = [&] { drawsByRound.push_back(random.taken()); };
      one.playBattle(setup, random, recording);
      std::vector<int> steps;
      for (std::size_t round = 0; round < 4; ++round) {
        const std::size_t draws = drawsByRound[round] - (round == 0 ? 0 : drawsByRound[round - 1]);
        ASSERT_EQ((draws - 1) % 8, 0u);
        steps.push_back(static_cast<int>((draws - 1) / 8));
      }
      EXPECT_EQ(steps, first ? c.firstMover : c.secondMover);
    }
  }
}

TEST_P(BattleDriverTest, SizeCheckRefusesFleetsBeyond32BitsAndKeepsTheLastBattle) {
  BattleSetup earlier = twoShips();
  earlier.sides[A].mass = 1;
  const struct {
    std::int16_t ships;
    std::int32_t armour, shields;
    BattleOutcome outcome;
  } cases[] = {
      {21'474, 100'000, 0, BattleOutcome::Played},  // 2,147,400,000
      {21'475, 100'000, 0, BattleOutcome::NumberTooLarge},
      {21'475, 1, 100'000, BattleOutcome::NumberTooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ships << " " << c.armour << " " << c.shields);
    ScriptedRandom none;
    Battle one(GetParam());
    RecordingView recording;
    ASSERT_EQ(one.playBattle(earlier, none, recording), BattleOutcome::Played);
    const BattleLog before = one.log();
    ASSERT_NE(before.LogText, "");
    const std::size_t shown = recording.events.size();

    BattleSetup setup = earlier;
    setup.oneTurn = false;
    setup.sides[B].ships = c.ships;
    setup.values.ArmourPerShip[B] = c.armour;
    setup.values.ShieldsPerShip[B] = c.shields;
    if (c.outcome == BattleOutcome::Played) setup.sides[A].rows[0] = weapon(BeamType, "Rift Cannon", 30'000, 7, 0, 99);
    EXPECT_EQ(one.playBattle(setup, none, recording), c.outcome);
    if (c.outcome == BattleOutcome::Played) {
      EXPECT_EQ(one.state().FleetArmour[B], 0);
      continue;
    }
    EXPECT_EQ(recording.events.size(), shown);
    EXPECT_EQ(one.log().LogText, before.LogText);
    EXPECT_EQ(one.log().LogNo, before.LogNo);
    EXPECT_EQ(one.state().MaxRounds, 16);
  }
}

TEST_P(BattleDriverTest, SideWithoutShipsPlaysNoRound) {
  BattleSetup setup = twoShips();
  setup.sides[B].ships = 0;
  ScriptedRandom none;  // equal masses would draw in the first phase
  EXPECT_EQ(play(setup, none), BattleOutcome::Played);
  EXPECT_EQ(view.events, std::vector<std::string>{});
  EXPECT_EQ(battle.log().LogText, "");
  EXPECT_EQ(battle.log().LogNo, 1);
}

TEST_P(BattleDriverTest, FixedHullNeverMovesReachesOneFurtherAndKeepsWarMonger) {
  BattleSetup setup = twoShips();
  setup.sides[A].hullFixed = true;
  setup.sides[A].hullInitiative = 4;
  setup.sides[A].warMonger = true;
  setup.sides[A].speedPosition = 10;
  setup.sides[A].mass = 10;
  setup.sides[A].rows[0] = weapon(BeamType, "Arc Emitter", 0, 3);
  setup.sides[B].speedPosition = 3;
  setup.sides[B].rows[0] = weapon(BeamType, "Arc Emitter", 0, 1);
  ScriptedRandom none;
  play(setup, none);
  EXPECT_EQ(battle.state().SlotRange[0], 4);
  EXPECT_EQ(battle.state().SlotRange[7], 1);
  EXPECT_EQ(battle.state().Initiative[A], 5);
  EXPECT_EQ(battle.log().LogText.find("Side \"A\" moved"), std::string::npos);
  // Side "B" closes in one column a round until its own reach, 1.
  EXPECT_EQ(page(1), "1) Side \"B\" moved to column 8. Range now 6.\r\n");
  EXPECT_EQ(page(3), "3) Side \"B\" moved to column 6. Range now 4.\r\n"
                     "4) Side \"A\" fired No.1 Arc Emitter at range 4.\r\n"
                     "     - Shield Hits: 0,  Armour Hits: 0,  Ships Killed: 0.\r\n");
}

TEST_P(BattleDriverTest, ShieldsRegenerateATenthRoundedHalfToEvenUpToFull) {
  const struct {
    std::int32_t full;
    std::int16_t sapperDamage;
    bool regenerating;
    std::vector<std::int32_t> shieldsAfterRound;
  } cases[] = {
      // 20 x 0.9^7 = 9.57 -> 9 a round; 25 regenerates 2, 35 regenerates 4.
      {25, 20, true, {16, 9, 2, 0}},
      {35, 20, true, {26, 21, 16}},
      // 300 x 0.9^7 -> 143; 1,015 regenerates 102.
      {1'015, 300, true, {872, 831, 790}},
      // 1 a round is lost and 2 regenerated, but never beyond the full 25.
      {25, 3, true, {24, 24, 24}},
      {25, 20, false, {16, 7, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.full);
    BattleSetup setup = twoShips();
    for (int side : {A, B}) setup.sides[side].hullFixed = true;
    setup.sides[A].regeneratingShields = c.regenerating;
    setup.values.ShieldsPerShip[A] = c.full;
    setup.sides[B].rows[0] = weapon(BeamType, "Ion Sapper", c.sapperDamage, 7);
    SplitMix64 random(5);
    std::vector<std::int32_t> shields;
    Battle one(GetParam());
    RecordingView recording;
    recording.onRound = [&] { shields.push_back(one.state().FleetShields[A]); };
    one.playBattle(setup, random, recording);
    shields.resize(c.shieldsAfterRound.size());
    EXPECT_EQ(shields, c.shieldsAfterRound);
  }
}

TEST_P(BattleDriverTest, FullShieldsNearThe32BitLimitRegenerateWithoutOverflow) {
  BattleSetup setup = twoShips();
  setup.sides[A].regeneratingShields = true;
  setup.values.ShieldsPerShip[A] = 2'000'000'000;
  SplitMix64 random(9);
  play(setup, random);
  ASSERT_EQ(reported.size(), 16u);
  for (const BattleState& state : reported) EXPECT_EQ(state.FleetShields[A], 2'000'000'000);
}

// Side "A" walks from column 2 to Side "B"'s fixed column 9 and fires at range 0 from round 7;
// every 16 rounds both sides go back to their columns and Side "B" gets the full shields of its
// surviving ships.
TEST_P(BattleDriverTest, ToTheDeathStartsAFreshTurnEverySixteenRounds) {
  BattleSetup setup = twoShips();
  setup.oneTurn = false;
  setup.sides[A].mass = 10;
  setup.sides[A].speedPosition = 3;
  setup.sides[A].rows[0] = weapon(BeamType, "Spark Cannon", 15, 0);
  setup.sides[B].hullFixed = true;
  setup.sides[B].ships = 20;
  setup.values.ArmourPerShip[B] = 10;
  setup.values.ShieldsPerShip[B] = 5;
  ScriptedRandom none;
  play(setup, none);

  EXPECT_EQ(page(1), "1) Side \"A\" moved to column 3. Range now 6.\r\n");
  EXPECT_EQ(page(7), "7) Side \"A\" moved to column 9. Range now 0.\r\n"
                     "8) Side \"A\" fired No.1 Spark Cannon at range 0.\r\n"
                     "     - Shield Hits: 15,  Armour Hits: 0,  Ships Killed: 0.\r\n");
  EXPECT_EQ(page(8), "9) Side \"A\" fired No.1 Spark Cannon at range 0.\r\n"
                     "     - Shield Hits: 15,  Armour Hits: 0,  Ships Killed: 0.\r\n");
  // 10 shields left: 5 reaches the armour, 200 spread as 20 x 9; then 15 a round.
  EXPECT_EQ(page(13), "14) Side \"A\" fired No.1 Spark Cannon at range 0.\r\n"
                      "     - Shield Hits: 10,  Armour Hits: 20,  Ships Killed: 0.\r\n");
  EXPECT_EQ(page(14), "15) Side \"A\" fired No.1 Spark Cannon at range 0.\r\n"
                      "     - Shield Hits: 0,  Armour Hits: 28,  Ships Killed: 1.\r\n");
  EXPECT_EQ(page(15), "16) Side \"A\" fired No.1 Spark Cannon at range 0.\r\n"
                      "     - Shield Hits: 0,  Armour Hits: 26,  Ships Killed: 1.\r\n");
  EXPECT_EQ(page(16), "17) Side \"A\" fired No.1 Spark Cannon at range 0.\r\n"
                      "     - Shield Hits: 0,  Armour Hits: 30,  Ships Killed: 2.\r\n");
  EXPECT_EQ(page(17), "18) Side \"A\" moved to column 3. Range now 6.\r\n");
  EXPECT_EQ(reported[16].ShipsLeft[B], 16);
  EXPECT_EQ(reported[16].FleetShields[B], 80);
  EXPECT_EQ(page(33), "35) Side \"A\" moved to column 3. Range now 6.\r\n");
  EXPECT_EQ(reported[32].ShipsLeft[B], 3);
  EXPECT_EQ(reported[32].FleetShields[B], 15);
  // Round 39 takes the shields, round 40 the last three ships.
  EXPECT_EQ(view.rounds, 40);
  EXPECT_EQ(view.results[B], "Side \"B\" Eliminated!");
  EXPECT_EQ(view.bar, 100.0);
}

// Side "A" keeps out of the reach of Side "B"'s range-0 beam; Side "B" follows it to the edge.
TEST_P(BattleDriverTest, StepsAwayGoToTheLowerColumnAtRangeZeroAndStopAtTheEdge) {
  BattleSetup setup = twoShips();
  setup.sides[A].mass = 10;
  setup.sides[A].speedPosition = 3;
  setup.sides[A].tactic = 0;
  setup.sides[A].rows[0] = weapon(BeamType, "Arc Emitter", 0, 1);
  setup.sides[B].speedPosition = 3;
  setup.sides[B].tactic = 3;
  setup.sides[B].rows[0] = weapon(BeamType, "Spark Cannon", 10, 0);
  ScriptedRandom none;
  play(setup, none);
  const std::string fireB = ") Side \"B\" fired No.1 Spark Cannon at range 0.\r\n"
                            "     - Shield Hits: 0,  Armour Hits: 10,  Ships Killed: 0.\r\n";
  const std::string fireA = ") Side \"A\" fired No.1 Arc Emitter at range 0.\r\n"
                            "     - Shield Hits: 0,  Armour Hits: 0,  Ships Killed: 0.\r\n";
  EXPECT_EQ(page(3), "5) Side \"A\" moved to column 5. Range now 2.\r\n"
                     "6) Side \"B\" moved to column 6. Range now 1.\r\n"
                     "7) Side \"A\" fired No.1 Arc Emitter at range 1.\r\n"
                     "     - Shield Hits: 0,  Armour Hits: 0,  Ships Killed: 0.\r\n");
  // Range 1 scores as high as any: Side "A" stays.
  EXPECT_EQ(page(4), "8) Side \"B\" moved to column 5. Range now 0.\r\n9" + fireB + "10" + fireA);
  EXPECT_EQ(page(5), "11) Side \"A\" moved to column 4. Range now 1.\r\n"
                     "12) Side \"B\" moved to column 4. Range now 0.\r\n13" + fireB + "14" + fireA);
  EXPECT_EQ(page(8), "23) Side \"A\" moved to column 1. Range now 1.\r\n"
                     "24) Side \"B\" moved to column 1. Range now 0.\r\n25" + fireB + "26" + fireA);
  // In column 1 the step away goes nowhere and is not logged.
  EXPECT_EQ(page(9), "27" + fireB + "28" + fireA);
  EXPECT_EQ(page(16), "41" + fireB + "42" + fireA);
  EXPECT_EQ(battle.state().FleetArmour[A], 1'000 - 13 * 10);
}

// Two weaponless sides at battle speed 2.5 both step in all three phases of round 1; the order in
// each phase shows who moved first. Equal masses draw in every phase of every round, also when
// nobody then moves (16 rounds, 3 draws each); unequal masses never draw.
TEST_P(BattleDriverTest, FirstMoverIsTheHeavierSideOrDrawnInEveryPhase) {
  auto move = [](int number, char side, int column, int range) {
    return std::to_string(number) + ") Side \"" + side + "\" moved to column " + std::to_string(column) +
           ". Range now " + std::to_string(range) + ".\r\n";
  };
  const std::string aFirst = move(1, 'A', 3, 6) + move(2, 'B', 8, 5);
  const std::string bFirst = move(1, 'B', 8, 6) + move(2, 'A', 3, 5);
  const struct {
    const char* what;
    std::int16_t massA, massB;
    std::vector<double> phaseDraws;
    std::string page;
  } cases[] = {
      {"drawn: A, B, B", 0, 0, {0.2, 0.7, 0.5}, aFirst + move(3, 'B', 7, 4) + move(4, 'A', 4, 3) + move(5, 'B', 6, 2) + move(6, 'A', 5, 1)},
      {"drawn: A, A, B", 7, 7, {0.4999, 0.0, 0.9}, aFirst + move(3, 'A', 4, 4) + move(4, 'B', 7, 3) + move(5, 'B', 6, 2) + move(6, 'A', 5, 1)},
      {"A heavier", 5, 3, {}, aFirst + move(3, 'A', 4, 4) + move(4, 'B', 7, 3) + move(5, 'A', 5, 2) + move(6, 'B', 6, 1)},
      {"B heavier", 0, 1, {}, bFirst + move(3, 'B', 7, 4) + move(4, 'A', 4, 3) + move(5, 'B', 6, 2) + move(6, 'A', 5, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BattleSetup setup = twoShips();
    for (int side : {A, B}) setup.sides[side].speedPosition = 9;
    setup.sides[A].mass = c.massA;
    setup.sides[B].mass = c.massB;
    std::vector<double> draws = c.phaseDraws;
    if (!draws.empty()) draws.resize(3 * 16, 0.9);
    ScriptedRandom random(draws);
    Battle one(GetParam());
    RecordingView recording;
    recording.stepByStep = true;
    one.playBattle(setup, random, recording);
    ASSERT_EQ(recording.pages.size(), 16u);
    EXPECT_EQ(recording.pages[0].prompt, c.page);
    EXPECT_EQ(random.taken(), draws.size());
  }
}

// Side "A" (battle speed 1, one step a round) carries a torpedo of reach 3 whose single shot is
// rolled in every exchange it fires in. Out of reach it only closes in: no trial exchange, so no
// draw until its real exchange reaches range 3; within reach each step tries ranges 0 to 3.
TEST_P(BattleDriverTest, StepsOutOfReachPlayNoTrialExchange) {
  BattleSetup setup = twoShips();
  setup.sides[A].mass = 10;
  setup.sides[A].speedPosition = 3;
  setup.sides[A].rows[0] = weapon(TorpedoType, "Dart Torpedo", 0, 3, 50);
  setup.sides[B].hullFixed = true;
  ConstantRandom random(0.9);
  std::vector<std::size_t> drawsByRound;
  view.onRound = [&] { drawsByRound.push_back(random.taken()); };
  battle.playBattle(setup, random, view);
  ASSERT_EQ(drawsByRound.size(), 16u);
  drawsByRound.resize(6);
  // Cumulative: ranges 6, 5, 4 fire nothing; range 3 one rolled shot; then 4 trials and 1 shot.
  EXPECT_EQ(drawsByRound, (std::vector<std::size_t>{0, 0, 0, 1, 6, 11}));
  EXPECT_EQ(battle.state().FleetArmour[B], 1'000);
}

// A side without any filled weapon row has reach 0: it closes in until both stand in the same
// column and stays there; the rounds without any move or salvo report no actions.
TEST_P(BattleDriverTest, SideWithoutWeaponsClosesInToRangeZeroAndStays) {
  BattleSetup setup = twoShips();
  setup.sides[A].mass = 10;
  setup.sides[A].speedPosition = 3;
  setup.sides[B].hullFixed = true;
  ScriptedRandom none;
  play(setup, none);
  ASSERT_EQ(view.pages.size(), 16u);
  for (int round = 1; round <= 7; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(page(round), std::to_string(round) + ") Side \"A\" moved to column " + std::to_string(round + 2) +
                               ". Range now " + std::to_string(7 - round) + ".\r\n");
  }
  for (int round = 8; round <= 16; ++round) EXPECT_EQ(page(round), "No actions to report.") << round;
  EXPECT_EQ(view.pages[15].title, "Battle Round 16 Summary");
  EXPECT_EQ(battle.log().LogNo, 8);
}

// With a weapon that reaches 9 squares the mover weighs ranges 8 and 9 as well.
TEST_P(BattleDriverTest, ReachBeyondSevenWeighsRangesUpToNine) {
  BattleSetup setup = twoShips();
  setup.sides[A].mass = 10;
  setup.sides[A].speedPosition = 3;
  setup.sides[A].tactic = 0;
  setup.sides[A].rows[0] = weapon(TorpedoType, "Long Torpedo", 0, 9, 100);
  setup.sides[B].hullFixed = true;
  setup.sides[B].rows[0] = weapon(BeamType, "Arc Emitter", 10, 6);
  ScriptedRandom none;
  play(setup, none);
  EXPECT_EQ(page(1), "1) Side \"A\" moved to column 1. Range now 8.\r\n"
                     "2) Side \"A\" fired No.1 Long Torpedo at range 8.\r\n"
                     "     - Shield Hits: 0,  Armour Hits: 0,  Ships Killed: 0.\r\n");
  EXPECT_EQ(page(2), "3) Side \"A\" fired No.1 Long Torpedo at range 8.\r\n"
                     "     - Shield Hits: 0,  Armour Hits: 0,  Ships Killed: 0.\r\n");
}

TEST_P(BattleDriverTest, OneTurnEndsWhenASideIsEliminated) {
  BattleSetup setup = twoShips();
  setup.sides[A].mass = 10;
  setup.sides[A].rows[0] = weapon(BeamType, "Rift Cannon", 10'000, 7);
  ScriptedRandom none;
  play(setup, none);
  EXPECT_EQ(view.rounds, 1);
  EXPECT_EQ(view.progress, "Battle Round  1");
  EXPECT_EQ(view.bar, 6.25);
  EXPECT_EQ(view.results[A], "Side \"A\": 1");
  EXPECT_EQ(view.results[B], "Side \"B\" Eliminated!");
}

TEST_P(BattleDriverTest, ToTheDeathEndsAfterRound32767WithLogNumbersBeyond) {
  BattleSetup setup = twoShips();
  setup.oneTurn = false;
  for (int side : {A, B}) setup.sides[side].rows[0] = weapon(BeamType, "Arc Emitter", 0, 7);
  SplitMix64 random(3);
  RecordingView quiet;
  battle.playBattle(setup, random, quiet);
  EXPECT_EQ(quiet.rounds, 32'767);
  EXPECT_EQ(quiet.progress, "Battle Round  32767");
  // Two firing entries a round and nothing else: nobody gains by moving.
  EXPECT_EQ(battle.log().LogNo, 2 * 32'767 + 1);
  const std::string& log = battle.log().LogText;
  EXPECT_NE(log.find("\r\n32768) Side \""), std::string::npos);
  EXPECT_NE(log.find("\r\n65534) Side \""), std::string::npos);
  EXPECT_EQ(log.find("65535)"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BothWays, BattleDriverTest, BothShortcutModes, shortcutsName);

}  // namespace
}  // namespace dravolux
