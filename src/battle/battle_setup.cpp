/*
 * Fills a side's hull, computer and weapon values from the catalogue, with each table read going
 * through one bounds-checked lookup.
 */
#include "battle/battle_setup.h"

namespace dravolux {
namespace {

// Returns a copy, so the fallback never refers to a dead temporary; value_type{} is 0 for numbers
// and empty for strings.
template <typename Table>
auto entryOrZero(const Table& table, std::size_t index) {
  return index < table.size() ? table[index] : typename Table::value_type{};
}

}  // namespace

void takeHullType(SideSetup& side, const ComponentCatalogue& catalogue, std::size_t hullType) {
  side.hullFixed = entryOrZero(catalogue.HullFixed, hullType) != 0;
  side.hullInitiative = entryOrZero(catalogue.HullInit, hullType);
}

void takeComputers(SideSetup& side, const ComponentCatalogue& catalogue, std::int16_t quantity,
                   std::size_t computerType) {
  side.computerQuantity = quantity;
  // The type is looked at only when the side carries computers.
  side.computerInitiative = quantity > 0 ? entryOrZero(catalogue.ComputerTypeInit, computerType) : 0;
}

WeaponRowSetup weaponRow(const ComponentCatalogue& catalogue, std::uint8_t quantity,
                         std::size_t weaponType) {
  WeaponRowSetup row;
  row.quantity = quantity;
  row.weaponType = weaponType;
  row.weaponName = entryOrZero(catalogue.WeaponNames, weaponType);
  // An empty row keeps the struct's zero figures. Its type and name are still set above, because
  // exchangeRulesFrom reads both for every row, whatever the quantity.
  if (quantity > 0) {
    row.damage = entryOrZero(catalogue.WeaponDamage, weaponType);
    row.initiative = entryOrZero(catalogue.WeaponInit, weaponType);
    row.range = entryOrZero(catalogue.WeaponRange, weaponType);
    row.accuracy = entryOrZero(catalogue.WeaponAccuracy, weaponType);
  }
  return row;
}

}  // namespace dravolux
