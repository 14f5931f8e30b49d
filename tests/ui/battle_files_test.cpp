// Save, Save As and Open of battle files and the save prompt, on the started window with scripted
// dialogs, in temporary folders.

#include "battle_file_test_support.h"
#include "ui/battle_files.h"
#include "ui/controls/pointer_guard.h"

#include <QDir>
#include <QFileInfo>
#include <QToolBar>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dravolux {
namespace {

using Kind = ScriptedDialogService::Kind;

using namespace testing;

// The known battle's file, line by line.
// clang-format off
const QList<QByteArray> KnownLines = {
    // Side "A": description, hull, mass, speed, tactics, War Monger, ships
    "\"The 'Anvil', mk 2\"", "1", "\"250\"", "2", "3", "1", "\"12\"",
    // armour, shields, Regenerating Shields, computers, jammers, capacitors, deflectors
    "\"3\"", "1", "\"4\"", "1", "1", "\"2\"", "1", "\"5\"", "2", "\"6\"", "1", "\"7\"", "0",
    // seven weapon rows
    "\"8\"", "1", "\"9\"", "2", "\"0\"", "0", "\"0\"", "0", "\"0\"", "0", "\"0\"", "0", "\"10\"", "2",
    // Side "B"
    "\"\"", "0", "\"0\"", "1", "2", "2", "\"1\"",
    "\"0\"", "0", "\"0\"", "0", "0", "\"0\"", "0", "\"0\"", "1", "\"0\"", "0", "\"0\"", "0",
    "\"0\"", "0", "\"0\"", "0", "\"0\"", "0", "\"0\"", "0", "\"0\"", "0", "\"0\"", "0", "\"3\"", "1",
};
// clang-format on

QByteArray knownFile() { return KnownLines.join("\r\n") + "\r\n"; }

// What a line of a battle file puts into its control: a text without its quotes, or the number.
QString asControlValue(const QByteArray& line) {
  // A quoted line loses its first and last byte: `"250"` has size 5, so mid(1, 3) gives 250, and
  // `""` gives an empty text. An unquoted line such as 2 passes through whole. The result can be
  // compared with the entries of definitionsOf, which stand in the file's item order.
  return QString::fromUtf8(line.startsWith('"') ? line.mid(1, line.size() - 2) : line);
}

// The bytes with line `line` (from 1) replaced.
QByteArray withLine(const QByteArray& bytes, int line, const QByteArray& replacement) {
  // Splitting at LF leaves the CR on each piece, so the replacement needs its own CR to keep the
  // line ending intact. The empty piece after the last LF survives the split and the join, so the
  // file still ends with CR LF. `line` must be from 1 to the number of pieces.
  QList<QByteArray> lines = bytes.split('\n');
  lines[line - 1] = replacement + '\r';
  return lines.join('\n');
}

// Adds nothing to the window fixture; it gives these tests their suite name and is the base of the
// parameterized and failed-save fixtures below.
class BattleFiles : public BattleFileWindow {};

// Saves a battle set up through the controls and compares the file with KnownLines byte for byte,
// so quoting, item order and line endings are all pinned. Text items are quoted, while selections
// and check boxes are bare numbers.
TEST_F(BattleFiles, SavedFileHoldsEachItemOnItsOwnLineInItsForm) {
  defineKnownBattle(*window);
  // Any message here would mean that an entry check had refused one of the known values, and the
  // comparison below would then be of a different battle.
  ASSERT_TRUE(dialogs.records().empty());
  const QString path = pathOf(QStringLiteral("known.kvb"));

  saveAs(path);

  const QByteArray bytes = bytesOf(path);
  const QList<QByteArray> lines = bytes.split('\n');
  // The 68 items each end with CR LF, so splitting at LF gives 69 pieces, the last one empty. This
  // is an ASSERT because the loop below indexes `lines` by the size of KnownLines.
  ASSERT_EQ(lines.size(), KnownLines.size() + 1);
  for (qsizetype i = 0; i < KnownLines.size(); ++i) {
    EXPECT_EQ(lines[i], KnownLines[i] + '\r') << "line " << i + 1;
  }
  EXPECT_TRUE(lines.back().isEmpty()) << "the last line ends with CR LF too, and nothing follows";
  // The text box keeps its double quotes; only the file has apostrophes.
  EXPECT_EQ(window->txtShipDesc[0]->text(), QStringLiteral("The \"Anvil\", mk 2"));
  EXPECT_EQ(window->CommonDialog1.FileName, path);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("known.kvb ") + Title);
  EXPECT_EQ(mousePointer(), DefaultPointer);
  EXPECT_TRUE(records(Kind::Message).empty());
}

// With no file current, Save has to ask for a name just as Save As does, so both commands are held
// to the same dialog request.
TEST_F(BattleFiles, SaveAndSaveAsAskWithTheSaveTitleFlagsFilterAndExtension) {
  for (QAction* command : {window->mnuSaveBattleItem, window->mnuSaveBattleAsItem}) {
    SCOPED_TRACE(command->text().toStdString());
    dialogs.clearRecords();
    // Title and flags are wiped before each command, so that the second pass can't succeed on what
    // the first one left in CommonDialog1.
    window->CommonDialog1.DialogTitle.clear();
    window->CommonDialog1.Flags = 0;
    // An empty optional scripts a cancelled dialog. No file becomes current, so the next pass
    // starts from the same state.
    dialogs.answerFiles({std::nullopt});
    command->trigger();

    const auto saves = records(Kind::Save);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].title, QStringLiteral("Save As"));
    EXPECT_EQ(window->CommonDialog1.DialogTitle, QStringLiteral("Save As"));
    EXPECT_EQ(window->CommonDialog1.Flags, 2140174);
    const FileRequest& request = saves[0].file;
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(request.confirmCreate);
    EXPECT_TRUE(request.pathMustExist);
    EXPECT_TRUE(request.refuseReadOnly);
    EXPECT_FALSE(request.fileMustExist);
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("kvb"));
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].shown, QStringLiteral("Battle Files (*.kvb)"));
    EXPECT_EQ(request.filters[0].patterns, QStringLiteral("*.kvb"));
    EXPECT_EQ(request.filters[1].shown, QStringLiteral("All Files (*.*)"));
  }
}

