// The entry check of every paired text box and the write-back of its scroll bar, driven as a person
// types and clicks.

#include "side_entry_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

namespace dravolux {
namespace {

using testing::Caret;
using testing::SideEntryWindow;

// Compared as a whole with the text of the message box, so wording and punctuation matter.
constexpr const char* QuantityPrompt = "The entry must be an integer between 0 and 99 inclusive";
// The limit is written with a thousands separator in the message, whereas the box shows it as
// plain digits, "32000".
constexpr const char* ShipsPrompt = "The entry must be an integer between 0 and 32,000 inclusive";

using Boxes = PerSide<QLineEdit> MainWindowControls::*;
using Bars = PerSide<VerticalScrollBar> MainWindowControls::*;

// Ties a text box to the bar that must mirror it. Member pointers make a Field independent of any
// window, so it can stand in a constexpr constant and in the test tables; side is added on use.
struct Field {
  Boxes box;
  Bars bar;
};

constexpr Field Armour{&MainWindowControls::txtArmourQty, &MainWindowControls::vsbArmourQty};
constexpr Field Jammers{&MainWindowControls::txtJammersQty, &MainWindowControls::vsbJammersQty};
constexpr Field Deflectors{&MainWindowControls::txtDeflectorsQty,
                           &MainWindowControls::vsbDeflectorsQty};
// Ships and mass share the limit 32000, while the three fields above stop at 99, so the tables can
// try both limits.
constexpr Field Ships{&MainWindowControls::txtNumShips, &MainWindowControls::vsbNumShips};
constexpr Field Mass{&MainWindowControls::txtMass, &MainWindowControls::vsbMass};

class EntryCheck : public SideEntryWindow {
 protected:
  // The pointer to member needs a raw object pointer on its left, hence get().
  QLineEdit* boxOf(Field field, int side) { return (window.get()->*field.box)[side]; }
  VerticalScrollBar* barOf(Field field, int side) { return (window.get()->*field.bar)[side]; }

  // The field's text set by code, as a battle file would set it; the check accepts it.
  void start(Field field, int side, const char* text) {
    boxOf(field, side)->setText(QString::fromLatin1(text));
    // A message left over from setting up would be counted later as the answer to the typed keys,
    // so the start text must be one that the check accepts.
    ASSERT_TRUE(messages().empty()) << text;
  }

  void expectOneMessage(const char* title, const char* prompt) {
    const auto shown = messages();
    // Stops before shown[0] is read from an empty list, and also catches an entry that is reported
    // twice.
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
  // Put in by code, not typed, and therefore itself subject to the check.
  const char* start;
  // Decides what the keys do to the start text: All replaces it, while Start and End insert before
  // or behind it.
  Caret caret;
  const char* keys;  // "\b" is the backspace key
  // What is left after the check, often not what was typed: "07" ends as "7", and a refused entry
  // ends as "0".
  const char* shown;
  int barValue;
  const char* title;  // nullptr: accepted without a message
  const char* prompt;
};

void PrintTo(const TypedCase& testCase, std::ostream* out) { *out << testCase.name; }

class TypedEntry : public EntryCheck, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedEntry, ShowsWhatTheCheckLeavesAndTellsOnlyABadEntry) {
  const TypedCase& c = GetParam();
  // Must precede the typing, since keys reach a box only while its side is on display.
  showSide(c.side);
  start(c.field, c.side, c.start);
  // The check runs after each key, not once at the end. For "99" followed by ".5" it first accepts
  // "99.", then rounds 99.5 to 100 and refuses it.
  typeInto(boxOf(c.field, c.side), c.caret, QString::fromLatin1(c.keys));

