#pragma once
// "Calculate": frmMain::RunBattle, the Click of mnuCalculateItem, shows the hourglass and
// "Initializing...", reads the battle's set-up from the window once, tells the user when the
// fleets are too large to count, and otherwise has the battle played, reported round by round on
// the window. The controls cannot change while it runs, so one reading serves the whole battle.

#include "battle/battle_setup.h"

namespace dravolux {

struct ComponentCatalogue;
struct MainWindowControls;
struct SideValues;

inline constexpr const char* InitializingCaption = "Initializing...";

// Both side definitions and the battle options as the controls hold them: every number by the
// lenient reading, the selected position of each list (a weapon row's only when it has a
// quantity), check boxes ticked at the value 1, the weapon names as the lists show them, with the
// catalogue's values of the chosen types and the derived values the window keeps current.
BattleSetup readBattleSetup(const MainWindowControls& controls, const ComponentCatalogue& catalogue,
                            const SideValues& values);

}  // namespace dravolux