TEST_F(BattleFiles, OpenDialogAsksWithItsTitleAndFlags) {
  dialogs.answerFiles({std::nullopt});
  window->mnuOpenBattleItem->trigger();

  const auto opens = records(Kind::Open);
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0].title, QStringLiteral("Open"));
  EXPECT_EQ(window->CommonDialog1.Flags, 2660364);
  EXPECT_TRUE(opens[0].file.fileMustExist);
  EXPECT_EQ(opens[0].file.defaultSuffix, QStringLiteral("kvb"));
}

// Round trip through a file: the battle is saved, the window is changed, and opening the file must
// bring back both the items and the values calculated from them.
TEST_F(BattleFiles, SavedAndOpenedAgainGivesTheSameDefinitionsAndDerivedValues) {
  defineKnownBattle(*window);
  // Not const, because the description's expected text is changed before the second comparison.
  QStringList definitions = definitionsOf(*window);
  const QStringList derived = derivedOf(*window);
  const QString path = pathOf(QStringLiteral("round trip.kvb"));
  saveAs(path);
  // A fresh battle, and the controls that New Battle leaves alone changed by hand.
  dialogs.answerMessages({AnswerNo});
  // A file is current after the save, so New Battle shows the save prompt, which takes the
  // scripted No. That answer also makes the file no longer current, so the later open asks
  // nothing.
  window->mnuNewBattleItem->trigger();
  ASSERT_TRUE(window->cboTactics[0]->selectPosition(0));
  ASSERT_TRUE(window->chkWarMonger[0]->setValue(0));
  ASSERT_TRUE(window->chkWarMonger[1]->setValue(0));
  ASSERT_TRUE(window->chkShieldsRegen[0]->setValue(0));
  // Shows that the window really differs from the saved battle; without this the final comparison
  // could pass even if opening did nothing.
  ASSERT_NE(derivedOf(*window), derived);

  open(path);

  definitions[0] = QStringLiteral("The 'Anvil', mk 2");  // double quotes come back as apostrophes
  EXPECT_EQ(definitionsOf(*window), definitions);
  EXPECT_EQ(derivedOf(*window), derived);
  EXPECT_EQ(window->CommonDialog1.FileName, path);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("round trip.kvb ") + Title);
  EXPECT_EQ(mousePointer(), DefaultPointer);
  EXPECT_EQ(records(Kind::Message).size(), 1u) << "only New Battle's save prompt";
}

// Writing uses UTF-8, while reading must also cope with bytes that are not valid UTF-8 and take
// them as Windows-1252.
TEST_F(BattleFiles, DescriptionOutsideAsciiIsWrittenAsUtf8AndOlderFilesOpenAsWindows1252) {
  window->txtShipDesc[1]->setText(QStringLiteral("K\u00e4fer \u03a9"));
  const QString path = pathOf(QStringLiteral("utf8.kvb"));
  saveAs(path);
  EXPECT_EQ(bytesOf(path).split('\n')[34], QByteArray("\"K\xc3\xa4"
                                                      "fer \xce\xa9\"\r"));

  const QString older = pathOf(QStringLiteral("older.kvb"));
  // The byte E9 followed by a space is not valid UTF-8, which marks the file as an older one. In
  // Windows-1252, E9 is é and 80 is the euro sign.
  writeBytes(older, withLine(knownFile(), 1, "\"Caf\xe9 \x80\""));
  // The file saved above is still current, so opening another one brings up the save prompt first.
  dialogs.answerMessages({AnswerNo});
  open(older);
  EXPECT_EQ(window->txtShipDesc[0]->text(), QStringLiteral("Caf\u00e9 \u20ac"));
  EXPECT_EQ(window->CommonDialog1.FileName, older);
}

TEST_F(BattleFiles, CancelledSaveDialogWritesNothingAndChangesNeitherCaptionNorPointer) {
  dialogs.answerFiles({std::nullopt});
  window->mnuSaveBattleItem->trigger();

  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  EXPECT_EQ(window->windowTitle(), Title);
  EXPECT_EQ(mousePointer(), DefaultPointer);
  EXPECT_TRUE(window->CommonDialog1.FileName.isEmpty());
  EXPECT_TRUE(records(Kind::Message).empty());
}

// Cancelling Save As must leave the current file alone: it is neither rewritten nor forgotten.
TEST_F(BattleFiles, CancelledSaveAsWhileAFileIsCurrentWritesNothing) {
  const QString path = pathOf(QStringLiteral("current.kvb"));
  saveAs(path);
  const QByteArray saved = bytesOf(path);
  // The edit makes the window differ from the file, so an unwanted write would show in the bytes.
  window->txtShipDesc[0]->setText(QStringLiteral("not to be saved"));

  dialogs.answerFiles({std::nullopt});
  window->mnuSaveBattleAsItem->trigger();

  EXPECT_EQ(bytesOf(path), saved);
  EXPECT_EQ(window->CommonDialog1.FileName, path);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("current.kvb ") + Title);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

