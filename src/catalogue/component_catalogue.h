#pragma once
// The names and values of every hull, speed, tactic and component, as the data file gives them.
// A type index is an entry's position within its section, counted from 0 in file order; the same
// index selects the entry's name and its values. Entries not filled from the file are 0.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dravolux {

struct ComponentCatalogue {
  static constexpr std::size_t MaxHulls = 17;
  static constexpr std::size_t MaxArmour = 11;
  static constexpr std::size_t MaxShields = 9;
  static constexpr std::size_t MaxComputers = 3;
  static constexpr std::size_t MaxJammers = 4;
  static constexpr std::size_t MaxCapacitors = 2;
  static constexpr std::size_t MaxDeflectors = 1;
  static constexpr std::size_t MaxWeapons = 34;

  std::array<std::int16_t, MaxHulls> HullArmour{};
  std::array<std::uint8_t, MaxHulls> HullInit{};
  // -1 for a hull that cannot move in battle, 0 otherwise.
  std::array<std::int16_t, MaxHulls> HullFixed{};
  std::array<std::int32_t, MaxArmour> ArmourValue{};
  std::array<std::int32_t, MaxArmour> ArmourShields{};
  std::array<std::int32_t, MaxShields> ShieldValue{};
  std::array<std::int32_t, MaxShields> ShieldArmour{};
  std::array<std::int16_t, MaxComputers> ComputerTypePct{};
  std::array<std::uint8_t, MaxComputers> ComputerTypeInit{};
  std::array<std::int16_t, MaxJammers> JammerTypePct{};
  std::array<std::int16_t, MaxCapacitors> CapacitorTypePct{};
  std::array<std::int16_t, MaxDeflectors> DeflectorTypePct{};
  std::array<std::int16_t, MaxWeapons> WeaponDamage{};
  std::array<std::uint8_t, MaxWeapons> WeaponInit{};
  std::array<std::uint8_t, MaxWeapons> WeaponRange{};
  std::array<std::uint8_t, MaxWeapons> WeaponAccuracy{};

  // Weapons before the first of these positions are beams, those from it torpedoes, those from
  // the second capital-ship missiles; 0 when the file names no such weapon.
  std::uint8_t FirstTorpedoType = 0;
  std::uint8_t FirstCapitalMissileType = 0;

  // The names of each section in file order, as the type lists offer them.
  std::vector<std::string> HullNames;
  std::vector<std::string> SpeedNames;
  std::vector<std::string> TacticsNames;
  std::vector<std::string> ArmourNames;
  std::vector<std::string> ShieldNames;
  std::vector<std::string> ComputerNames;
  std::vector<std::string> JammerNames;
  std::vector<std::string> CapacitorNames;
  std::vector<std::string> DeflectorNames;
  std::vector<std::string> WeaponNames;

  bool operator==(const ComponentCatalogue&) const = default;
};

}  // namespace dravolux