  // The text is rewritten when the bar moves. A "0" typed before "5" gives "05", whose value 5 the
  // bar already has, so it stays; "3.5" rounds to 4, moves the bar from 3 and becomes "4".
  EXPECT_EQ(boxOf(c.field, c.side)->text(), QString::fromLatin1(c.shown));
  // Halves round to the even neighbour, 2.5 to 2 but 3.5 to 4, and the bar carries the rounded
  // value even where the box keeps the longer text.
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
  // Depends on the field being at 0 beforehand: "0.5" rounds to 0, which the bar already holds,
  // and stays, but "2.5" moves the bar to 2 and is rewritten as "2".
  const char* shown;
  int barValue;
  // Needed besides the shown text, since a refused entry and an accepted zero both leave the bar
  // at 0.
  bool refused;
};

// The quotes make the empty text and the blanks around " 7 " visible in a failure report.
void PrintTo(const CodeCase& testCase, std::ostream* out) { *out << '"' << testCase.text << '"'; }

class TextFromCode : public EntryCheck, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(TextFromCode, PassesTheSameCheck) {
  const CodeCase& c = GetParam();
  // The text arrives in one piece, so no shorter text is checked on the way. That is why "2.5"
  // ends as "2" here, although typing ".5" behind a "2" leaves "2.5" in the box.
  window->txtComputersQty[1]->setText(QString::fromLatin1(c.text));

  EXPECT_EQ(window->txtComputersQty[1]->text(), QString::fromLatin1(c.shown));
  EXPECT_EQ(window->vsbComputersQty[1]->fieldValue(), c.barValue);
  if (c.refused) {
    expectOneMessage("Quantity", QuantityPrompt);
  } else {
    EXPECT_TRUE(messages().empty());
  }
}

// No name generator is given, because the texts contain blanks, signs and points that test names
// may not hold; GoogleTest numbers the cases. 32767 is the largest sixteen-bit value and -32769
// lies just below the smallest, and both must be refused, not wrapped round.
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
  // The box holds "0", so the letter makes it "0x".
  typeInto(window->txtWeaponsQty[9], Caret::End, QStringLiteral("x"));

