// Each side's derived values as the window shows them: what start-up leaves, what each control
// recomputes, and the values that follow the side's controls, on either side.

#include "side_entry_test_support.h"
#include "ui/controls/tri_state_check_box.h"
#include "ui/controls/type_list.h"

#include <QLabel>

#include <cstdint>
#include <ostream>
#include <string>

namespace dravolux {
namespace {

using testing::Caret;
using testing::SideEntryWindow;
using testing::StartedWindow;

// The enumerators serve as indices into ValueLabels and DerivedSet, so their order must match
// both. DerivedCount must stay last because it sizes those arrays.
enum Derived { Armour, Shields, Computers, Jammers, Capacitors, Deflectors, DerivedCount };

// Each entry is a pointer to a per-side label array, not a label, so the table can be built at
// compile time and applied to whichever window a test has open. Rows stand in the order of
// Derived; swapping two would compare one value's field with another value's caption.
constexpr std::array<PerSide<QLabel> MainWindowControls::*, DerivedCount> ValueLabels = {
    &MainWindowControls::lblArmourValue,    &MainWindowControls::lblShieldsValue,
    &MainWindowControls::lblComputersValue, &MainWindowControls::lblJammersValue,
    &MainWindowControls::lblCapacitorsValue, &MainWindowControls::lblDeflectorsValue};

// Widens the stored fields, whole numbers and one-byte percentages alike, to one 64-bit type, so a
// single table column can hold the expectation for any of them. It returns the stored form, which
// for deflectors differs from the caption.
std::int64_t fieldOf(const SideValues& values, Derived which, int side) {
  switch (which) {
    case Armour:
      return values.ArmourPerShip[side];
    case Shields:
      return values.ShieldsPerShip[side];
    case Computers:
      return values.ComputerPct[side];
    case Jammers:
      return values.JammerPct[side];
    case Capacitors:
      return values.CapacitorFactor[side];
    case Deflectors:
      return values.DeflectorFactor[side];
    // Listed instead of a default branch, so a compiler that checks switches over enums can point
    // out a new enumerator without a case.
    case DerivedCount:
      break;
  }
  return 0;
}

QString captionOf(frmMain& window, Derived which, int side) {
  // The member pointer first picks the label array out of the window, then side picks the label.
  // The parentheses are required, as indexing binds tighter than the member pointer operator.
  return (window.*ValueLabels[which])[side]->text();
}

// After start-up: the first hull's armour, no shields, every percentage "0%".
void expectStartUpValues(frmMain& window, int side, std::int32_t hullArmour) {
  SCOPED_TRACE(side);
  EXPECT_EQ(window.sideValues.ArmourPerShip[side], hullArmour);
  // QString::number writes no thousands separator while the captions do, as in "1,020", so this
  // comparison holds only for a hull below 1000.
  EXPECT_EQ(captionOf(window, Armour, side), QString::number(hullArmour));
  EXPECT_EQ(window.sideValues.ShieldsPerShip[side], 0);
  EXPECT_EQ(captionOf(window, Shields, side), QStringLiteral("(none)"));
  // Both factors also start at 0, not at 100, so 0 stands for no parts fitted. The caption is then
  // exactly "0%", without the leading space that computed percentages carry.
  for (Derived which : {Computers, Jammers, Capacitors, Deflectors}) {
    EXPECT_EQ(fieldOf(window.sideValues, which, side), 0) << which;
    EXPECT_EQ(captionOf(window, which, side), QStringLiteral("0%")) << which;
  }
}

class DerivedValues : public SideEntryWindow {};

// The 20 is the armour of the first hull in the side-entry data; other expectations here build on
// it, such as 20 + 2 * 50 = 120 for two plates.
TEST_F(DerivedValues, StartUpShowsTheFirstHullsArmourAndNothingElse) {
  for (int side = 0; side < SideCount; ++side) expectStartUpValues(*window, side, 20);
}

class ShippedDataWindow : public StartedWindow {
 protected:
  // TEST_F creates its fixture without arguments, so the choice of data file has to be fixed in
  // this constructor.
  ShippedDataWindow() : StartedWindow(testing::programDataPath()) {}
};

TEST_F(ShippedDataWindow, StartUpShowsTheFirstHullsArmourAndNothingElse) {
  // The expected number is read from the loaded catalogue, so the test does not depend on what the
  // data file gives its first hull.
  const std::int16_t firstHull = window->catalogue.HullArmour[0];
  // A hull of 0 would equal a field that was never filled in, and the comparison below would then
  // prove nothing.
  ASSERT_GT(firstHull, 0);
  for (int side = 0; side < SideCount; ++side) expectStartUpValues(*window, side, firstHull);
}

// One side's controls, set by code in this order: hull, types, "Regenerating Shields", quantities.
struct SideSetup {
  // The defaults equal the controls after start-up, so SideSetup{} doubles as the reset. Cases
  // name just the members that differ, and designated initialisers must keep the order of
  // declaration.
  int hull = 0;
  // Quantities are texts and not numbers, because cases such as "0.5" and "-0" depend on the exact
  // characters in the box.
  const char* armourQty = "0";
  int armourType = 0;
  const char* shieldsQty = "0";
  int shieldsType = 0;
  const char* computersQty = "0";
  int computersType = 0;
  const char* jammersQty = "0";
  // The jammers list starts at position 1, the 20 % type, unlike the other lists, which start at
  // 0. A case for the 10 % type therefore has to ask for position 0.
  int jammersType = 1;
  const char* capacitorsQty = "0";
  int capacitorsType = 0;
  const char* deflectorsQty = "0";
  // Takes the three states of the box: 0 clear, 1 ticked, 2 greyed. The greyed cases expect the
  // same results as clear ones.
  int regenerating = 0;
};

// Sets every control of the side, also those left at their defaults, so the outcome does not
// depend on what an earlier call chose. There is no deflectors type to set, since the data offers
// a single one.
void apply(frmMain& window, int side, const SideSetup& setup) {
  // ASSERT_TRUE returns from the function it stands in, here the lambda, so after a failed
  // selection the remaining controls are still set and the test is marked as failed.
  const auto select = [](TypeList* list, int position) {
    ASSERT_TRUE(list->selectPosition(position));
  };
  select(window.cboHullType[side], setup.hull);
  select(window.cboArmourType[side], setup.armourType);
  select(window.cboShieldsType[side], setup.shieldsType);
  select(window.cboComputersType[side], setup.computersType);
  select(window.cboJammersType[side], setup.jammersType);
  select(window.cboCapacitorsType[side], setup.capacitorsType);
  ASSERT_TRUE(window.chkShieldsRegen[side]->setValue(setup.regenerating));
  // The quantities come last, so the types and the tick are already in place when the texts
  // change. Each new text passes through the entry check, which may rewrite the box.
  window.txtArmourQty[side]->setText(QString::fromLatin1(setup.armourQty));
  window.txtShieldsQty[side]->setText(QString::fromLatin1(setup.shieldsQty));
  window.txtComputersQty[side]->setText(QString::fromLatin1(setup.computersQty));
  window.txtJammersQty[side]->setText(QString::fromLatin1(setup.jammersQty));
  window.txtCapacitorsQty[side]->setText(QString::fromLatin1(setup.capacitorsQty));
  window.txtDeflectorsQty[side]->setText(QString::fromLatin1(setup.deflectorsQty));
}

struct ValueCase {
  // Also becomes part of the test's name, so it must be unique in the suite and consist of letters
  // and digits.
  const char* name;
  SideSetup setup;
  Derived which;
  // The stored value, which need not equal the number shown. Three deflectors store 73, from 0.9 *
  // 0.9 * 0.9 = 0.729 rounded, while the caption shows the remainder to 100, " 27%".
  std::int64_t field;
  // Compared character for character, leading space included. With 51 deflectors the factor rounds
  // to 0, the same field as with none, and just the caption tells them apart: " 100%" against
  // "0%".
  const char* caption;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValueCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ValueCase& testCase, std::ostream* out) { *out << testCase.name; }

// TEST_P needs both bases: the window fixture for the controls and WithParamInterface for
// GetParam.
class ValueOfASide : public SideEntryWindow, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueOfASide, FollowsThatSidesControlsAlone) {
  const ValueCase& c = GetParam();
  for (int side = 0; side < SideCount; ++side) {
    SCOPED_TRACE(side);
    // Example for shields: three parts of 25 and two plates that add 10 each give 95, and a ticked
    // regeneration box makes that 95 * 1.4 = 133.
    apply(*window, side, c.setup);
    // Percentages of several parts multiply what each lets through. Two jammers of 25 % leave 0.75
    // * 0.75 = 0.5625, so they stop 43.75 and the field holds 43, cut and not rounded. Five of 50
    // % would reach 96.875 and are held at 95.
    EXPECT_EQ(fieldOf(window->sideValues, c.which, side), c.field);
    EXPECT_EQ(captionOf(*window, c.which, side), QString::fromUtf8(c.caption));
    // With two sides, 1 - side is the other one. A value written under the wrong index shows up
    // here, because the other side must still have its start-up values.
    expectStartUpValues(*window, 1 - side, 20);
    // Back to the start-up controls, so the other side is tried against a side unlike its own.
    apply(*window, side, SideSetup{});
    expectStartUpValues(*window, side, 20);
  }
  // The odd texts "0.5" and "-0" run through here too, so this also proves that the entry check
  // takes them without a message.
  EXPECT_TRUE(dialogs.records().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, ValueOfASide, ::testing::Values(
    ValueCase{"ThreeJammersOfTenPercent", {.jammersQty = "3", .jammersType = 0},
              Jammers, 27, " 27%"},
    ValueCase{"OneJammerOfTwentyPercent", {.jammersQty = "1"},
              Jammers, 20, " 20%"},
    ValueCase{"TwoJammersOfTwentyPercent", {.jammersQty = "2"},
              Jammers, 36, " 36%"},
    ValueCase{"TwoJammersOfAQuarterAreCut", {.jammersQty = "2", .jammersType = 2},
              Jammers, 43, " 43%"},
    ValueCase{"FiveJammersOfAHalfStopAt95", {.jammersQty = "5", .jammersType = 3},
              Jammers, 95, " 95%"},
    ValueCase{"FourComputersOfThirtyPercent", {.computersQty = "4"},
              Computers, 75, " 75%"},
    ValueCase{"TwoComputersOfFiftyPercent", {.computersQty = "2", .computersType = 1},
              Computers, 75, " 75%"},
    ValueCase{"OneDeflector", {.deflectorsQty = "1"},
              Deflectors, 90, " 10%"},
    ValueCase{"ThreeDeflectors", {.deflectorsQty = "3"},
              Deflectors, 73, " 27%"},
    ValueCase{"FiftyDeflectors", {.deflectorsQty = "50"},
              Deflectors, 1, " 99%"},
    ValueCase{"FiftyOneDeflectorsRoundToNoFactor", {.deflectorsQty = "51"},
              Deflectors, 0, " 100%"},
    ValueCase{"OneCapacitor", {.capacitorsQty = "1"},
              Capacitors, 110, " 110%"},
    ValueCase{"NineCapacitors", {.capacitorsQty = "9"},
              Capacitors, 236, " 236%"},
    ValueCase{"TenCapacitorsStopAt250", {.capacitorsQty = "10"},
              Capacitors, 250, " 250%"},
    ValueCase{"ThreeCapacitorsOfSevenPercent", {.capacitorsQty = "3", .capacitorsType = 1},
              Capacitors, 122, " 122%"},
    ValueCase{"ThreeShieldParts", {.shieldsQty = "3"},
              Shields, 75, "75"},
    ValueCase{"ThreeShieldPartsRegenerating", {.shieldsQty = "3", .regenerating = 1},
              Shields, 105, "105"},
    ValueCase{"ShieldAndArmourParts", {.armourQty = "2", .shieldsQty = "3"},
              Shields, 95, "95"},
    ValueCase{"ShieldAndArmourPartsRegenerating",
              {.armourQty = "2", .shieldsQty = "3", .regenerating = 1},
              Shields, 133, "133"},
    ValueCase{"ThousandsOfShields", {.shieldsQty = "5", .shieldsType = 1, .regenerating = 1},
              Shields, 8400, "8,400"},
    ValueCase{"OneShieldOfThreeRegenerating",
              {.shieldsQty = "1", .shieldsType = 2, .regenerating = 1},
              Shields, 4, "4"},
    ValueCase{"NoShieldsRegenerating", {.regenerating = 1},
              Shields, 0, "(none)"},
    ValueCase{"GreyedShieldsRegenerationCountsAsClear", {.shieldsQty = "3", .regenerating = 2},
              Shields, 75, "75"},
    ValueCase{"HullAndTwoArmourParts", {.armourQty = "2"},
              Armour, 120, "120"},
    ValueCase{"HullAndTwoArmourPartsRegenerating", {.armourQty = "2", .regenerating = 1},
              Armour, 70, "70"},
    ValueCase{"ArmourAndShieldParts",
              {.armourQty = "1", .armourType = 1, .shieldsQty = "1", .shieldsType = 3},
              Armour, 30, "30"},
    ValueCase{"ArmourAndShieldPartsRoundedOneAfterTheOther",
              {.armourQty = "1", .armourType = 1, .shieldsQty = "1", .shieldsType = 3,
               .regenerating = 1},
              Armour, 24, "24"},
    ValueCase{"HalfAPlateOnAnOddHull",
              {.hull = 1, .armourQty = "1", .armourType = 1, .regenerating = 1},
              Armour, 24, "24"},
    ValueCase{"GreyedArmourRegenerationCountsAsClear", {.armourQty = "2", .regenerating = 2},
              Armour, 120, "120"},
    ValueCase{"ThousandsOfArmour", {.armourQty = "20"},
              Armour, 1020, "1,020"},
    ValueCase{"SecondHull", {.hull = 1}, Armour, 21, "21"},
    // Texts the entry check keeps because the bar already holds their value, read as a quantity.
    ValueCase{"HalfAJammerIsNone", {.jammersQty = "0.5"},
              Jammers, 0, "0%"},
    ValueCase{"MinusZeroDeflectorsAreNone", {.deflectorsQty = "-0"},
              Deflectors, 0, "0%"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
// clang-format on

TEST_F(DerivedValues, AListWithoutASelectionCountsAsAZeroType) {
  // Index -1 clears the selection in Qt, so the recompute that the next line sets off finds no
  // type to look up.
  window->cboJammersType[0]->setCurrentIndex(-1);
  window->txtJammersQty[0]->setText(QStringLiteral("4"));
  EXPECT_EQ(window->sideValues.JammerPct[0], 0);
  // The leading space shows that a percentage was worked out for four parts and came to 0; with a
  // quantity of 0 the caption would be the plain "0%".
  EXPECT_EQ(window->lblJammersValue[0]->text(), QStringLiteral(" 0%"));
}

// A box keeps "2.5" once its bar holds 2; the value is read from the text as 2 parts.
TEST_F(DerivedValues, ReadTheQuantityThatTheBoxKeeps) {
  window->txtJammersQty[0]->setText(QStringLiteral("2"));
  // The keys arrive one at a time, so the check sees "2." before "2.5". Both come to 2, the bar
  // does not move and the text is left alone.
  typeInto(window->txtJammersQty[0], Caret::End, QStringLiteral(".5"));
  ASSERT_EQ(window->txtJammersQty[0]->text(), QStringLiteral("2.5"));
  // Two parts of 20 % give 1 - 0.8 * 0.8 = 0.36. Reading the text as 3 parts would give 48
  // instead.
  EXPECT_EQ(window->sideValues.JammerPct[0], 36);
  EXPECT_EQ(window->lblJammersValue[0]->text(), QStringLiteral(" 36%"));
  EXPECT_TRUE(dialogs.records().empty());
}

// Typing, arrows and ticks of one side change that side's values as they go.
TEST_F(DerivedValues, FollowTypingArrowsAndTicksOnEitherSide) {
  for (int side = 0; side < SideCount; ++side) {
    SCOPED_TRACE(side);
    // The side has to be on display before its controls can take focus, keys and clicks.
    showSide(side);
    typeInto(window->txtShieldsQty[side], Caret::All, QStringLiteral("3"));
    EXPECT_EQ(window->lblShieldsValue[side]->text(), QStringLiteral("75"));
    // The default shield type adds no armour, so the hull's 20 stands alone even though this value
    // is recomputed as well.
    EXPECT_EQ(window->lblArmourValue[side]->text(), QStringLiteral("20"));

    focusOn(window->chkShieldsRegen[side]);
    // Space toggles a focused check box; starting from clear, one press reaches the ticked state
    // that the next line requires.
    press(Qt::Key_Space);
    ASSERT_EQ(window->chkShieldsRegen[side]->value(), 1);
    // 75 from the three parts, times 1.4 for regeneration.
    EXPECT_EQ(window->sideValues.ShieldsPerShip[side], 105);
    EXPECT_EQ(window->lblShieldsValue[side]->text(), QStringLiteral("105"));

    for (int click = 0; click < 2; ++click) {
      // The upper arrow raises the bar by one for each click, and the bar writes its new value
      // into the box, so this path reaches the values without any typing.
      clickArrow(window->vsbArmourQty[side], QStyle::SC_ScrollBarSubLine);
    }
    ASSERT_EQ(window->txtArmourQty[side]->text(), QStringLiteral("2"));
    // Regeneration halves what the plates add but not the hull: 20 + 2 * 50 / 2 = 70.
    EXPECT_EQ(window->sideValues.ArmourPerShip[side], 70);
    EXPECT_EQ(window->lblArmourValue[side]->text(), QStringLiteral("70"));
    // The plates change the shields too: (75 + 2 * 10) * 1.4 = 133.
    EXPECT_EQ(window->lblShieldsValue[side]->text(), QStringLiteral("133"));

    for (int click = 0; click < 3; ++click) {
      clickArrow(window->vsbDeflectorsQty[side], QStyle::SC_ScrollBarSubLine);
    }
    EXPECT_EQ(window->sideValues.DeflectorFactor[side], 73);
    EXPECT_EQ(window->lblDeflectorsValue[side]->text(), QStringLiteral(" 27%"));

    // A refused entry recomputes for 0.
    typeInto(window->txtDeflectorsQty[side], Caret::End, QStringLiteral("x"));
    // The box held "3" and the letter makes it "3x". The refusal resets the quantity to 0, and the
    // factor must not keep the 73 of the three deflectors.
    EXPECT_EQ(window->sideValues.DeflectorFactor[side], 0);
    EXPECT_EQ(window->lblDeflectorsValue[side]->text(), QStringLiteral("0%"));
  }
  // One refused letter on each side; none of the other steps may open a message box.
  EXPECT_EQ(dialogs.records().size(), 2u);
}

// What one change of a side recomputes. Every value is first marked stale, so a value that is
// recomputed shows it whatever it comes to.
enum class Change {
  // Each enumerator needs a case in make and a row in the table at the end; without a row a change
  // is simply not tested.
  HullType, ArmourType, ShieldsType, ComputersType, JammersType, CapacitorsType, DeflectorsType,
  RegeneratingShields, WeaponType, Speed, Tactics, WarMonger,
  ArmourQty, ShieldsQty, ComputersQty, JammersQty, CapacitorsQty, DeflectorsQty,
  WeaponQty, NumShips, Mass,
};

using DerivedSet = std::array<bool, DerivedCount>;

struct RecomputeCase {
  const char* name;
  Change change;
  // Indexed by Derived. A false entry is checked as strictly as a true one: that value must not be
  // touched by the change.
  DerivedSet recomputed;
};

void PrintTo(const RecomputeCase& testCase, std::ostream* out) { *out << testCase.name; }

class WhatRecomputes : public SideEntryWindow,
                       public ::testing::WithParamInterface<RecomputeCase> {
 protected:
  // The marks must be values that no change made here can produce. A sum of armour or shields
  // parts is not negative, so -12345 cannot be mistaken for a result.
  static constexpr std::int32_t StaleWhole = -12345;
  // Has to fit into one byte and differ from real results. The changes here leave 0 or 1 parts,
  // which give at most 110, for one capacitor.
  static constexpr std::uint8_t StalePercent = 201;

  // Writes straight into the fields and labels and bypasses the controls, so marking sets off no
  // recompute. Both sides are marked, since the test also has to see that the other side stays
  // untouched.
  void markStale() {
    SideValues& values = window->sideValues;
    for (int side = 0; side < SideCount; ++side) {
      values.ArmourPerShip[side] = StaleWhole;
      values.ShieldsPerShip[side] = StaleWhole;
      values.ComputerPct[side] = StalePercent;
      values.JammerPct[side] = StalePercent;
      values.CapacitorFactor[side] = StalePercent;
      values.DeflectorFactor[side] = StalePercent;
      for (auto label : ValueLabels) (window.get()->*label)[side]->setText(QStringLiteral("stale"));
    }
  }

  bool isStale(Derived which, int side) {
    const std::int64_t stale = which == Armour || which == Shields ? StaleWhole : StalePercent;
    const bool fieldStale = fieldOf(window->sideValues, which, side) == stale;
    const bool captionStale = captionOf(*window, which, side) == QStringLiteral("stale");
    // A field updated without its caption, or the reverse, fails here. The result below then
    // follows the field.
    EXPECT_EQ(fieldStale, captionStale) << "field and caption go together, value " << which;
    return fieldStale;
  }

  // Another entry, as a person picks it with the arrow key.
  void pickNext(TypeList* list) {
    focusOn(list);
    const int before = list->selectedPosition();
    press(Qt::Key_Down);
    // At the end of a list the key would move nothing and raise no change; a case that expects no
    // recompute would then pass without having tested anything.
    ASSERT_EQ(list->selectedPosition(), before + 1);
  }

  void tick(TriStateCheckBox* box) {
    focusOn(box);
    press(Qt::Key_Space);
    // Requires a box that was clear before, so that a single press is a real change to the ticked
    // state.
    ASSERT_EQ(box->value(), 1);
  }

  void typeOne(QLineEdit* box) { typeInto(box, Caret::All, QStringLiteral("1")); }

  // Performs one change through the real control where possible, so the whole path from input to
  // recompute is covered.
  void make(Change change, int side) {
    frmMain& w = *window;
    switch (change) {
      case Change::HullType: return pickNext(w.cboHullType[side]);
      case Change::ArmourType: return pickNext(w.cboArmourType[side]);
      case Change::ShieldsType: return pickNext(w.cboShieldsType[side]);
      case Change::ComputersType: return pickNext(w.cboComputersType[side]);
      case Change::JammersType: return pickNext(w.cboJammersType[side]);
      case Change::CapacitorsType: return pickNext(w.cboCapacitorsType[side]);
      // The data file allows one deflector type only: the list's Click as picking raises it.
      case Change::DeflectorsType:
        emit w.cboDeflectorsType[side]->selectionChanged(0);
        return;
      case Change::RegeneratingShields: return tick(w.chkShieldsRegen[side]);
      // Weapon rows of both sides share one array. WeaponRowsPerSide * side skips the rows of the
      // side before, and + 2 takes the third row of this side.
      case Change::WeaponType: return pickNext(w.cboWeaponsType[WeaponRowsPerSide * side + 2]);
      case Change::Speed: return pickNext(w.cboSpeed[side]);
      case Change::Tactics: return pickNext(w.cboTactics[side]);
      case Change::WarMonger: return tick(w.chkWarMonger[side]);
      case Change::ArmourQty: return typeOne(w.txtArmourQty[side]);
      case Change::ShieldsQty: return typeOne(w.txtShieldsQty[side]);
      case Change::ComputersQty: return typeOne(w.txtComputersQty[side]);
      case Change::JammersQty: return typeOne(w.txtJammersQty[side]);
      case Change::CapacitorsQty: return typeOne(w.txtCapacitorsQty[side]);
      case Change::DeflectorsQty: return typeOne(w.txtDeflectorsQty[side]);
      case Change::WeaponQty: return typeOne(w.txtWeaponsQty[WeaponRowsPerSide * side + 2]);
      case Change::NumShips: return typeInto(w.txtNumShips[side], Caret::All, QStringLiteral("7"));
      case Change::Mass: return typeOne(w.txtMass[side]);
    }
  }
};

TEST_P(WhatRecomputes, OnlyTheValuesThatTheChangeFeeds) {
  const RecomputeCase& c = GetParam();
  for (int side = 0; side < SideCount; ++side) {
    SCOPED_TRACE(side);
    showSide(side);
    // Comes after showSide, so nothing that showing a side does can wipe the marks. It is repeated
    // for each side because the previous round has recomputed some values.
    markStale();
    make(c.change, side);
    for (int which = 0; which < DerivedCount; ++which) {
      // Compares in both directions: a value that should be recomputed but is still stale fails,
      // and so does one recomputed without need.
      EXPECT_EQ(!isStale(static_cast<Derived>(which), side), c.recomputed[which])
          << "value " << which;
      EXPECT_TRUE(isStale(static_cast<Derived>(which), 1 - side)) << "other side, value " << which;
    }
  }
  EXPECT_TRUE(dialogs.records().empty());
}

//                                 Armour Shields Computers Jammers Capacitors Deflectors
constexpr DerivedSet None{false, false, false, false, false, false};
// The hull feeds armour and nothing else, hence a set of its own.
constexpr DerivedSet ArmourAlone{true, false, false, false, false, false};
// Armour and shields go together: a plate also adds shields, a shield type can add armour, and the
// regeneration box changes both results.
constexpr DerivedSet ArmourAndShields{true, true, false, false, false, false};
constexpr DerivedSet ComputersAlone{false, false, true, false, false, false};
constexpr DerivedSet JammersAlone{false, false, false, true, false, false};
constexpr DerivedSet CapacitorsAlone{false, false, false, false, true, false};
constexpr DerivedSet DeflectorsAlone{false, false, false, false, false, true};

INSTANTIATE_TEST_SUITE_P(
    Changes, WhatRecomputes,
    ::testing::Values(
        RecomputeCase{"HullType", Change::HullType, ArmourAlone},
        RecomputeCase{"ArmourType", Change::ArmourType, ArmourAndShields},
        RecomputeCase{"ShieldsType", Change::ShieldsType, ArmourAndShields},
        RecomputeCase{"ComputersType", Change::ComputersType, ComputersAlone},
        RecomputeCase{"JammersType", Change::JammersType, JammersAlone},
        RecomputeCase{"CapacitorsType", Change::CapacitorsType, CapacitorsAlone},
        RecomputeCase{"DeflectorsType", Change::DeflectorsType, DeflectorsAlone},
        RecomputeCase{"RegeneratingShields", Change::RegeneratingShields, ArmourAndShields},
        RecomputeCase{"WeaponType", Change::WeaponType, None},
        RecomputeCase{"Speed", Change::Speed, None},
        RecomputeCase{"Tactics", Change::Tactics, None},
        RecomputeCase{"WarMonger", Change::WarMonger, None},
        RecomputeCase{"ArmourQty", Change::ArmourQty, ArmourAndShields},
        RecomputeCase{"ShieldsQty", Change::ShieldsQty, ArmourAndShields},
        RecomputeCase{"ComputersQty", Change::ComputersQty, ComputersAlone},
        RecomputeCase{"JammersQty", Change::JammersQty, JammersAlone},
        RecomputeCase{"CapacitorsQty", Change::CapacitorsQty, CapacitorsAlone},
        RecomputeCase{"DeflectorsQty", Change::DeflectorsQty, DeflectorsAlone},
        RecomputeCase{"WeaponQty", Change::WeaponQty, None},
        RecomputeCase{"NumShips", Change::NumShips, None},
        RecomputeCase{"Mass", Change::Mass, None}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace dravolux
