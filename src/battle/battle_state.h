#pragma once
// The battle state and the battle log: both fleets while a battle runs, and the account of every
// move and salvo. Every calculation rebuilds them; they keep the last battle's values until then.
// Side s is 0 for Side "A" and 1 for Side "B"; slot k = 7 x side + row.

#include <array>
#include <cstdint>
#include <string>

#include "battle/battle_setup.h"

namespace dravolux {

struct BattleState {
  std::array<std::int16_t, SideCount> Ships{};
  // Surviving ships; 0 once the side is eliminated.
  std::array<std::int32_t, SideCount> ShipsLeft{};
  // Always ShipsLeft x the armour per ship of the survivors.
  std::array<std::int32_t, SideCount> FleetArmour{};
  // Never below 0.
  std::array<std::int32_t, SideCount> FleetShields{};
  std::array<std::int16_t, SideCount> Initiative{};

  // Per slot; all 0 for an empty weapon row.
  std::array<std::uint8_t, SlotCount> SlotQty{};
  std::array<std::int16_t, SlotCount> SlotDamage{};
  std::array<std::uint8_t, SlotCount> SlotInit{};
  std::array<std::int16_t, SlotCount> SlotRange{};
  std::array<std::uint8_t, SlotCount> SlotAccuracy{};

  // Counted in 32 bits so that the last round, 32,767, ends the loop instead of wrapping it.
  std::int32_t Round = 0;
  std::int16_t MaxRounds = 0;
  // Armour plus shields each side lost in the last trial exchange; 64 bits, since the two
  // losses together can exceed 32 bits.
  std::array<std::int64_t, SideCount> Damage{};
};

struct BattleLog {
  // Entries of one or two lines, every line ending in CR LF.
  std::string LogText;
  // The number of the next entry; 32 bits, so numbering goes on past 32,767.
  std::int32_t LogNo = 0;
};

inline constexpr int sideOfSlot(int slot) { return slot / RowsPerSide; }

// MaxRounds of "One Turn" and of "To the Death".
inline constexpr std::int16_t OneTurnRounds = 16;
inline constexpr std::int16_t ToTheDeathRounds = 32'767;

}  // namespace dravolux