  expectOneMessage("Quantity", QuantityPrompt);
  // The bar was at 0 all along, so no movement of the bar can have restored this text; the refusal
  // itself has to put the "0" back.
  EXPECT_EQ(window->txtWeaponsQty[9]->text(), QStringLiteral("0"));
  EXPECT_EQ(window->vsbWeaponsQty[9]->fieldValue(), 0);
}

TEST_F(EntryCheck, TitleIsReadFromSideAsLabelWhenTheMessageIsShown) {
  // A decoy: the bad entry is made on Side "B", yet this caption must not become the title.
  window->lblWeaponsQty[1]->setText(QStringLiteral("Side B's own"));
  // Changed after start-up, so a title remembered from an earlier moment would still read
  // "Quantity" and fail.
  window->lblWeaponsQty[0]->setText(QStringLiteral("Renamed"));
  showSide(1);
  typeInto(window->txtWeaponsQty[9], Caret::End, QStringLiteral("x"));

  expectOneMessage("Renamed", QuantityPrompt);
}

TEST_F(EntryCheck, EveryWeaponSlotHasItsOwnPair) {
  for (int slot = 0; slot < WeaponSlotCount; ++slot) {
    // The values start at 1 and differ for every slot, so a slot that was never written or is
    // paired with a foreign bar cannot match by chance.
    window->txtWeaponsQty[slot]->setText(QString::number(slot + 1));
  }
  // A second loop, run after all slots are written, also catches a later slot that overwrites an
  // earlier one.
  for (int slot = 0; slot < WeaponSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(window->vsbWeaponsQty[slot]->fieldValue(), slot + 1);
    EXPECT_EQ(window->txtWeaponsQty[slot]->text(), QString::number(slot + 1));
  }
  EXPECT_TRUE(messages().empty());
}

// Every entry field with its own label, limit and message, on one index each, both sides and a
// weapon slot of Side "B" among them.
template <auto Controls>
auto controlAt(frmMain& window, int index) {
  // The array is a template argument, so each instance is a plain function of window and index.
  // That lets the per-side arrays and the longer weapon arrays share one table although their
  // types differ.
  return (window.*Controls)[static_cast<std::size_t>(index)];
}

struct EntryField {
  // Used for the trace output and, through titleOf, as the caption that the message must carry.
  const char* name;
  QLineEdit* (*box)(frmMain&, int);
  VerticalScrollBar* (*bar)(frmMain&, int);
  QLabel* (*label)(frmMain&, int);
  // Selects the box and the bar under test. The expected title does not follow it, as that is
  // taken from the label at index 0.
  int index;
  int otherIndex;  // a field of the same kind that the entry must leave alone
  // The largest accepted value; one more must be refused.
  int limit;
  const char* prompt;
};

// Builds a table row from three control arrays. Box, bar and label are given as template
// arguments, so handing over the wrong kind of control fails to compile.
template <auto Box, auto Bar, auto Label>
EntryField entryField(const char* name, int index, int otherIndex, int limit, const char* prompt) {
  return EntryField{name,  &controlAt<Box>, &controlAt<Bar>, &controlAt<Label>,
                    index, otherIndex,      limit,           prompt};
}

using W = MainWindowControls;
// Weapons uses slots 13 and 6 in place of the two sides' indices 1 and 0, because its array runs
// over the rows of both sides.
const std::array<EntryField, 9> EntryFields{
    entryField<&W::txtArmourQty, &W::vsbArmourQty, &W::lblArmourQty>("Armour", 1, 0, 99,
                                                                       QuantityPrompt),
    entryField<&W::txtShieldsQty, &W::vsbShieldsQty, &W::lblShieldsQty>("Shields", 0, 1, 99,
                                                                          QuantityPrompt),
    entryField<&W::txtComputersQty, &W::vsbComputersQty, &W::lblComputersQty>("Computers", 1, 0,
                                                                                99, QuantityPrompt),
    entryField<&W::txtJammersQty, &W::vsbJammersQty, &W::lblJammersQty>("Jammers", 0, 1, 99,
                                                                          QuantityPrompt),
    entryField<&W::txtCapacitorsQty, &W::vsbCapacitorsQty, &W::lblCapacitorsQty>(
        "Capacitors", 1, 0, 99, QuantityPrompt),
    entryField<&W::txtDeflectorsQty, &W::vsbDeflectorsQty, &W::lblDeflectorsQty>(
        "Deflectors", 0, 1, 99, QuantityPrompt),
    entryField<&W::txtWeaponsQty, &W::vsbWeaponsQty, &W::lblWeaponsQty>("Weapons", 13, 6, 99,
                                                                          QuantityPrompt),
    entryField<&W::txtNumShips, &W::vsbNumShips, &W::lblNumShips>("Ships", 1, 0, 32000,
                                                                  ShipsPrompt),
    entryField<&W::txtMass, &W::vsbMass, &W::lblMass>("Mass", 0, 1, 32000, ShipsPrompt),
};

QString titleOf(const EntryField& field) {
  // The normal captions repeat, with "Quantity" shared by several fields, so each field gets a
  // title of its own, such as "Armour title", to prove which label was read.
  return QString::fromLatin1(field.name) + QStringLiteral(" title");
}

TEST_F(EntryCheck, EveryFieldTakesItsLimitAndRefusesOneMoreUnderItsOwnTitle) {
  // A caption of its own on every index-0 label and another on every index-1 label, so a message
  // titled from any other label shows.
  for (const EntryField& field : EntryFields) {
    field.label(*window, 0)->setText(titleOf(field));
    field.label(*window, 1)->setText(QStringLiteral("Side B's own"));
  }
  for (const EntryField& field : EntryFields) {
    SCOPED_TRACE(field.name);
    // The refused entry of the previous field left a record behind, which would break the checks
    // for none and for exactly one message below.
    dialogs.clearRecords();
    QLineEdit* box = field.box(*window, field.index);
    VerticalScrollBar* bar = field.bar(*window, field.index);
    // Read before the entries are made, so the comparison at the end needs no assumption about the
    // other field's start value.
    const QString otherText = field.box(*window, field.otherIndex)->text();
    const int otherValue = field.bar(*window, field.otherIndex)->fieldValue();
    // Checks the bar's own limit first; with a wrong one the next steps would fail in a less
    // telling way.
    ASSERT_EQ(bar->limit(), field.limit);

    box->setText(QString::number(field.limit));
    EXPECT_EQ(bar->fieldValue(), field.limit);
    EXPECT_TRUE(messages().empty());

    // The field stands at its limit at this moment, so the refusal has to bring both box and bar
    // down from there to 0, for example from 99 after "100".
    box->setText(QString::number(field.limit + 1));
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    // Converted to std::string so that a failure prints readable text.
    EXPECT_EQ(shown[0].title.toStdString(), titleOf(field).toStdString());
    EXPECT_EQ(shown[0].prompt.toStdString(), field.prompt);
    EXPECT_EQ(shown[0].buttons, 0);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_EQ(bar->fieldValue(), 0);

    EXPECT_EQ(field.box(*window, field.otherIndex)->text(), otherText);
    EXPECT_EQ(field.bar(*window, field.otherIndex)->fieldValue(), otherValue);
  }
}

// The two ways through the check, step by step: a dialog service that also looks at the jammers
// field of Side "A" while its message box is open.
class WatchingDialogService : public ScriptedDialogService {
 public:
  // May stay empty, in which case the service behaves just like its base class.
  std::function<void()> whileShown;

