#pragma once
// What a battle file holds: both side definitions, Side "A" first, as 68 items, one a line. Each
// side gives 20 items of its own controls, then its seven weapon rows, quantity before type.
// Text boxes are stored as texts, list positions and check values as numbers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace dravolux {

// The controls of a side definition that a battle file stores.
enum class BattleFileControl : std::uint8_t {
  ShipDesc,
  HullType,
  Mass,
  Speed,
  Tactics,
  WarMonger,
  NumShips,
  ArmourQty,
  ArmourType,
  ShieldsQty,
  ShieldsType,
  ShieldsRegen,
  ComputersQty,
  ComputersType,
  JammersQty,
  JammersType,
  CapacitorsQty,
  CapacitorsType,
  DeflectorsQty,
  DeflectorsType,
  WeaponsQty,
  WeaponsType,
};

enum class BattleFileItemKind : std::uint8_t { Text, Number };

// One line of a battle file and the control it belongs to.
struct BattleFileItem {
  static constexpr int WeaponRows = 7;  // weapon rows of a side

  std::uint8_t side = 0;  // 0 for Side "A", 1 for Side "B"
  BattleFileControl control = BattleFileControl::ShipDesc;
  std::uint8_t row = 0;  // the weapon row 0 to 6; 0 for every other control
  BattleFileItemKind kind = BattleFileItemKind::Text;

  // The index into the control's array: the weapon slot 7 x side + row for a weapon row,
  // otherwise the side.
  constexpr int controlIndex() const {
    const bool weapon = control == BattleFileControl::WeaponsQty || control == BattleFileControl::WeaponsType;
    return weapon ? WeaponRows * side + row : side;
  }
  // A check box: its value is 0 clear, 1 ticked or 2 greyed.
  constexpr bool isCheckBox() const {
    return control == BattleFileControl::WarMonger || control == BattleFileControl::ShieldsRegen;
  }
};

namespace battle_file_detail {

struct ControlForm {
  BattleFileControl control;
  BattleFileItemKind kind;
};

using enum BattleFileControl;
using enum BattleFileItemKind;

// A side's own controls, in the order they stand in the file.
inline constexpr std::array<ControlForm, 20> SideControls{{
    {ShipDesc, Text},         {HullType, Number},
    {Mass, Text},             {Speed, Number},
    {Tactics, Number},        {WarMonger, Number},
    {NumShips, Text},         {ArmourQty, Text},
    {ArmourType, Number},     {ShieldsQty, Text},
    {ShieldsType, Number},    {ShieldsRegen, Number},
    {ComputersQty, Text},     {ComputersType, Number},
    {JammersQty, Text},       {JammersType, Number},
    {CapacitorsQty, Text},    {CapacitorsType, Number},
    {DeflectorsQty, Text},    {DeflectorsType, Number},
}};

inline constexpr std::size_t ItemsPerSide = SideControls.size() + 2 * BattleFileItem::WeaponRows;

constexpr std::array<BattleFileItem, 2 * ItemsPerSide> makeItems() {
  std::array<BattleFileItem, 2 * ItemsPerSide> items{};
  std::size_t next = 0;
  for (std::uint8_t side = 0; side < 2; ++side) {
    for (const ControlForm& form : SideControls) items[next++] = {side, form.control, 0, form.kind};
    for (std::uint8_t row = 0; row < BattleFileItem::WeaponRows; ++row) {
      items[next++] = {side, WeaponsQty, row, Text};
      items[next++] = {side, WeaponsType, row, Number};
    }
  }
  return items;
}

}  // namespace battle_file_detail

// The items of a battle file in file order: line n holds BattleFileItems[n - 1].
inline constexpr auto BattleFileItems = battle_file_detail::makeItems();
inline constexpr std::size_t BattleFileItemCount = BattleFileItems.size();
static_assert(BattleFileItemCount == 68);

// One item's value: `text` for a text item (a text box's text, as UTF-8), `number` for a number
// item (a list's selected position, -1 for none, or a check box's value). The other is unused.
struct BattleFileValue {
  std::string text;
  std::int16_t number = 0;

  bool operator==(const BattleFileValue&) const = default;
};

// Both side definitions, item i holding the value of BattleFileItems[i].
using BattleFileRecord = std::array<BattleFileValue, BattleFileItemCount>;

}  // namespace dravolux
