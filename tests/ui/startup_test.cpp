// Start-up: the data file into both sides' lists, the defaults selected in their order with their
// handlers running, the seeding, and the starts that end before any window shows.

#include "battle/random_source.h"
#include "catalogue/component_catalogue.h"
#include "ui/controls/open_windows.h"
#include "ui/controls/type_list.h"
#include "ui/main_window.h"
#include "ui/services/dialog_service.h"
#include "ui/startup.h"
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace dravolux {
namespace {

using testing::windowTestDataPath;

// Looks through the application's top-level widgets instead of at a returned pointer, so it also
// catches a main window that start-up showed and then gave up. A hidden one does not count.
bool anyMainWindowShown() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<frmMain*>(widget) != nullptr && widget->isVisible()) return true;
  }
  return false;
}

// The texts in position order, so that one comparison checks the number of entries, their wording
// and their order.
QStringList entriesOf(const TypeList* list) {
  QStringList entries;
  for (int i = 0; i < list->entryCount(); ++i) entries << list->itemText(i);
  return entries;
}

// A data file with one record a section except the speeds and jammers.
std::string smallestCatalogue(int speeds, int jammers) {
  // The defaults select position 1 of the speeds, 2 of the tactics and 1 of the jammers, counted
  // from 0. Two speeds, three tactics and two jammers are therefore the fewest that start, and one
  // entry is enough elsewhere.
  std::string file = "\"Hull\",\"H\",20,1,0,0\r\n";
  // The names count from "S0", so two speeds end with "S1", the default one.
  for (int i = 0; i < speeds; ++i) file += "\"Speed\",\"S" + std::to_string(i) + "\",0,0,0,0\r\n";
  for (int i = 0; i < 3; ++i) file += "\"Tactics\",\"T" + std::to_string(i) + "\",0,0,0,0\r\n";
  file +=
      "\"Armour\",\"A\",5,0,0,0\r\n\"Shields\",\"S\",5,0,0,0\r\n\"Computers\",\"C\",10,1,0,0\r\n"
      "\"Capacitors\",\"E\",10,0,0,0\r\n\"Deflectors\",\"D\",10,0,0,0\r\n"
      "\"Weapons\",\"W\",10,5,1,0\r\n";
  for (int i = 0; i < jammers; ++i)
    file += "\"Jammers\",\"J" + std::to_string(i) + "\",10,0,0,0\r\n";
  return file;
}

