/*
 * Checks how a side's hull, computers and weapon rows are filled from the component catalogue,
 * whose tables are indexed by component type. Zero computers, an empty weapon row and a type
 * beyond the tables all give zeros. The take functions overwrite the side they are given, while
 * weaponRow returns a new row.
 */
#include "battle/battle_setup.h"

#include <gtest/gtest.h>

namespace dravolux {
namespace {

ComponentCatalogue smallCatalogue() {
  ComponentCatalogue catalogue;
  catalogue.HullInit[1] = 7;
  // -1 must read as true, so the flag cannot be tested by comparing it with 1.
  catalogue.HullFixed[1] = -1;
  catalogue.ComputerTypeInit[2] = 3;
  catalogue.WeaponNames = {"Arc Emitter", "Alpha Torpedo"};
  catalogue.WeaponDamage[1] = 40;
  catalogue.WeaponInit[1] = 2;
  catalogue.WeaponRange[1] = 5;
  catalogue.WeaponAccuracy[1] = 60;
  return catalogue;
}

TEST(BattleSetup, HullAndComputersFromTheCatalogue) {
  const ComponentCatalogue catalogue = smallCatalogue();
  SideSetup side;
  takeHullType(side, catalogue, 1);
  EXPECT_TRUE(side.hullFixed);
  EXPECT_EQ(side.hullInitiative, 7);
  takeHullType(side, catalogue, 0);
  EXPECT_FALSE(side.hullFixed);
  takeComputers(side, catalogue, 4, 2);
  EXPECT_EQ(side.computerQuantity, 4);
  EXPECT_EQ(side.computerInitiative, 3);
  // Without computers their type is not looked at.
  takeComputers(side, catalogue, 0, 2);
  EXPECT_EQ(side.computerInitiative, 0);
}

TEST(BattleSetup, WeaponRowTakesTheTypeOnlyWhenFilled) {
  const ComponentCatalogue catalogue = smallCatalogue();
  const WeaponRowSetup filled = weaponRow(catalogue, 3, 1);
  EXPECT_EQ(filled.quantity, 3);
  EXPECT_EQ(filled.weaponType, 1u);
  EXPECT_EQ(filled.weaponName, "Alpha Torpedo");
  EXPECT_EQ(filled.damage, 40);
  EXPECT_EQ(filled.initiative, 2);
  EXPECT_EQ(filled.range, 5);
  EXPECT_EQ(filled.accuracy, 60);
  // Type 1 has damage 40 and range 5, so the zeros below come from the quantity alone.
  const WeaponRowSetup empty = weaponRow(catalogue, 0, 1);
  EXPECT_EQ(empty.damage, 0);
  EXPECT_EQ(empty.range, 0);
}

TEST(BattleSetup, TypeBeyondTheTablesReadsAsZeros) {
  const ComponentCatalogue catalogue = smallCatalogue();
  // With a quantity of 1 the row counts as filled, so only type 40, past the two listed weapons,
  // can cause the zeros.
  const WeaponRowSetup row = weaponRow(catalogue, 1, 40);
  EXPECT_EQ(row.weaponName, "");
  EXPECT_EQ(row.damage, 0);
  SideSetup side;
  takeHullType(side, catalogue, 99);
  EXPECT_EQ(side.hullInitiative, 0);
  takeComputers(side, catalogue, 1, 99);
  EXPECT_EQ(side.computerInitiative, 0);
}

}  // namespace
}  // namespace dravolux