// Save As moves the current file to the new name. A following plain Save writes there without a
// dialog, and the first file keeps its bytes throughout.
TEST_F(BattleFiles, SaveAsToANewNameLeavesTheOldFileAndLaterSavesGoToTheNewOne) {
  const QString first = pathOf(QStringLiteral("first.kvb"));
  const QString second = pathOf(QStringLiteral("second.kvb"));
  saveAs(first);
  const QByteArray firstBytes = bytesOf(first);

  window->txtShipDesc[0]->setText(QStringLiteral("Second"));
  saveAs(second);
  EXPECT_EQ(bytesOf(first), firstBytes);
  EXPECT_TRUE(bytesOf(second).startsWith("\"Second\"\r\n"));
  EXPECT_EQ(window->CommonDialog1.FileName, second);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("second.kvb ") + Title);

  window->txtShipDesc[0]->setText(QStringLiteral("Third"));
  window->mnuSaveBattleItem->trigger();
  // The two records come from the two saveAs calls; the Save just triggered must not add a third.
  EXPECT_EQ(records(Kind::Save).size(), 2u) << "Save with a file current asks for no name";
  EXPECT_TRUE(bytesOf(second).startsWith("\"Third\"\r\n"));
  EXPECT_EQ(bytesOf(first), firstBytes);
}

// An empty selection can be written but not read back: -1 is stored as it is, and opening stops at
// that item with the earlier items already set.
TEST_F(BattleFiles, NoSelectionIsSavedAsMinusOneAndOpeningThatFileFailsThere) {
  window->cboWeaponsType[3]->setCurrentIndex(-1);  // nothing selected in Side "A"'s fourth row
  window->txtShipDesc[1]->setText(QStringLiteral("Saved B"));
  const QString path = pathOf(QStringLiteral("unselected.kvb"));
  saveAs(path);
  // In Side A, 20 items come before the weapon rows, and each row holds a quantity and a type. The
  // fourth row is therefore items 27 and 28, and its type is at index 27.
  ASSERT_EQ(bytesOf(path).split('\n')[27], QByteArray("-1\r"));  // line 28

  window->txtShipDesc[0]->setText(QStringLiteral("changed A"));
  window->txtShipDesc[1]->setText(QStringLiteral("changed B"));
  dialogs.answerMessages({AnswerNo});
  open(path);

  const auto boxes = records(Kind::Message);
  // The first box is the save prompt for the current file, answered No; the second is the read
  // failure.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].buttons, 16);
  EXPECT_EQ(boxes[1].title, QStringLiteral("Open Battle Failed"));
  EXPECT_TRUE(boxes[1].prompt.contains(path));
  EXPECT_TRUE(boxes[1].prompt.contains(QStringLiteral("item 28")));
  EXPECT_TRUE(boxes[1].prompt.contains(QStringLiteral("-1")));
  // The saved description of Side A was empty, so an empty text here shows that item 1 was read
  // over "changed A". Side B's description is item 35, past the stop at 28, and keeps its edit.
  EXPECT_EQ(window->txtShipDesc[0]->text(), QString()) << "read before the fault";
  EXPECT_EQ(window->txtShipDesc[1]->text(), QStringLiteral("changed B")) << "after the fault";
}

// Opening is not all or nothing: items before the end of the file stay in the controls, those
// after it keep their old values, and the file does not become current.
TEST_F(BattleFiles, FewerThan68ItemsSetWhatIsThereThenTheFailureIsTold) {
  const QString path = pathOf(QStringLiteral("short.kvb"));
  writeBytes(path, KnownLines.mid(0, 40).join("\r\n") + "\r\n");
  // Item 35 in the file is an empty description, so this text has to disappear, while the ship
  // count set next, item 41, is the first one missing from the file and has to stay.
  window->txtShipDesc[1]->setText(QStringLiteral("Old B"));
  window->txtNumShips[1]->setText(QStringLiteral("77"));  // item 41

  open(path);

  const QStringList shown = definitionsOf(*window);
  for (int line = 1; line <= 40; ++line) {
    EXPECT_EQ(shown[line - 1], asControlValue(KnownLines[line - 1])) << "line " << line;
  }
  EXPECT_EQ(window->txtNumShips[1]->text(), QStringLiteral("77"));
  const auto boxes = records(Kind::Message);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].buttons, 16);
  EXPECT_TRUE(boxes[0].prompt.contains(path));
  EXPECT_TRUE(boxes[0].prompt.contains(QStringLiteral("item 41")));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(mousePointer(), DefaultPointer);
  // No battle file is current, so a later Save asks for a name instead of overwriting the file.
  EXPECT_TRUE(window->CommonDialog1.FileName.isEmpty());
  EXPECT_EQ(window->windowTitle(), Title);
  // Save must ask for a name here. The dialog is cancelled, so any change to the short file would
  // have to come from a write that was not asked for.
  dialogs.answerFiles({std::nullopt});
  window->mnuSaveBattleItem->trigger();
  EXPECT_EQ(records(Kind::Save).size(), 1u);
  EXPECT_EQ(bytesOf(path), KnownLines.mid(0, 40).join("\r\n") + "\r\n");
}

// Reading ends after item 68, whatever follows: more lines, a number out of range, or a last line
// without a line end.
TEST_F(BattleFiles, ItemsAfterThe68thAreIgnored) {
  const QString path = pathOf(QStringLiteral("longer.kvb"));
  writeBytes(path, knownFile() + "\"one more\"\r\n300\r\n\"and more\"");

  open(path);

  QStringList expected;
  for (const QByteArray& line : KnownLines) expected << asControlValue(line);
  EXPECT_EQ(definitionsOf(*window), expected);
  EXPECT_TRUE(records(Kind::Message).empty());
  EXPECT_EQ(window->CommonDialog1.FileName, path);
}

