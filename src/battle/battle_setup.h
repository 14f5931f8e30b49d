#pragma once
// Everything a battle reads about both sides and the options, as plain values. The window fills it
// once from its controls, the derived values and the catalogue (the controls cannot change while a
// battle runs); tests and tools fill it directly. Numbers carry the widths the battle state gives
// them; texts typed into boxes are already read the lenient way.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/component_catalogue.h"
#include "catalogue/side_values.h"

namespace dravolux {

inline constexpr int RowsPerSide = 7;
inline constexpr int SlotCount = 2 * RowsPerSide;

// One weapon row. Only a row with a quantity above 0 is looked at beyond its quantity.
struct WeaponRowSetup {
  std::uint8_t quantity = 0;
  // The weapon type index selected in the row; it decides beam, torpedo or capital-ship missile.
  std::size_t weaponType = 0;
  // The weapon's name as the row's type list shows it; the battle log quotes it.
  std::string weaponName;
  // The catalogue's WeaponDamage, WeaponInit, WeaponRange and WeaponAccuracy of weaponType.
  std::int16_t damage = 0;
  std::uint8_t initiative = 0;
  std::uint8_t range = 0;
  std::uint8_t accuracy = 0;
};

struct SideSetup {
  std::int16_t mass = 0;
  // HullFixed and HullInit of the selected hull type.
  bool hullFixed = false;
  std::uint8_t hullInitiative = 0;
  // Selected positions in the speed and tactics lists, counted from 0.
  int speedPosition = 0;
  int tactic = 0;
  bool warMonger = false;
  bool regeneratingShields = false;
  // Battle computers: the quantity and the ComputerTypeInit of the selected type.
  std::int16_t computerQuantity = 0;
  std::uint8_t computerInitiative = 0;
  // Beam deflectors are applied whenever the side carries at least one, even when their factor
  // has rounded down to 0: such a side lets no beam damage through.
  std::int16_t deflectorQuantity = 0;
  std::int16_t ships = 0;
  std::array<WeaponRowSetup, RowsPerSide> rows{};
};

struct BattleSetup {
  std::array<SideSetup, SideCount> sides{};
  // Both sides' derived values, as the window keeps them current.
  SideValues values{};
  bool energyDampener = false;
  // "One Turn" (16 rounds); otherwise "To the Death".
  bool oneTurn = true;
  std::uint8_t FirstTorpedoType = 0;
  std::uint8_t FirstCapitalMissileType = 0;
};

// The catalogue's side of a set-up, for the window and for tools. A type index beyond its table
// reads as an entry of zeros and an empty name.
void takeHullType(SideSetup& side, const ComponentCatalogue& catalogue, std::size_t hullType);
void takeComputers(SideSetup& side, const ComponentCatalogue& catalogue, std::int16_t quantity,
                   std::size_t computerType);
WeaponRowSetup weaponRow(const ComponentCatalogue& catalogue, std::uint8_t quantity,
                         std::size_t weaponType);

}  // namespace dravolux
