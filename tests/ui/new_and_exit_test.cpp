// New Battle, Exit, the shut-down and closing the main window by its frame, on the started window
// with scripted dialogs.

#include "battle_file_test_support.h"
#include "modal_driver.h"
#include "ui/controls/open_windows.h"
#include "ui/startup.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QTabBar>
#include <QWindow>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dravolux {
namespace {

using Kind = ScriptedDialogService::Kind;
using namespace testing;

// The place in definitionsOf of the controls that New Battle leaves alone.
constexpr int ItemsPerSide = 34;
// Places count from 0 within one side's 34 items, so War Monger of the second side is at 34 + 5 =
// 39.
constexpr int TacticsItem = 4;
constexpr int WarMongerItem = 5;

// Records the windows that receive a close, in order.
class CloseOrder : public QObject {
 public:
  void watch(QWidget* window) { window->installEventFilter(this); }
  std::vector<QObject*> closed;

 protected:
  // Returning false passes the event on, so a watched window still closes as it would without the
  // filter.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) closed.push_back(watched);
    return false;
  }
};

class NewAndExit : public BattleFileWindow {
 protected:
  bool sideAInFrontWithFocusInItsDescription() const {
    return window->tbsMain->currentIndex() == 0 && window->picSide[0]->isVisible() &&
           !window->picSide[1]->isVisible() &&
           QApplication::focusWidget() == window->txtShipDesc[0];
  }

  // The end must be noted, the list of open windows emptied and the main window off the screen;
  // one of these alone does not count as ended.
  bool programEnded() const {
    return openWindows.ended() && openWindows.count() == 0 && !window->isVisible();
  }

  // Opens and closes both windows in turn. Each driver is registered before the action that opens
  // its window, as the driver is what closes it. The final check wants the dialogs destroyed, not
  // just hidden, so that later tests of the shut-down start with none left.
  void showAboutAndHullWindows() {
    onNextModal([](QWidget* about) { about->close(); });
    window->mnuAboutItem->trigger();
    onNextModal([](QWidget* hull) { hull->close(); });
    QTest::mouseClick(window->cmdHullPicture[0], Qt::LeftButton);
    ASSERT_TRUE(window->findChildren<QDialog*>().isEmpty());
  }
};

TEST_F(NewAndExit, NewBattleWithNoFileCurrentAsksNothingAndResetsTheWindow) {
  // Both lists are taken before the known battle is entered, as they are the state that New Battle
  // must bring back.
  const QStringList startDefinitions = definitionsOf(*window);
  const QStringList startDerived = derivedOf(*window);
  defineKnownBattle(*window);
  // New Battle keeps this check box, as the next test shows for the other side, so the test clears
  // it itself; a value left from the known battle would stay.
  ASSERT_TRUE(window->chkShieldsRegen[0]->setValue(0));
  showResults();
  // Side B is brought to the front so that finding side A there afterwards is the work of New
  // Battle.
  window->mnuSideB_Item->trigger();
  // Guards the test itself: had the known battle left the derived values as they were, comparing
  // them with the start again below would prove nothing.
  ASSERT_NE(derivedOf(*window), startDerived);

  window->mnuNewBattleItem->trigger();

  // Tactics and War Monger as the known battle set them; everything else back to its start.
  QStringList expected = startDefinitions;
  expected[TacticsItem] = QStringLiteral("3");
  expected[WarMongerItem] = QStringLiteral("1");
  expected[ItemsPerSide + WarMongerItem] = QStringLiteral("2");
  EXPECT_EQ(definitionsOf(*window), expected);
  EXPECT_EQ(derivedOf(*window), startDerived) << "recomputed through the handlers";
  EXPECT_TRUE(resultsCleared());
  EXPECT_TRUE(window->lblProgress->text().isEmpty());
  EXPECT_EQ(window->windowTitle(), Title);
  EXPECT_TRUE(sideAInFrontWithFocusInItsDescription());
  EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(NewAndExit, NewBattleLeavesRegeneratingShieldsAsItIs) {
  ASSERT_TRUE(window->chkShieldsRegen[1]->setValue(1));
  window->mnuNewBattleItem->trigger();
  EXPECT_EQ(window->chkShieldsRegen[1]->value(), 1);
}

// New Battle with a battle file current, for each answer of the save prompt.
struct AnswerCase {
  // The name also becomes the end of the test's name, so it must be unique in its list and hold
  // only letters, digits and underscores.
  const char* name;
  std::uint8_t answer;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class NewBattleAnswered : public NewAndExit, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(NewBattleAnswered, SavesResetsOrChangesNothing) {
  const QString path = pathOf(QStringLiteral("current.kvb"));
  saveAs(path);
  const QByteArray saved = bytesOf(path);
  // The edit and the change to side B come after the save, so Yes has something new to write, No
  // something to drop and Cancel something to keep.
  window->txtShipDesc[1]->setText(QStringLiteral("edited"));
  window->mnuSideB_Item->trigger();
  const QStringList edited = definitionsOf(*window);
  // Drops whatever saveAs recorded, so the counts below cover New Battle alone.
  dialogs.clearRecords();
  dialogs.answerMessages({GetParam().answer});

  window->mnuNewBattleItem->trigger();

  const auto boxes = records(Kind::Message);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].prompt, QStringLiteral("Do you want to save changes to current.kvb?"));
  EXPECT_TRUE(records(Kind::Save).empty()) << "the prompt's save asks for no name";
  const QByteArray now = bytesOf(path);
  // Cancel must leave the file, the controls, the current name, the title and the front tab
  // untouched. The checks after this branch expect a reset window, so the case ends here.
  if (GetParam().answer == AnswerCancel) {
    EXPECT_EQ(now, saved);
    EXPECT_EQ(definitionsOf(*window), edited);
    EXPECT_EQ(window->CommonDialog1.FileName, path);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("current.kvb ") + Title);
    EXPECT_EQ(window->tbsMain->currentIndex(), 1);
    return;
  }
  // Splitting at '\n' leaves the '\r' on each piece. Piece 34, the 35th line, is side B's
  // description: "edited" in quotes after Yes, an empty pair of quotes after No.
  EXPECT_EQ(now.split('\n')[34],
            GetParam().answer == AnswerYes ? QByteArray("\"edited\"\r") : QByteArray("\"\"\r"));
  EXPECT_TRUE(window->txtShipDesc[1]->text().isEmpty());
  EXPECT_TRUE(window->CommonDialog1.FileName.isEmpty());
  EXPECT_EQ(window->windowTitle(), Title);
  EXPECT_TRUE(sideAInFrontWithFocusInItsDescription());
  // No battle file is current: Save asks for a name.
  dialogs.answerFiles({std::nullopt});
  window->mnuSaveBattleItem->trigger();
  // The records were not cleared since the check for no Save dialog above, so this one comes from
  // the Save command.
  EXPECT_EQ(records(Kind::Save).size(), 1u);
}

