// The battle engine's speed: whole battles read from the definitions beside this file, and one
// trial exchange. The worst case is a "To the Death" battle of all 32,767 rounds with 48 trial
// exchanges and one real exchange of fourteen salvos a round.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "battle/battle_driver.h"
#include "battle/fire_exchange.h"
#include "battle_definition.h"
#include "catalogue/catalogue_reader.h"

namespace dravolux {
namespace {

const std::filesystem::path BenchFolder = DRAVOLUX_BENCH_DIR;

const ComponentCatalogue& benchCatalogue() {
  static const CatalogueRead read = readCatalogueFile(BenchFolder / "benchmark.dat");
  if (read.status != CatalogueRead::Status::Read) throw std::runtime_error(read.message);
  return read.catalogue;
}

// The window's side of the round report, minus the window: captions are formed, nothing shown.
class QuietView final : public RoundReportView {
 public:
  void setProgressCaption(std::string_view caption) override { benchmark::DoNotOptimize(caption.data()); }
  void setProgressValue(double value) override { benchmark::DoNotOptimize(value); }
  void setResultCaption(int, std::string_view caption) override { benchmark::DoNotOptimize(caption.data()); }
  bool stepByStepTicked() override { return false; }
  int showPage(std::string_view, std::string_view) override { return 1; }
  void untickStepByStep() override {}
};

void WholeBattle(benchmark::State& state, const char* definition, FiringShortcuts shortcuts) {
  BattleSetup setup;
  try {
    setup = readBattleDefinition(BenchFolder / definition, benchCatalogue());
  } catch (const std::exception& fault) {
    state.SkipWithError(fault.what());
    return;
  }
  Battle battle(shortcuts);
  for (auto _ : state) {
    SplitMix64 random(1);
    QuietView view;
    battle.playBattle(setup, random, view);
    benchmark::DoNotOptimize(battle.log().LogText.data());
  }
  state.counters["rounds"] = battle.state().Round - (battle.state().Round > battle.state().MaxRounds ? 1 : 0);
  state.counters["entries"] = battle.log().LogNo - 1;
  state.counters["logMB"] = static_cast<double>(battle.log().LogText.size()) / 1e6;
}

// One trial exchange of the worst case's fleets, from fleets that differ every time, so that no
// earlier trial can be remembered.
void TrialExchange(benchmark::State& state, FiringShortcuts shortcuts) {
  BattleSetup setup = readBattleDefinition(BenchFolder / "worst_case.battle", benchCatalogue());
  setup.oneTurn = true;
  Battle battle;
  SplitMix64 random(1);
  QuietView view;
  battle.playBattle(setup, random, view);
  BattleState fleets = battle.state();
  BattleLog log;
  const ExchangeRules rules = exchangeRulesFrom(setup);
  FireControl control(fleets, log, rules, random, shortcuts);
  const std::int32_t shields = fleets.FleetShields[1];
  std::int32_t step = 0;
  for (auto _ : state) {
    fleets.FleetShields[1] = shields - (step++ & 4095);
    control.FireExchange(false, 3);
    benchmark::DoNotOptimize(fleets.Damage);
  }
}

BENCHMARK_CAPTURE(WholeBattle, WorstCase, "worst_case.battle", FiringShortcuts::Taken)
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(WholeBattle, WorstCaseWithTies, "worst_case_ties.battle", FiringShortcuts::Taken)
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(WholeBattle, WorstCaseWithoutShortcuts, "worst_case.battle", FiringShortcuts::Refused)
    ->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(WholeBattle, OneTurn, "one_turn.battle", FiringShortcuts::Taken)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TrialExchange, Shortcuts, FiringShortcuts::Taken);
BENCHMARK_CAPTURE(TrialExchange, WithoutShortcuts, FiringShortcuts::Refused);

}  // namespace
}  // namespace dravolux

BENCHMARK_MAIN();