// The handlers that run as items are read see the file named in the caption and the hourglass.
TEST_F(BattleFiles, WhileItemsAreReadTheCaptionNamesTheFileAndTheHourglassShows) {
  const QString path = pathOf(QStringLiteral("known.kvb"));
  writeBytes(path, knownFile());
  // A snapshot taken inside a textChanged handler, that is, in the middle of reading.
  struct Seen {
    QString caption;
    int pointer;
  };
  std::vector<Seen> seen;
  for (QLineEdit* description : window->txtShipDesc) {
    // textChanged fires when the text really changes. Both descriptions are watched, but Side B's
    // is empty in the file as well as in the window, so one snapshot is expected.
    QObject::connect(description, &QLineEdit::textChanged, window.get(), [&] {
      seen.push_back({window->windowTitle(), mousePointer()});
    });
  }

  open(path);

  ASSERT_EQ(seen.size(), 1u) << "only Side A's description changes";
  EXPECT_EQ(seen[0].caption, QStringLiteral("known.kvb ") + Title);
  EXPECT_EQ(seen[0].pointer, HourglassPointer);
  EXPECT_EQ(mousePointer(), DefaultPointer);
}

// The surplus must neither delay the result with a message nor make the file count as faulty,
// since the items that matter are complete before it starts.
TEST_F(BattleFiles, HugeFileOpensAsItsFirst68ItemsSay) {
  // 68 good items followed by 40 MiB of one endless line, beyond the reading limit.
  const QString path = pathOf(QStringLiteral("huge.bin"));
  writeBytes(path, knownFile() + QByteArray(40 * 1024 * 1024, 'x'));

  open(path);

  QStringList expected;
  for (const QByteArray& line : KnownLines) expected << asControlValue(line);
  EXPECT_EQ(definitionsOf(*window), expected);
  EXPECT_TRUE(records(Kind::Message).empty());
}

// A number item that can't be parsed becomes 0 without a message, unlike a text item refused by
// its box, which is reported, and unlike a number out of range, which stops the reading.
TEST_F(BattleFiles, NumberItemThatIsNoNumberReadsAsZero) {
  // Both controls start at 1, so a 0 afterwards must come from the file and not from the window's
  // initial state.
  ASSERT_TRUE(window->cboArmourType[0]->selectPosition(1));
  ASSERT_TRUE(window->chkWarMonger[0]->setValue(1));
  const QString path = pathOf(QStringLiteral("words.kvb"));
  // The inner call puts a bare word in item 9, the armour type; the outer one puts a quoted word
  // in item 6, War Monger. Both forms must read as 0.
  writeBytes(path, withLine(withLine(knownFile(), 9, "many"), 6, "\"yes\""));

  open(path);

  EXPECT_EQ(window->cboArmourType[0]->selectedPosition(), 0);
  EXPECT_EQ(window->chkWarMonger[0]->value(), 0);
  EXPECT_TRUE(records(Kind::Message).empty());
}

// A text item that its box refuses: the entry check's message, "0", and reading goes on.
struct RefusedCase {
  const char* name;
  // Counted from 1, like the `line` of withLine, and equal to the item's number because the known
  // file has one item a line.
  int line;
  // The item's bytes as they stand in the file, with the quotes.
  const char* item;
  // A pointer to member, because the cases are built before there is a window; the test applies it
  // to its own window.
  PerSide<QLineEdit> MainWindowControls::*sideBox;  // or nullptr for a weapon row
  // The side, 0 or 1, when sideBox is set; otherwise the weapon row from 0 to 13, where Side B's
  // rows start at 7.
  std::size_t index;
  const char* prompt;
  const char* title;
};

// GoogleTest finds PrintTo by the namespace of its argument and prints the case's name in
// messages; without it the struct would appear as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedEntryInAFile : public BattleFiles,
                            public ::testing::WithParamInterface<RefusedCase> {};

// A refused text item is not a fault of the file: the box falls back to "0", the user sees the
// same message as when typing, and the file still opens and becomes current.
TEST_P(RefusedEntryInAFile, OpensAsZeroAfterTheEntryMessage) {
  const RefusedCase& c = GetParam();
  const QString path = pathOf(QStringLiteral("refused.kvb"));
  writeBytes(path, withLine(knownFile(), c.line, c.item));

  open(path);

  // The cases name their box in two ways: through a pair with one box a side, or through the
  // weapon rows, which both sides share in a single array.
  QLineEdit* box =
      c.sideBox != nullptr ? (window.get()->*c.sideBox)[c.index] : window->txtWeaponsQty[c.index];
  EXPECT_EQ(box->text(), QStringLiteral("0"));
  const auto boxes = records(Kind::Message);
  ASSERT_EQ(boxes.size(), 1u) << "no read failure";
  // Entry checks show a box with buttons 0 and read failures one with 16, so this value tells the
  // two kinds apart.
  EXPECT_EQ(boxes[0].buttons, 0);
  EXPECT_EQ(boxes[0].prompt, QLatin1String(c.prompt));
  EXPECT_EQ(boxes[0].title, QLatin1String(c.title));
  // Reading went on to the last item.
  EXPECT_EQ(window->txtWeaponsQty[13]->text(), QStringLiteral("3"));
  EXPECT_EQ(window->cboWeaponsType[13]->selectedPosition(), 1);
  EXPECT_EQ(window->CommonDialog1.FileName, path);
}

// The prompts are compared whole, so they must match the entry checks' wording to the letter,
// including the comma in 32,000.
constexpr const char* QuantityPrompt = "The entry must be an integer between 0 and 99 inclusive";
constexpr const char* LargePrompt = "The entry must be an integer between 0 and 32,000 inclusive";