// The window is a local of each test, so it is destroyed before the dialogs and the list of open
// windows that it was given.
class StartUp : public ::testing::Test {
 protected:
  // Returns the path of the written file. The QFile closes on leaving, so the bytes are on disk
  // before the program reads them. The check is an EXPECT because an ASSERT cannot stand in a
  // function that returns a value.
  QString writeDataFile(const std::string& bytes) {
    const QString path = folder.filePath(QStringLiteral("Kelvadro.dat"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }

  // Starts empty and is removed with its contents after each test, so a path in it names no file
  // until a test writes one.
  QTemporaryDir folder;
  ScriptedDialogService dialogs;
  OpenWindows openWindows;
};

TEST_F(StartUp, ListsOfBothSidesHoldTheEntriesInFileOrder) {
  const auto window = Main(dialogs, openWindows, {.dataFilePath = windowTestDataPath()});
  ASSERT_NE(window, nullptr);
  const QStringList weapons = {QStringLiteral("Beam One"), QStringLiteral("Alpha Torpedo"),
                               QStringLiteral("Jihad Missile")};
  for (int side = 0; side < SideCount; ++side) {
    SCOPED_TRACE(side);
    EXPECT_EQ(entriesOf(window->cboHullType[side]),
              QStringList({QStringLiteral("Test Hull One"), QStringLiteral("Test Hull Two")}));
    EXPECT_EQ(
        entriesOf(window->cboSpeed[side]),
        QStringList({QStringLiteral("Slow"), QStringLiteral("Middling"), QStringLiteral("Quick")}));
    EXPECT_EQ(entriesOf(window->cboJammersType[side]).size(), 3);
    for (int row = 0; row < WeaponRowsPerSide; ++row) {
      // The weapon lists of both sides stand in one array, with Side "B"'s rows straight after
      // Side "A"'s.
      EXPECT_EQ(entriesOf(window->cboWeaponsType[WeaponRowsPerSide * side + row]), weapons);
    }
  }
  // Positions in the weapon list above, counted from 0: "Alpha Torpedo" is 1 and "Jihad Missile"
  // is 2.
  EXPECT_EQ(window->catalogue.FirstTorpedoType, 1);
  EXPECT_EQ(window->catalogue.FirstCapitalMissileType, 2);
}

// Builds the window itself and calls LoadCatalogue instead of Main, because the handlers must be
// connected while the lists are still empty.
TEST_F(StartUp, DefaultsRunEachListsHandlerOnceInOrderSideAFirst) {
  frmMain window(dialogs, openWindows);
  QStringList clicks;
  for (TypeList* list : window.findChildren<TypeList*>()) {
    QObject::connect(list, &TypeList::selectionChanged, list, [&clicks, list](int position) {
      // Gives texts such as "cboSpeed(1)=1": the object name already holds the side or row in
      // brackets, and the selected position follows.
      clicks << QStringLiteral("%1=%2").arg(list->objectName()).arg(position);
    });
  }
  ASSERT_TRUE(LoadCatalogue(window, {.dataFilePath = windowTestDataPath()}));

  QStringList expected;
  // The third speed entry is not the default: position 1 is the middle of three speeds, while
  // position 2 is the last of three tactics.
  const std::vector<std::pair<const char*, int>> order = {
      {"cboHullType", 0},    {"cboSpeed", 1},          {"cboTactics", 2},
      {"cboArmourType", 0},  {"cboShieldsType", 0},    {"cboComputersType", 0},
      {"cboJammersType", 1}, {"cboCapacitorsType", 0}, {"cboDeflectorsType", 0}};
  for (int side = 0; side < SideCount; ++side) {
    for (const auto& [name, position] : order)
      expected << QStringLiteral("%1(%2)=%3").arg(name).arg(side).arg(position);
    for (int row = 0; row < WeaponRowsPerSide; ++row) {
      expected << QStringLiteral("cboWeaponsType(%1)=0").arg(WeaponRowsPerSide * side + row);
    }
  }
  // Comparing the whole sequence also rules out extra runs, whether from filling a list or from
  // selecting a default twice.
  EXPECT_EQ(clicks, expected)
      << "filling the lists selected nothing; every default ran its handler";
  // The window itself is not shown here, so isVisible would be false for both panels; isHidden
  // tells which one is put away.
  EXPECT_FALSE(window.picSide[0]->isHidden());
  EXPECT_TRUE(window.picSide[1]->isHidden());
}

// Equal draws from a fresh generator show both that the seed arrived and that start-up leaves the
// source at the beginning of its sequence.
TEST_F(StartUp, TheSeedOfTheSettingsSeedsTheRandomSource) {
  const auto window =
      Main(dialogs, openWindows, {.dataFilePath = windowTestDataPath(), .seed = 99});
  ASSERT_NE(window, nullptr);
  SplitMix64 expected(99);
  for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(window->randomSource.Draw(), expected.Draw());
}

// The current folder is an empty temporary one and no path is given, so a search in the current
// folder would find nothing.
TEST_F(StartUp, FindsTheDataFileBesideTheProgramFromAnotherCurrentFolder) {
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  const auto window = Main(dialogs, openWindows);
  // Put back before the first ASSERT, which could leave the test early and strand later tests in a
  // deleted folder.
  QDir::setCurrent(before);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(dialogs.records().empty());
  EXPECT_GT(window->cboHullType[0]->entryCount(), 0);
}

// With two speeds, three tactics and two jammers, each of these defaults falls on the last entry
// of its list.
TEST_F(StartUp, TheSmallestCatalogueStarts) {
  const auto window =
      Main(dialogs, openWindows, {.dataFilePath = writeDataFile(smallestCatalogue(2, 2))});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->cboSpeed[1]->selectedText(), QStringLiteral("S1"));
  EXPECT_EQ(window->cboTactics[1]->selectedText(), QStringLiteral("T2"));
  EXPECT_EQ(window->cboJammersType[1]->selectedText(), QStringLiteral("J1"));
}

TEST_F(StartUp, MissingDataFileIsToldAndNoWindowAppears) {
  const auto window =
      Main(dialogs, openWindows, {.dataFilePath = folder.filePath(QStringLiteral("Kelvadro.dat"))});
  EXPECT_EQ(window, nullptr);
  ASSERT_EQ(dialogs.records().size(), 1u);
  const ScriptedDialogService::Record& box = dialogs.records().front();
  EXPECT_EQ(box.kind, ScriptedDialogService::Kind::Message);
  EXPECT_EQ(box.prompt, QStringLiteral("Kelvadro.dat data file not found!\r\n"
                                       "It must be in the same folder as this program."));
  EXPECT_EQ(box.title, QStringLiteral("File not Found"));
  // A missing file is told with 0, while a faulty one is told with 16 in the tests below.
  EXPECT_EQ(box.buttons, 0);
  EXPECT_FALSE(anyMainWindowShown());
  EXPECT_EQ(openWindows.count(), 0);
}

// The spy needs the window before loading starts, so the test makes its own window instead of
// calling Main.
TEST_F(StartUp, MissingDataFileRunsTheExitCommand) {
  frmMain window(dialogs, openWindows);
  QSignalSpy exit(window.mnuExitItem, &QAction::triggered);
  EXPECT_FALSE(
      LoadCatalogue(window, {.dataFilePath = folder.filePath(QStringLiteral("none.dat"))}));
  EXPECT_EQ(exit.count(), 1);
  EXPECT_FALSE(window.isVisible());
}

// Fills the lists from a catalogue made in memory, without the file reader. The only speed stands
// at position 0, so the default position 1 does not exist.
TEST_F(StartUp, TooFewEntriesForADefaultRefuseTheDefaults) {
  frmMain window(dialogs, openWindows);
  ComponentCatalogue catalogue;
  catalogue.HullNames = {"H"};
  catalogue.SpeedNames = {"Only speed"};
  catalogue.TacticsNames = {"T0", "T1", "T2"};
  catalogue.ArmourNames = catalogue.ShieldNames = catalogue.ComputerNames = {"X"};
  catalogue.JammerNames = {"J0", "J1"};
  catalogue.CapacitorNames = catalogue.DeflectorNames = catalogue.WeaponNames = {"X"};
  fillTypeLists(window, catalogue);
  EXPECT_FALSE(selectDefaults(window));
}

// Every fault of the data file: a critical box, and no window.
struct FaultCase {
  // Ends the name of the generated test, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::string bytes;  // empty: a folder stands where the file should be
};

// GoogleTest finds this by its name and parameter type, and then prints the short name in place of
// the struct's raw bytes.
void PrintTo(const FaultCase& testCase, std::ostream* out) { *out << testCase.name; }

// Adds the parameter through WithParamInterface, since TestWithParam would bring in a second Test
// base beside StartUp's.
class FaultyDataFile : public StartUp, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultyDataFile, IsToldInACriticalBoxAndNoWindowAppears) {
  QString path;
  // A folder of that name exists but cannot be read as a file, which must count as a fault and not
  // as a missing file.
  if (GetParam().bytes.empty()) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Kelvadro.dat")));
    path = folder.filePath(QStringLiteral("Kelvadro.dat"));
  } else {
    path = writeDataFile(GetParam().bytes);
  }
  const auto window = Main(dialogs, openWindows, {.dataFilePath = path});
  EXPECT_EQ(window, nullptr);
  ASSERT_EQ(dialogs.records().size(), 1u);
  const ScriptedDialogService::Record& box = dialogs.records().front();
  EXPECT_EQ(box.buttons, 16);
  EXPECT_EQ(box.title, QStringLiteral("Data File Fault"));
  EXPECT_TRUE(box.prompt.contains(QStringLiteral("Kelvadro.dat"))) << box.prompt.toStdString();
  EXPECT_FALSE(anyMainWindowShown());
  EXPECT_EQ(openWindows.count(), 0);
}

// The first case puts a bad record before good ones, and the fourth puts a record with three
// fields in place of six after them. The two cases between take one entry away from the smallest
// numbers that start.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyDataFile,
    ::testing::Values(
        FaultCase{"ValueNotANumber", "\"Hull\",\"H\",\"many\",1,0,0\r\n" + smallestCatalogue(2, 2)},
        FaultCase{"OneSpeedTooFew", smallestCatalogue(1, 2)},
        FaultCase{"OneJammerTooFew", smallestCatalogue(2, 1)},
        FaultCase{"RecordCutShort", smallestCatalogue(2, 2) + "\"Hull\",\"Cut\",20\r\n"},
        FaultCase{"FolderInPlaceOfTheFile", ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace dravolux
