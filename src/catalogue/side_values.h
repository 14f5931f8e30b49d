#pragma once
// The derived values of both sides, indexed by side (0 for Side "A", 1 for Side "B"). The window
// stores each field when it recomputes it; the battle only reads them.

#include <array>
#include <cstdint>

namespace dravolux {

inline constexpr int SideCount = 2;

struct SideValues {
  std::array<std::int32_t, SideCount> ArmourPerShip{};
  std::array<std::int32_t, SideCount> ShieldsPerShip{};
  std::array<std::uint8_t, SideCount> ComputerPct{};      // 0 to 95
  std::array<std::uint8_t, SideCount> JammerPct{};        // 0 to 95
  std::array<std::uint8_t, SideCount> CapacitorFactor{};  // percent; 0 means no capacitors
  std::array<std::uint8_t, SideCount> DeflectorFactor{};  // percent let through; 0 means none
};

}  // namespace dravolux
