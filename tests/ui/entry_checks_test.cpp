// The entry check of every paired text box and the write-back of its scroll bar, driven as a person
// types and clicks.

#include "side_entry_test_support.h"

#include <QLabel>

#include <ostream>

namespace dravolux {
namespace {

using testing::Caret;
using testing::SideEntryWindow;

constexpr const char* QuantityPrompt = "The entry must be an integer between 0 and 99 inclusive";
constexpr const char* ShipsPrompt = "The entry must be an integer between 0 and 32,000 inclusive";

using Boxes = PerSide<QLineEdit> MainWindowControls::*;
using Bars = PerSide<VerticalScrollBar> MainWindowControls::*;

struct Field {
  Boxes box;
  Bars bar;
};

constexpr Field Armour{&MainWindowControls::txtArmourQty, &MainWindowControls::vsbArmourQty};
constexpr Field Jammers{&MainWindowControls::txtJammersQty, &MainWindowControls::vsbJammersQty};
constexpr Field Deflectors{&MainWindowControls::txtDeflectorsQty,
                           &MainWindowControls::vsbDeflectorsQty};
constexpr Field Ships{&MainWindowControls::txtNumShips, &MainWindowControls::vsbNumShips};
constexpr Field Mass{&MainWindowControls::txtMass, &MainWindowControls::vsbMass};

class EntryCheck : public SideEntryWindow {
 protected:
  QLineEdit* boxOf(Field field, int side) { return (window.get()->*field.box)[side]; }
  VerticalScrollBar* barOf(Field field, int side) { return (window.get()->*field.bar)[side]; }

  // The field's text set by code, as a battle file would set it; the check accepts it.
  void start(Field field, int side, const char* text) {
    boxOf(field, side)->setText(QString::fromLatin1(text));
    ASSERT_TRUE(messages().empty()) << text;
  }

  void expectOneMessage(const char* title, const char* prompt) {
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QString::fromLatin1(title));
    EXPECT_EQ(shown[0].prompt, QString::fromLatin1(prompt));
    EXPECT_EQ(shown[0].buttons, 0);
  }
};

// What a person types into a field that shows `start`, and what the field then shows.
struct TypedCase {
  const char* name;
  Field field;
  int side;
  const char* start;
  Caret caret;
  const char* keys;  // "\b" is the backspace key
  const char* shown;
  int barValue;
  const char* title;  // nullptr: accepted without a message
  const char* prompt;
};

void PrintTo(const TypedCase& testCase, std::ostream* out) { *out << testCase.name; }

class TypedEntry : public EntryCheck, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedEntry, ShowsWhatTheCheckLeavesAndTellsOnlyABadEntry) {
  const TypedCase& c = GetParam();
  showSide(c.side);
  start(c.field, c.side, c.start);
  typeInto(boxOf(c.field, c.side), c.caret, QString::fromLatin1(c.keys));