// The numbers lie just outside the limits: 100 above 99, 32001 above 32,000 and -1 below 0. Item
// 55 is Side B's first weapon quantity, since 34 items of Side A and 20 of Side B come before it,
// which makes it row 7. The last argument supplies the test names, which must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedEntryInAFile,
    ::testing::Values(
        RefusedCase{"ArmourWord", 8, "\"many\"", &MainWindowControls::txtArmourQty, 0,
                    QuantityPrompt, "Quantity"},
        RefusedCase{"JammersNegative", 15, "\"-1\"", &MainWindowControls::txtJammersQty, 0,
                    QuantityPrompt, "Quantity"},
        RefusedCase{"WeaponHundred", 55, "\"100\"", nullptr, 7, QuantityPrompt, "Quantity"},
        RefusedCase{"MassTooLarge", 3, "\"32001\"", &MainWindowControls::txtMass, 0, LargePrompt,
                    "Mass"},
        RefusedCase{"ShipsWord", 41, "\"fleet\"", &MainWindowControls::txtNumShips, 1, LargePrompt,
                    "No. of Ships"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Files that are not battle files: reading stops at the faulty item and says so.
struct FaultCase {
  const char* name;
  int line;
  // Unquoted, because these cases strike number items: selections and check boxes.
  const char* item;
  const char* told;  // a part of the message besides the file's name
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class NotABattleFile : public BattleFiles, public ::testing::WithParamInterface<FaultCase> {};

// Unlike a refused text item, a number outside its control's range ends the reading. What was read
// before stays, and no file becomes current.
TEST_P(NotABattleFile, StopsAtTheItemAndTellsWhichAndWhy) {
  const FaultCase& c = GetParam();
  const QString path = pathOf(QStringLiteral("faulty.kvb"));
  writeBytes(path, withLine(knownFile(), c.line, c.item));
  // Marks Side B's description, item 35. The faults of all cases lie at item 22 or earlier, so
  // this text must survive.
  window->txtShipDesc[1]->setText(QStringLiteral("Old B"));

  open(path);

  const auto boxes = records(Kind::Message);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].buttons, 16);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Open Battle Failed"));
  EXPECT_TRUE(boxes[0].prompt.contains(path)) << boxes[0].prompt.toStdString();
  // The space after the number matters: without it, "item 2" would also be found in "item 22".
  EXPECT_TRUE(boxes[0].prompt.contains(QStringLiteral("item %1 ").arg(c.line)))
      << boxes[0].prompt.toStdString();
  EXPECT_TRUE(boxes[0].prompt.contains(QLatin1String(c.told))) << boxes[0].prompt.toStdString();
  EXPECT_EQ(window->txtShipDesc[0]->text(), QStringLiteral("The 'Anvil', mk 2")) << "read first";
  EXPECT_EQ(window->txtShipDesc[1]->text(), QStringLiteral("Old B")) << "never reached";
  EXPECT_TRUE(window->CommonDialog1.FileName.isEmpty());
  EXPECT_EQ(window->windowTitle(), Title);
  EXPECT_EQ(mousePointer(), DefaultPointer);
  EXPECT_TRUE(window->isVisible());
}

// Each value is the first one out of range. List positions count from 0, so with two armour types
// 0 and 1 are good and 2 is not, and with three weapon types 3 is not. A hull number may be up to
// 255 and a check box value up to 2.
INSTANTIATE_TEST_SUITE_P(Faults, NotABattleFile,
                         ::testing::Values(FaultCase{"HullAbove255", 2, "256", "256"},
                                           FaultCase{"SpeedNegative", 4, "-1", "-1"},
                                           FaultCase{"ArmourTypeNotInItsList", 9, "2", "2 entries"},
                                           FaultCase{"WeaponTypeNotInItsList", 22, "3",
                                                     "3 entries"},
                                           FaultCase{"CheckAbove2", 12, "3", "above 2"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Files of other kinds, picked through "All Files": the reading stops where the first item fails,
// the message counts items (a foreign file need not hold one a line), and the program goes on.
struct ForeignCase {
  const char* name;
  // A QByteArray and not a C string, because a picture holds zero bytes, at which a C string would
  // end.
  QByteArray bytes;
  const char* told;  // a part of the message besides the file's name
};

void PrintTo(const ForeignCase& c, std::ostream* out) { *out << c.name; }

// Gives a null array when the picture can't be opened, which the test tells apart from a file that
// is empty on purpose.
QByteArray programPicture() {
  QFile picture(QStringLiteral(DRAVOLUX_SOURCE_DIR "/data/hulls/hull01.png"));
  return picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
}

class ForeignFile : public BattleFiles, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignFile, IsToldAsNoBattleFileAndNothingBreaks) {
  const ForeignCase& c = GetParam();
  // QByteArray("") is empty but not null, so the empty case passes here, while a picture that
  // could not be read fails at once instead of posing as an empty file.
  ASSERT_FALSE(c.bytes.isNull());
  const QString path = pathOf(QStringLiteral("foreign"));
  writeBytes(path, c.bytes);

  open(path);

  const auto boxes = records(Kind::Message);
  ASSERT_FALSE(boxes.empty());
  // The failure ends the reading, so its box is the last one. Text items refused on the way may
  // have put entry messages before it, and their number depends on the content.
  const auto& told = boxes.back();
  EXPECT_EQ(told.buttons, 16);
  EXPECT_EQ(told.title, QStringLiteral("Open Battle Failed"));
  EXPECT_TRUE(told.prompt.startsWith(path + QStringLiteral(" is not a battle file.")))
      << told.prompt.toStdString();
  EXPECT_TRUE(told.prompt.contains(QLatin1String(c.told))) << told.prompt.toStdString();
  // The path is cut off first, because the temporary folder's own name might happen to contain
  // "line".
  EXPECT_FALSE(told.prompt.mid(path.size()).contains(QStringLiteral("line")))
      << told.prompt.toStdString();
  for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].buttons, 0) << "only entry checks come before: " << i;
  }
  EXPECT_TRUE(window->CommonDialog1.FileName.isEmpty());
  EXPECT_EQ(window->windowTitle(), Title);
  EXPECT_EQ(mousePointer(), DefaultPointer);
  EXPECT_TRUE(window->isVisible());
}