  std::uint8_t showMessage(const MessageRequest& request) override {
    // Runs before the base class handles the request, so the callback sees the window as it is
    // while the check still waits for its answer.
    if (whileShown) whileShown();
    return ScriptedDialogService::showMessage(request);
  }
};

class EntryTrace : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window works with this fixture's own dialog service, the watching one. The fixed seed
    // keeps start-up repeatable.
    window = Main(dialogs, openWindows, {.dataFilePath = testing::sideEntryDataPath(), .seed = 1});
    ASSERT_NE(window, nullptr) << "start-up failed";
    window->activateWindow();
    // Keyboard focus needs an active window, and activation may come later than the request, so
    // the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  void typeAtEnd(QLineEdit* box, Qt::Key key) {
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    // Puts the caret behind the text and drops any selection, so the next key extends or shortens
    // the text and does not replace it all.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, key);
  }

  // Members are destroyed in reverse order, so window must stay declared last: it goes first,
  // while the dialog service and openWindows it was started with still exist.
  WatchingDialogService dialogs;
  OpenWindows openWindows;
  std::unique_ptr<frmMain> window;
};

TEST_F(EntryTrace, SevenBehindTheZeroOfSideBsArmour) {
  window->mnuSideB_Item->trigger();
  // The box briefly holds "07"; its value 7 moves the bar, which writes the plain "7" back.
  typeAtEnd(window->txtArmourQty[1], Qt::Key_7);

  EXPECT_EQ(window->txtArmourQty[1]->text(), QStringLiteral("7"));
  EXPECT_EQ(window->vsbArmourQty[1]->fieldValue(), 7);
  // Hull 20 and seven plates of armour 50 and shields 10.
  EXPECT_EQ(window->sideValues.ArmourPerShip[1], 370);
  EXPECT_EQ(window->lblArmourValue[1]->text(), QStringLiteral("370"));
  EXPECT_EQ(window->sideValues.ShieldsPerShip[1], 70);
  EXPECT_EQ(window->lblShieldsValue[1]->text(), QStringLiteral("70"));
  // Side "A" keeps its start-up values, so the entry was booked under the right index.
  EXPECT_EQ(window->sideValues.ArmourPerShip[0], 20);
  EXPECT_EQ(window->sideValues.ShieldsPerShip[0], 0);
  EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(EntryTrace, DeletingTheThreeOfSideAsJammers) {
  window->txtJammersQty[0]->setText(QStringLiteral("3"));
  // Three of the default 20 % type: 48.8, cut to 48.
  ASSERT_EQ(window->sideValues.JammerPct[0], 48);
  // A known value is planted here, so that a check which stored the answer of its message box
  // would be noticed.
  window->messages.MsgAnswer = AnswerNo;

  QString textWhileShown;
  // The field and the bar do not take -1 here, so it would show that the callback never ran. The
  // empty textWhileShown could not show that, as empty is also what the test expects.
  int barWhileShown = -1;
  int fieldWhileShown = -1;
  // Holds references to the locals above, so the message box has to appear while this test body is
  // running.
  dialogs.whileShown = [&] {
    textWhileShown = window->txtJammersQty[0]->text();
    barWhileShown = window->vsbJammersQty[0]->fieldValue();
    fieldWhileShown = window->sideValues.JammerPct[0];
  };
  typeAtEnd(window->txtJammersQty[0], Qt::Key_Backspace);

  // The box is told about while it is still empty; nothing has moved yet.
  ASSERT_EQ(dialogs.records().size(), 1u);
  EXPECT_EQ(textWhileShown, QString());
  // Box and bar disagree at this point: the text is already gone, but the bar and the percentage
  // still belong to three jammers until the message is closed.
  EXPECT_EQ(barWhileShown, 3);
  EXPECT_EQ(fieldWhileShown, 48);
  const auto& shown = dialogs.records()[0];
  EXPECT_EQ(shown.title.toStdString(), "Quantity");
  EXPECT_EQ(shown.prompt.toStdString(), QuantityPrompt);
  EXPECT_EQ(shown.buttons, 0);
  // The window also keeps the request in its own message fields, which must match what the service
  // was handed.
  EXPECT_EQ(window->messages.MsgPrompt.toStdString(), QuantityPrompt);
  EXPECT_EQ(window->messages.MsgTitle.toStdString(), "Quantity");
  EXPECT_EQ(window->messages.MsgButtons, 0);
  EXPECT_EQ(window->messages.MsgAnswer, AnswerNo) << "the check does not keep the answer";

  // Once it is closed the field falls back to "0" and is recomputed for it.
  EXPECT_EQ(window->txtJammersQty[0]->text(), QStringLiteral("0"));
  EXPECT_EQ(window->vsbJammersQty[0]->fieldValue(), 0);
  // The 48 of the three jammers must be gone, which shows that the fallback to "0" goes through
  // the recompute as well.
  EXPECT_EQ(window->sideValues.JammerPct[0], 0);
  EXPECT_EQ(window->lblJammersValue[0]->text(), QStringLiteral("0%"));
}

// The arrows of a bar write its value into the box as plain digits.
struct ArrowCase {
  const char* name;
  Field field;
  int side;
  // May differ in form from the bar's value: "05" sets the bar to 5, and one click up then writes
  // "6", not "06".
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
  // Ties the two controls together, also where the click changes nothing because the bar is at its
  // end.
  EXPECT_EQ(barOf(c.field, c.side)->fieldValue(), boxOf(c.field, c.side)->text().toInt());
  EXPECT_TRUE(messages().empty());
}

// The upper arrow raises the value here, although SubLine lowers it in a plain Qt scroll bar.
// Swapping the two constants would turn the expectations round.
constexpr auto Up = QStyle::SC_ScrollBarSubLine;
constexpr auto Down = QStyle::SC_ScrollBarAddLine;

// Covers the step onto a limit and the click at one: 98 goes up to 99 and 99 stays, and the lower
// arrow takes 1 to 0 and leaves 0 alone, without a message in any case.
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