  EXPECT_EQ(boxOf(c.field, c.side)->text(), QString::fromLatin1(c.shown));
  EXPECT_EQ(barOf(c.field, c.side)->fieldValue(), c.barValue);
  if (c.title == nullptr) {
    EXPECT_TRUE(messages().empty());
  } else {
    expectOneMessage(c.title, c.prompt);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, TypedEntry, ::testing::Values(
    TypedCase{"FiveReplacesTheZero", Armour, 0, "0", Caret::All, "5", "5", 5, nullptr, nullptr},
    TypedCase{"SevenBehindTheZeroLeavesSeven", Armour, 1, "0", Caret::End, "7", "7", 7, nullptr,
              nullptr},
    TypedCase{"ZeroBeforeTheFiveStays", Jammers, 0, "5", Caret::Start, "0", "05", 5, nullptr,
              nullptr},
    TypedCase{"DeletingTheLastDigit", Jammers, 0, "3", Caret::End, "\b", "0", 0, "Quantity",
              QuantityPrompt},
    TypedCase{"ThirdSeven", Jammers, 1, "77", Caret::End, "7", "0", 0, "Quantity", QuantityPrompt},
    TypedCase{"Hundred", Deflectors, 0, "10", Caret::End, "0", "0", 0, "Quantity", QuantityPrompt},
    TypedCase{"MinusOne", Deflectors, 1, "1", Caret::Start, "-", "0", 0, "Quantity",
              QuantityPrompt},
    TypedCase{"ALetter", Armour, 0, "42", Caret::End, "x", "0", 0, "Quantity", QuantityPrompt},
    TypedCase{"NinetyNine", Armour, 0, "9", Caret::End, "9", "99", 99, nullptr, nullptr},
    TypedCase{"NinetyNineAndAHalfRoundsToHundred", Armour, 1, "99", Caret::End, ".5", "0", 0,
              "Quantity", QuantityPrompt},
    TypedCase{"TwoAndAHalfIsTwo", Jammers, 0, "2", Caret::End, ".5", "2.5", 2, nullptr, nullptr},
    TypedCase{"ThreeAndAHalfIsFour", Jammers, 1, "3", Caret::End, ".5", "4", 4, nullptr, nullptr},
    TypedCase{"ShipsUpTo32000", Ships, 0, "3200", Caret::End, "0", "32000", 32000, nullptr,
              nullptr},
    TypedCase{"Ships32001", Ships, 1, "3200", Caret::End, "1", "0", 0, "No. of Ships",
              ShipsPrompt},
    TypedCase{"ShipsBeyondSixteenBits", Ships, 0, "9999", Caret::End, "9", "0", 0, "No. of Ships",
              ShipsPrompt},
    TypedCase{"NoShips", Ships, 0, "5", Caret::All, "0", "0", 0, nullptr, nullptr},
    TypedCase{"MassUpTo32000", Mass, 1, "3200", Caret::End, "0", "32000", 32000, nullptr, nullptr},
    TypedCase{"Mass32001", Mass, 0, "3200", Caret::End, "1", "0", 0, "Mass", ShipsPrompt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
// clang-format on

// A whole text set by code at once, as a battle file or New Battle sets it, on a field at 0.
struct CodeCase {
  const char* text;
  const char* shown;
  int barValue;
  bool refused;
};

void PrintTo(const CodeCase& testCase, std::ostream* out) { *out << '"' << testCase.text << '"'; }

class TextFromCode : public EntryCheck, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(TextFromCode, PassesTheSameCheck) {
  const CodeCase& c = GetParam();
  window->txtComputersQty[1]->setText(QString::fromLatin1(c.text));

  EXPECT_EQ(window->txtComputersQty[1]->text(), QString::fromLatin1(c.shown));
  EXPECT_EQ(window->vsbComputersQty[1]->fieldValue(), c.barValue);
  if (c.refused) {
    expectOneMessage("Quantity", QuantityPrompt);
  } else {
    EXPECT_TRUE(messages().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextFromCode,
    ::testing::Values(
        // The bar moves, so the box gets its plain digits back.
        CodeCase{" 7 ", "7", 7, false}, CodeCase{"2.5", "2", 2, false},
        CodeCase{"3.5", "4", 4, false}, CodeCase{"99", "99", 99, false},
        // The bar already holds the value: the text stays as given.
        CodeCase{"0.5", "0.5", 0, false}, CodeCase{"-0", "-0", 0, false},
        // Nothing a number reading could take differently gets through.
        CodeCase{"", "0", 0, true}, CodeCase{"abc", "0", 0, true}, CodeCase{"+5", "0", 0, true},
        CodeCase{"1e1", "0", 0, true}, CodeCase{"5,0", "0", 0, true},
        CodeCase{"0x10", "0", 0, true}, CodeCase{"32767", "0", 0, true},
        CodeCase{"-32769", "0", 0, true}));

TEST_F(EntryCheck, BadWeaponEntryInSlotNineIsTitledQuantity) {
  showSide(1);
  typeInto(window->txtWeaponsQty[9], Caret::End, QStringLiteral("x"));

  expectOneMessage("Quantity", QuantityPrompt);
  EXPECT_EQ(window->txtWeaponsQty[9]->text(), QStringLiteral("0"));
  EXPECT_EQ(window->vsbWeaponsQty[9]->fieldValue(), 0);
}

TEST_F(EntryCheck, TitleIsReadFromSideAsLabelWhenTheMessageIsShown) {
  window->lblWeaponsQty[1]->setText(QStringLiteral("Side B's own"));
  window->lblWeaponsQty[0]->setText(QStringLiteral("Renamed"));
  showSide(1);
  typeInto(window->txtWeaponsQty[9], Caret::End, QStringLiteral("x"));

  expectOneMessage("Renamed", QuantityPrompt);
}

TEST_F(EntryCheck, EveryWeaponSlotHasItsOwnPair) {
  for (int slot = 0; slot < WeaponSlotCount; ++slot) {
    window->txtWeaponsQty[slot]->setText(QString::number(slot + 1));
  }
  for (int slot = 0; slot < WeaponSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(window->vsbWeaponsQty[slot]->fieldValue(), slot + 1);
    EXPECT_EQ(window->txtWeaponsQty[slot]->text(), QString::number(slot + 1));
  }
  EXPECT_TRUE(messages().empty());
}

// The arrows of a bar write its value into the box as plain digits.
struct ArrowCase {
  const char* name;
  Field field;
  int side;
  const char* start;
  QStyle::SubControl arrow;
  const char* shown;
};

void PrintTo(const ArrowCase& testCase, std::ostream* out) { *out << testCase.name; }

class ArrowClick : public EntryCheck, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowClick, WritesTheBarsValueIntoTheBox) {
  const ArrowCase& c = GetParam();
  showSide(c.side);
  start(c.field, c.side, c.start);
  clickArrow(barOf(c.field, c.side), c.arrow);

  EXPECT_EQ(boxOf(c.field, c.side)->text(), QString::fromLatin1(c.shown));
  EXPECT_EQ(barOf(c.field, c.side)->fieldValue(), boxOf(c.field, c.side)->text().toInt());
  EXPECT_TRUE(messages().empty());
}

constexpr auto Up = QStyle::SC_ScrollBarSubLine;
constexpr auto Down = QStyle::SC_ScrollBarAddLine;

INSTANTIATE_TEST_SUITE_P(
    Arrows, ArrowClick,
    ::testing::Values(ArrowCase{"UpFrom98", Armour, 0, "98", Up, "99"},
                      ArrowCase{"UpAt99", Armour, 1, "99", Up, "99"},
                      ArrowCase{"DownAt0", Jammers, 0, "0", Down, "0"},
                      ArrowCase{"DownFrom1", Jammers, 1, "1", Down, "0"},
                      ArrowCase{"UpFromATextOfTheSameValue", Deflectors, 0, "05", Up, "6"},
                      ArrowCase{"ShipsUpTo32000", Ships, 1, "31999", Up, "32000"},
                      ArrowCase{"ShipsUpAt32000", Ships, 0, "32000", Up, "32000"},
                      ArrowCase{"MassUpTo32000", Mass, 0, "31999", Up, "32000"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace dravolux