// In the data records, items 7 and 8 are "Hull" and "Courier". They land in the ship count and the
// armour quantity, which refuse words, so two entry messages come before the failure at item 9.
// The picture's case leaves the item number open and checks just the part of the message that
// follows it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ForeignFile,
    ::testing::Values(
        ForeignCase{"Empty", QByteArray(""), "item 1 of 68: the file ends before item 1"},
        // Records of a component data file, six items a line: item 9, the armour type, stands
        // on line 2 and is 25, beyond the two armour types.
        ForeignCase{"DataFileRecords",
                    QByteArray("\"Hull\",\"Skiff\",25,1,0,0\r\n\"Hull\",\"Courier\",25,1,0,0\r\n"
                               "\"Hull\",\"Picket\",60,2,0,0\r\n"),
                    "item 9 of 68: item 9 is 25"},
        ForeignCase{"Picture", programPicture(), " of 68: "}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// When the file can't be opened at all, no item is read, so the controls keep everything, unlike
// after a fault further on in a file.
TEST_F(BattleFiles, FileThatCannotBeOpenedIsTold) {
  const QString path = pathOf(QStringLiteral("folder.kvb"));
  // A folder with the file's name makes opening fail whatever rights the user running the test
  // has.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.kvb")));
  const QStringList before = definitionsOf(*window);

  open(path);

  const auto boxes = records(Kind::Message);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].buttons, 16);
  EXPECT_TRUE(boxes[0].prompt.contains(path));
  EXPECT_EQ(definitionsOf(*window), before);
  EXPECT_TRUE(window->CommonDialog1.FileName.isEmpty());
  EXPECT_EQ(window->windowTitle(), Title);
  EXPECT_EQ(mousePointer(), DefaultPointer);
}

// Saves that fail: the user is told which file and why, the old file keeps its bytes, the pointer
// is back to the default and the program goes on.
class FailedSave : public BattleFiles {
 protected:
  // Expects the failure to be the only message so far, so a test that calls this must not have
  // caused any box before. An ASSERT that fails in here leaves this helper but not the calling
  // test, which is why the tests make it their last step.
  void expectToldAndStillCurrent(const QString& path) {
    const auto boxes = records(Kind::Message);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, 16);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Save Battle Failed"));
    EXPECT_TRUE(boxes[0].prompt.contains(path)) << boxes[0].prompt.toStdString();
    EXPECT_EQ(mousePointer(), DefaultPointer);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->CommonDialog1.FileName, path);
    // Without a current file the caption is Title alone; the space in front shows that a file name
    // still precedes it.
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" ") + Title));
  }
};

// A name so long that no temporary file can stand beside it: the new content can never take the
// old file's place, whoever runs the test.
TEST_F(FailedSave, KeepsTheOldFileByteForByte) {
  // 251 letters and the four of ".kvb" make 255, the longest file name that common file systems
  // take, so a longer temporary name beside it is impossible.
  const QString path = pathOf(QString(251, QLatin1Char('b')) + QStringLiteral(".kvb"));
  writeBytes(path, knownFile());
  // The file is written directly and then opened to make it current, because saving under this
  // name is exactly what can't work.
  open(path);
  ASSERT_EQ(window->CommonDialog1.FileName, path);
  window->txtShipDesc[0]->setText(QStringLiteral("never written"));

  window->mnuSaveBattleItem->trigger();

  EXPECT_EQ(bytesOf(path), knownFile());
  // Hidden files are counted too, since a temporary file left behind could have a name that starts
  // with a dot.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no leftovers";
  expectToldAndStillCurrent(path);
}

TEST_F(FailedSave, FolderThatWentAwayIsTold) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
  const QString path = pathOf(QStringLiteral("sub/battle.kvb"));
  saveAs(path);
  // The file stays current although its folder is gone, so the next Save goes straight to a path
  // that can't be written.
  ASSERT_TRUE(QDir(pathOf(QStringLiteral("sub"))).removeRecursively());

  window->mnuSaveBattleItem->trigger();

  EXPECT_FALSE(QFile::exists(path));
  expectToldAndStillCurrent(path);
}

// The current path now names a folder. The save must fail without removing or replacing that
// folder.
TEST_F(FailedSave, FolderInPlaceOfTheFileIsTold) {
  const QString path = pathOf(QStringLiteral("battle.kvb"));
  saveAs(path);
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("battle.kvb")));

  window->mnuSaveBattleItem->trigger();

  EXPECT_TRUE(QFileInfo(path).isDir());
  expectToldAndStillCurrent(path);
}

// A save that the prompt's Yes asks for and that fails counts as Cancel: the command stops and the
// battle stays current.
struct StoppingCommand {
  // Also serves as the test's name, so it has to be a plain word.
  const char* name;
  QAction* MainWindowControls::*item;
};

void PrintTo(const StoppingCommand& c, std::ostream* out) { *out << c.name; }

class FailedSaveAtThePrompt : public FailedSave,
                              public ::testing::WithParamInterface<StoppingCommand> {};