// The last argument names each case by its answer, which gives test names ending in /Yes, /No and
// /Cancel.
INSTANTIATE_TEST_SUITE_P(Answers, NewBattleAnswered,
                         ::testing::Values(AnswerCase{"Yes", AnswerYes}, AnswerCase{"No", AnswerNo},
                                           AnswerCase{"Cancel", AnswerCancel}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(NewAndExit, ExitWithNoFileCurrentAsksNothingAndEndsTheProgram) {
  window->mnuExitItem->trigger();
  EXPECT_TRUE(dialogs.records().empty());
  EXPECT_TRUE(programEnded());
}

class ExitAnswered : public NewAndExit, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ExitAnswered, EndsAfterYesOrNoAndGoesOnAfterCancel) {
  const QString path = pathOf(QStringLiteral("current.kvb"));
  saveAs(path);
  window->txtShipDesc[0]->setText(QStringLiteral("edited"));
  const QStringList edited = definitionsOf(*window);
  dialogs.answerMessages({GetParam().answer});

  window->mnuExitItem->trigger();

  const bool cancelled = GetParam().answer == AnswerCancel;
  // Side A's description is the first line of the file, so the file begins with the edit after Yes
  // only; for No and Cancel both sides of the comparison are false.
  EXPECT_EQ(bytesOf(path).startsWith("\"edited\"\r\n"), GetParam().answer == AnswerYes);
  if (cancelled) {
    EXPECT_FALSE(openWindows.ended());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->CommonDialog1.FileName, path);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("current.kvb ") + Title);
    EXPECT_EQ(definitionsOf(*window), edited);
  } else {
    EXPECT_TRUE(programEnded());
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitAnswered,
                         ::testing::Values(AnswerCase{"Yes", AnswerYes}, AnswerCase{"No", AnswerNo},
                                           AnswerCase{"Cancel", AnswerCancel}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(NewAndExit, ExitAfterTheAboutAndHullWindowsEndsTheProgram) {
  showAboutAndHullWindows();
  window->mnuExitItem->trigger();
  EXPECT_TRUE(programEnded());
  // Looks at every top-level widget of the application, so a window missing from openWindows would
  // be noticed too.
  for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_FALSE(top->isVisible());
}

// The hidden window is never shown, which proves that being listed is enough to receive a close.
// The main window was listed before the two added here, so it must come last.
TEST_F(NewAndExit, ShutDownClosesEveryOpenWindowTheLastOpenedFirst) {
  QWidget hidden;
  QWidget shown;
  openWindows.add(&hidden);
  openWindows.add(&shown);
  shown.show();
  CloseOrder order;
  for (QWidget* w : {static_cast<QWidget*>(window.get()), &hidden, &shown}) order.watch(w);

  window->mnuExitItem->trigger();

  EXPECT_EQ(order.closed, (std::vector<QObject*>{&shown, &hidden, window.get()}));
  EXPECT_TRUE(programEnded());
  EXPECT_FALSE(shown.isVisible());
}

// Exit asks about saving when a file is current, but the frame's close must not, even with
// current.kvb open. The records are cleared just before so that those of the set-up do not count.
TEST_F(NewAndExit, ClosingTheMainWindowByItsFrameAsksNothingAndEndsTheProgram) {
  saveAs(pathOf(QStringLiteral("current.kvb")));
  showAboutAndHullWindows();
  QWidget other;
  openWindows.add(&other);
  other.show();
  dialogs.clearRecords();

  window->windowHandle()->close();  // what the window's close box asks for

  EXPECT_TRUE(dialogs.records().empty());
  EXPECT_TRUE(programEnded());
  EXPECT_FALSE(other.isVisible());
}

// This start gets its own dialogs and window list, apart from the fixture's. The folder is new and
// empty, so the data file cannot be found; Main must then return null with the end already noted,
// before any event loop has run.
TEST_F(NewAndExit, MissingDataFileEndsTheProgramThroughExitAskingNothingMore) {
  ScriptedDialogService startDialogs;
  OpenWindows startWindows;
  QTemporaryDir empty;
  const auto none = Main(startDialogs, startWindows,
                         {.dataFilePath = empty.filePath(QStringLiteral("Kelvadro.dat"))});
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(startWindows.ended());
  EXPECT_EQ(startDialogs.records().size(), 1u) << "only the missing file's message";
}

}  // namespace
}  // namespace dravolux
