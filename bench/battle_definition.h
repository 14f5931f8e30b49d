#pragma once
// A battle described in a few lines of text, as the benchmark keeps its cases: the options, then
// "side A" and "side B", each followed by its choices by name as the data file lists them.
//
//   to the death            (or: one turn; energy dampener)
//   side A
//   hull Bench Cruiser      speed 3    tactics Most Net Damage
//   mass 200                ships 10   war monger    regenerating shields
//   armour 99 Bench Plate   (also shields, computers, jammers, capacitors, deflectors)
//   weapon 5 Bench Lance    (up to seven rows)
//
// One choice a line; blank lines and lines starting with "#" are skipped.

#include <filesystem>

#include "battle/battle_setup.h"
#include "catalogue/component_catalogue.h"

namespace dravolux {

// The set-up as the window would build it, derived values included. Throws std::runtime_error
// naming the line for anything it does not understand.
BattleSetup readBattleDefinition(const std::filesystem::path& file, const ComponentCatalogue& catalogue);

}  // namespace dravolux