// The user wanted the work saved before going on, so a command that carried on after the failed
// save would lose it. New, Open and Exit must each stop.
TEST_P(FailedSaveAtThePrompt, StopsTheCommand) {
  const QString path = pathOf(QStringLiteral("battle.kvb"));
  saveAs(path);
  ASSERT_TRUE(QFile::remove(path));
  // A folder in the file's place makes the save that Yes starts fail.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("battle.kvb")));
  window->txtShipDesc[0]->setText(QStringLiteral("unsaved work"));
  dialogs.answerMessages({AnswerYes});
  // Drops the record of the dialog that saveAs used, while the answer queued just before stays in
  // force. The counts below then cover the command alone.
  dialogs.clearRecords();

  (window.get()->*GetParam().item)->trigger();

  const auto boxes = records(Kind::Message);
  ASSERT_EQ(boxes.size(), 2u);
  // The save prompt has buttons 51 and the failure 16, so the order is question, then failed save.
  EXPECT_EQ(boxes[0].buttons, 51);
  EXPECT_EQ(boxes[1].buttons, 16);
  EXPECT_EQ(dialogs.records().size(), 2u) << "no file dialog";
  EXPECT_EQ(window->txtShipDesc[0]->text(), QStringLiteral("unsaved work"));
  EXPECT_EQ(window->CommonDialog1.FileName, path);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("battle.kvb ") + Title);
  // Matters for Exit, which must not have ended the program.
  EXPECT_FALSE(openWindows.ended());
  EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FailedSaveAtThePrompt,
    ::testing::Values(StoppingCommand{"New", &MainWindowControls::mnuNewBattleItem},
                      StoppingCommand{"Open", &MainWindowControls::mnuOpenBattleItem},
                      StoppingCommand{"Exit", &MainWindowControls::mnuExitItem}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BattleFiles, SavePromptNamesTheFileWithoutItsFolderAndItsCancelChangesNothing) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("battles")));
  // The angle brackets and `&amp;` would change or vanish if a box treated the prompt as rich
  // text.
  const QString path = pathOf(QStringLiteral("battles/Fleet <b>7 &amp; 8.kvb"));
  saveAs(path);
  const QByteArray saved = bytesOf(path);
  // Fills in results and options, so that the checks below can show that Cancel comes before any
  // clearing.
  showResults();
  window->txtShipDesc[0]->setText(QStringLiteral("edited"));
  const QStringList definitions = definitionsOf(*window);
  dialogs.clearRecords();
  dialogs.answerMessages({AnswerCancel});

  window->mnuOpenBattleItem->trigger();

  const auto boxes = records(Kind::Message);
  ASSERT_EQ(boxes.size(), 1u);
  // The name is shown as it is spelt, never as markup.
  EXPECT_EQ(boxes[0].prompt,
            QStringLiteral("Do you want to save changes to Fleet <b>7 &amp; 8.kvb?"));
  EXPECT_EQ(boxes[0].buttons, 51);
  EXPECT_EQ(boxes[0].title, Title);
  // The answer is stored in the window's messages as well as acted upon, even when it is Cancel.
  EXPECT_EQ(window->messages.MsgAnswer, AnswerCancel);
  EXPECT_TRUE(records(Kind::Open).empty());
  EXPECT_EQ(window->CommonDialog1.FileName, path);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Fleet <b>7 &amp; 8.kvb ") + Title);
  EXPECT_EQ(window->lblResults[0]->text(), QStringLiteral("Side \"A\": 3"));
  EXPECT_TRUE(window->optDeath->isChecked());
  EXPECT_EQ(definitionsOf(*window), definitions);
  EXPECT_EQ(bytesOf(path), saved);
}

// The save prompt itself: what each answer does to the current file, and what the box asked.
struct PromptCase {
  const char* name;
  std::uint8_t answer;
  SavePromptResult result;
  // Whether the edit has reached the file.
  bool written;
  // Whether the path is still in CommonDialog1.FileName afterwards.
  bool stillCurrent;
};

void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.name; }

class SavePromptAnswered : public BattleFiles, public ::testing::WithParamInterface<PromptCase> {};

// Calls SavePrompt directly, without a menu command around it, so the state seen is what the
// prompt itself leaves behind.
TEST_P(SavePromptAnswered, SavesForgetsOrKeepsTheFile) {
  const PromptCase& c = GetParam();
  const QString path = pathOf(QStringLiteral("prompted.kvb"));
  saveAs(path);
  window->txtShipDesc[0]->setText(QStringLiteral("edited"));
  dialogs.clearRecords();
  dialogs.answerMessages({c.answer});

  EXPECT_EQ(window->SavePrompt(), c.result);

  ASSERT_EQ(dialogs.records().size(), 1u) << "one box, and no file dialog";
  const auto& box = dialogs.records()[0];
  EXPECT_EQ(box.prompt, QStringLiteral("Do you want to save changes to prompted.kvb?"));
  EXPECT_EQ(box.buttons, 51);
  EXPECT_EQ(box.title, Title);
  EXPECT_EQ(window->messages.MsgAnswer, c.answer);
  // Compared with a bool so that one line covers both outcomes: after Yes the file starts with the
  // edited description, otherwise it still has the earlier one.
  EXPECT_EQ(bytesOf(path).startsWith("\"edited\"\r\n"), c.written);
  // Yes and No both forget the file, even though Yes has just saved it; Cancel keeps it.
  EXPECT_EQ(window->CommonDialog1.FileName, c.stillCurrent ? path : QString());
  // The prompt doesn't touch the caption, so after Yes or No it still names a file that is no
  // longer current. Use FileName, not the caption, to tell whether a file is current.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("prompted.kvb ") + Title);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SavePromptAnswered,
    ::testing::Values(PromptCase{"Yes", AnswerYes, SavePromptResult::Saved, true, false},
                      PromptCase{"No", AnswerNo, SavePromptResult::NotSaved, false, false},
                      PromptCase{"Cancel", AnswerCancel, SavePromptResult::Cancelled, false, true},
                      // Any other answer counts as Cancel.
                      PromptCase{"Ok", AnswerOk, SavePromptResult::Cancelled, false, true},
                      PromptCase{"None", 0, SavePromptResult::Cancelled, false, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BattleFiles, SavePromptAsksNothingWhenNoFileIsCurrent) {
  // A value set beforehand, so that a prompt that stored an answer without showing a box would be
  // noticed.
  window->messages.MsgAnswer = AnswerNo;
  EXPECT_EQ(window->SavePrompt(), SavePromptResult::NotAsked);
  EXPECT_TRUE(dialogs.records().empty());
  EXPECT_EQ(window->messages.MsgAnswer, AnswerNo) << "no box, no answer stored";
}

// Open with a file current and results shown, the prompt answered and the open dialog cancelled.
struct AnsweredCase {
  const char* name;
  std::uint8_t answer;
  bool saved;
};

void PrintTo(const AnsweredCase& c, std::ostream* out) { *out << c.name; }

class OpenAnswered : public BattleFiles, public ::testing::WithParamInterface<AnsweredCase> {};

// Clearing takes place between the prompt and the open dialog, so cancelling that dialog does not
// bring the options, the results or the current file back.
TEST_P(OpenAnswered, ClearsOptionsAndResultsButKeepsDefinitionsAndCaption) {
  const QString path = pathOf(QStringLiteral("shown.kvb"));
  saveAs(path);
  showResults();
  window->txtShipDesc[0]->setText(QStringLiteral("edited"));
  const QStringList definitions = definitionsOf(*window);
  dialogs.answerMessages({GetParam().answer});
  dialogs.answerFiles({std::nullopt});

  window->mnuOpenBattleItem->trigger();

  EXPECT_TRUE(resultsCleared());
  // The progress text is not among the things cleared.
  EXPECT_EQ(window->lblProgress->text(), QStringLiteral("Battle Round  7"));
  EXPECT_EQ(definitionsOf(*window), definitions);
  EXPECT_TRUE(window->CommonDialog1.FileName.isEmpty());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("shown.kvb ") + Title);
  EXPECT_EQ(records(Kind::Open).size(), 1u);
  // The one record is from the saveAs at the start; saving on Yes goes to the current file
  // directly.
  EXPECT_EQ(records(Kind::Save).size(), 1u) << "the prompt's save asks for no name";
  EXPECT_EQ(bytesOf(path).startsWith("\"edited\"\r\n"), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Answers, OpenAnswered,
                         ::testing::Values(AnsweredCase{"Yes", AnswerYes, true},
                                           AnsweredCase{"No", AnswerNo, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Side A's result label decides whether there is anything to clear. While it is empty, the step
// option and even a filled label for Side B stay as they are.
TEST_F(BattleFiles, OpenWithAnEmptyFirstResultClearsNothing) {
  saveAs(pathOf(QStringLiteral("quiet.kvb")));
  ASSERT_TRUE(window->chkStep->setValue(1));
  window->lblResults[1]->setText(QStringLiteral("Side \"B\": 4"));
  dialogs.answerMessages({AnswerNo});
  dialogs.answerFiles({std::nullopt});

  window->mnuOpenBattleItem->trigger();

  EXPECT_EQ(window->chkStep->value(), 1);
  EXPECT_EQ(window->lblResults[1]->text(), QStringLiteral("Side \"B\": 4"));
}

// Clearing depends on the save prompt having been asked. With no file current there is no prompt,
// so the definitions change while the results and options of the last battle remain.
TEST_F(BattleFiles, OpenWithNoFileCurrentKeepsTheLastBattlesResults) {
  const QString path = pathOf(QStringLiteral("known.kvb"));
  writeBytes(path, knownFile());
  showResults();

  open(path);

  EXPECT_TRUE(records(Kind::Message).empty());
  EXPECT_TRUE(window->optDeath->isChecked());
  EXPECT_EQ(window->chkStep->value(), 1);
  EXPECT_EQ(window->chkDampener->value(), 1);
  EXPECT_EQ(window->prbProgress->value(), 4375);
  EXPECT_EQ(window->lblResults[0]->text(), QStringLiteral("Side \"A\": 3"));
  EXPECT_EQ(window->lblResults[1]->text(), QStringLiteral("Side \"B\": 0"));
  EXPECT_EQ(window->txtShipDesc[0]->text(), QStringLiteral("The 'Anvil', mk 2"));
}

// The counterpart to the cancelled open with a file current: here no prompt comes first, so the
// options stay too.
TEST_F(BattleFiles, OpenDialogCancelledWithNoFileCurrentChangesNothing) {
  showResults();
  const QStringList definitions = definitionsOf(*window);
  dialogs.answerFiles({std::nullopt});

  window->mnuOpenBattleItem->trigger();

  EXPECT_TRUE(window->optDeath->isChecked());
  EXPECT_EQ(definitionsOf(*window), definitions);
  EXPECT_EQ(window->windowTitle(), Title);
  EXPECT_TRUE(records(Kind::Message).empty());
}

// The toolbar's file buttons, clicked as a user clicks them.
TEST_F(BattleFiles, ToolbarSaveWithNoFileCurrentAsksForAName) {
  dialogs.answerFiles({std::nullopt});
  // widgetForAction gives the button that the toolbar shows for the action, so the click passes
  // through real mouse handling and not just through trigger().
  QTest::mouseClick(window->tbrMain->widgetForAction(window->tbrMainButtons[3]), Qt::LeftButton);

  const auto saves = records(Kind::Save);
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].title, QStringLiteral("Save As"));
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// Cancel keeps the file current, so the second button meets the same state as the first and must
// ask again.
TEST_F(BattleFiles, ToolbarNewAndOpenAskTheSavePromptWhenAFileIsCurrent) {
  saveAs(pathOf(QStringLiteral("current.kvb")));
  for (const int place : {1, 2}) {
    SCOPED_TRACE(place);
    // Cleared in each pass, so that the counts below belong to one button.
    dialogs.clearRecords();
    dialogs.answerMessages({AnswerCancel});
    QTest::mouseClick(window->tbrMain->widgetForAction(window->tbrMainButtons[place]),
                      Qt::LeftButton);
    const auto boxes = records(Kind::Message);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, 51);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("Do you want to save changes to current.kvb?"));
    EXPECT_EQ(dialogs.records().size(), 1u) << "Cancel goes no further";
  }
}

}  // namespace
}  // namespace dravolux
