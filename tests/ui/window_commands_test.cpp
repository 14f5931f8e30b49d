// Print, Print Setup, About and the hull diagram run from the started main window.

#include "window_test_support.h"

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>
#include <vector>

#include "modal_driver.h"
#include "print_test_support.h"
#include "ui/controls/pointer_guard.h"
#include "ui/controls/tri_state_check_box.h"
#include "ui/controls/type_list.h"
#include "ui/hull_image_list.h"

namespace dravolux {
namespace {

using testing::onNextModal;
using testing::pdfPageCount;
using testing::programDataPath;
using testing::recordsOf;
using testing::StartedWindow;

// Records which side panel is painted, in order: a picture of the window paints only the panel in
// front.
class PanelPaints : public QObject {
 public:
  // Watches the two panels from outside, without subclassing them. Qt drops the filter when this
  // object is destroyed.
  explicit PanelPaints(const frmMain& window) : window_(window) {
    for (QWidget* panel : window.picSide) panel->installEventFilter(this);
  }

  // The sides painted, each run of paints of one side counted once.
  std::vector<int> sides;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // The filter sits on the two panels only, so a watched object that is not the first panel is
      // the second.
      const int side = watched == window_.picSide[0] ? 0 : 1;
      // One picture may paint a panel more than once: paints of sides 0, 0, 1 give {0, 1}, while a
      // return to side 0 would add a third entry.
      if (sides.empty() || sides.back() != side) sides.push_back(side);
    }
    // False lets the event go on to the panel; true would swallow it and leave the panel
    // unpainted.
    return false;
  }

 private:
  // Held by reference, so the window must outlive the recorder.
  const frmMain& window_;
};

// What printing must leave as it found it.
struct WindowState {
  // The side in front is not part of this state, because an accepted print ends with Side "A" in
  // front whatever was there before.
  QString caption;
  bool oneTurn;
  int step;
  int dampener;
  QString progress;
  int progressBar;
  QString resultA;
  QString resultB;
  QString descriptionB;

  // The values stand in the order of the fields above, which have to be kept in step.
  static WindowState of(const frmMain& window) {
    return {window.windowTitle(),          window.optOneTurn->isChecked(),
            window.chkStep->value(),       window.chkDampener->value(),
            window.lblProgress->text(),    window.prbProgress->value(),
            window.lblResults[0]->text(),  window.lblResults[1]->text(),
            window.txtShipDesc[1]->text()};
  }
  // Compares each field in turn, so a field added to the struct is compared without a change here.
  bool operator==(const WindowState&) const = default;
};

// Runs on the program's data file, which has the hulls at positions up to 16 that the hull diagram
// test selects.
class WindowCommands : public StartedWindow {
 protected:
  WindowCommands() : StartedWindow(programDataPath()) {}

  // Changes the printer that the window keeps, so it must run before the menu item is triggered;
  // the dialog's answer then only accepts or cancels.
  void printToFile(const QString& path) {
    window->printing.printer().setOutputFormat(QPrinter::PdfFormat);
    window->printing.printer().setOutputFileName(path);
  }

  // A battle as a calculation leaves it, with Side "B" in front.
  void setUpBattleWithSideBInFront() {
    // An ASSERT that fails in here ends this helper but not the test that called it.
    window->optDeath->setChecked(true);
    ASSERT_TRUE(window->chkStep->setValue(1));
    window->lblProgress->setText(QStringLiteral("Battle Round  7"));
    window->prbProgress->setValue(4375);
    window->lblResults[0]->setText(QStringLiteral("Side \"A\": 3"));
    window->lblResults[1]->setText(QStringLiteral("Side \"B\": 0"));
    window->txtShipDesc[1]->setText(QStringLiteral("Raiders"));
    window->mnuSideB_Item->trigger();
    ASSERT_EQ(window->tbsMain->currentIndex(), 1);
  }

  // Checks the tab and both panels, since the tab could change while the wrong panel stays
  // visible.
  bool sideAInFront() const {
    return window->tbsMain->currentIndex() == 0 && window->picSide[0]->isVisible() &&
           !window->picSide[1]->isVisible();
  }

  std::vector<ScriptedDialogService::Record> records(ScriptedDialogService::Kind kind) const {
    return recordsOf(dialogs, kind);
  }

  QTemporaryDir folder;
};

TEST_F(WindowCommands, PrintGivesSideAsPageThenSideBsAndLeavesEverythingElseAlone) {
  setUpBattleWithSideBInFront();
  const WindowState before = WindowState::of(*window);
  const QString path = folder.filePath(QStringLiteral("battle.pdf"));
  printToFile(path);
  dialogs.answerPrinters({true});
  // Made after the set-up, so that bringing Side "B" to the front there is not recorded.
  PanelPaints paints(*window);

  window->mnuPrintItem->trigger();

  EXPECT_EQ(pdfPageCount(path), 2);
  EXPECT_EQ(paints.sides, (std::vector<int>{0, 1})) << "pages taken with Side A, then Side B";
  EXPECT_TRUE(sideAInFront());
  // Only the side in front may differ after printing, and that is checked separately above.
  EXPECT_TRUE(WindowState::of(*window) == before);
  EXPECT_EQ(mousePointer(), DefaultPointer);
  EXPECT_TRUE(records(ScriptedDialogService::Kind::Message).empty());
  const auto printers = records(ScriptedDialogService::Kind::Printer);
  ASSERT_EQ(printers.size(), 1u);
  EXPECT_EQ(printers.front().title, QStringLiteral("Print"));
  EXPECT_TRUE(printers.front().printer.noSelection && printers.front().printer.noPageRange);
}

// Side "B" staying in front shows that the command stops at the dialog, before it turns to the
// sides for their pictures.
TEST_F(WindowCommands, CancelledPrintDialogPrintsNothingAndKeepsSideBInFront) {
  setUpBattleWithSideBInFront();
  const WindowState before = WindowState::of(*window);
  const QString path = folder.filePath(QStringLiteral("cancelled.pdf"));
  printToFile(path);
  dialogs.answerPrinters({false});

  window->mnuPrintItem->trigger();

  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(window->tbsMain->currentIndex(), 1);
  EXPECT_TRUE(window->picSide[1]->isVisible());
  EXPECT_TRUE(WindowState::of(*window) == before);
}

TEST_F(WindowCommands, PrintSetupAndPrintUseTheSamePrinter) {
  const QString path = folder.filePath(QStringLiteral("setup.pdf"));
  printToFile(path);
  // The answers are used in order: the first accepts the set-up, the second the print.
  dialogs.answerPrinters({true, true});

  window->mnuPrintSetupItem->trigger();
  EXPECT_FALSE(QFile::exists(path)) << "set-up prints nothing";
  window->mnuPrintItem->trigger();

  EXPECT_EQ(pdfPageCount(path), 2);
  const auto printers = records(ScriptedDialogService::Kind::Printer);
  ASSERT_EQ(printers.size(), 2u);
  EXPECT_EQ(printers[0].title, QStringLiteral("Print Setup"));
  EXPECT_EQ(printers[0].printer.kind, PrinterDialogKind::Setup);
  EXPECT_EQ(printers[1].printer.kind, PrinterDialogKind::Print);
}

TEST_F(WindowCommands, FailedPrintingIsToldAndTheProgramGoesOn) {
  // The folder in this path does not exist, so the PDF cannot be created even though the dialog is
  // accepted.
  printToFile(folder.filePath(QStringLiteral("missing folder/battle.pdf")));
  dialogs.answerPrinters({true});

  window->mnuPrintItem->trigger();

  const auto boxes = records(ScriptedDialogService::Kind::Message);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front().buttons, 16);
  // A failed print still leaves Side "A" in front and gives the normal pointer back.
  EXPECT_TRUE(sideAInFront());
  EXPECT_EQ(mousePointer(), DefaultPointer);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(WindowCommands, EachSidesHullButtonShowsThatSidesHull) {
  struct Case {
    int side;
    int position;
    int otherSidePosition;
  };
  // The other side gets a different hull each time, so a button that read the wrong side would
  // show the wrong picture.
  const Case cases[] = {{1, 2, 4}, {1, 16, 0}, {0, 4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "side " << c.side << ", position " << c.position);
    ASSERT_TRUE(window->cboHullType[c.side]->selectPosition(c.position));
    ASSERT_TRUE(window->cboHullType[1 - c.side]->selectPosition(c.otherSidePosition));
    if (c.side == 1) window->mnuSideB_Item->trigger();
    if (c.side == 0) window->mnuSideA_Item->trigger();
    QImage shown;
    // Set up before the click, because the click does not return while the diagram is open; the
    // callback has to close it.
    onNextModal([&](QWidget* modal) {
      EXPECT_EQ(modal->windowTitle(), QStringLiteral("Hull Diagram"));
      if (auto* picture = modal->findChild<QLabel*>(QStringLiteral("imgHull"))) {
        shown = picture->pixmap().toImage();
      }
      modal->close();
    });
    QTest::mouseClick(window->cmdHullPicture[c.side], Qt::LeftButton);
    // Pictures count from 1 and list positions from 0, so position 2 shows picture 3.
    EXPECT_EQ(shown, hullPicture(c.position + 1).toImage());
    EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty());
  }
}

TEST_F(WindowCommands, AboutShowsTitleAndVersionAndBlocksTheMainWindow) {
  QSignalSpy tabChanges(window->tbsMain, &QTabBar::currentChanged);
  // Proves that the callback ran; without it, the checks inside would be skipped unnoticed if no
  // dialog opened.
  bool seen = false;
  onNextModal([&](QWidget* modal) {
    seen = true;
    EXPECT_EQ(modal->windowTitle(), QStringLiteral("About Orvanta! - Dravolux"));
    auto* title = modal->findChild<QLabel*>(QStringLiteral("lblTitle"));
    auto* version = modal->findChild<QLabel*>(QStringLiteral("lblVersion"));
    EXPECT_TRUE(title != nullptr && title->text() == QStringLiteral("Orvanta! - Dravolux"));
    EXPECT_TRUE(version != nullptr && version->text() == QStringLiteral("Version: 1.0.0"));
    // A click on Side "B"'s tab, as a user would make it, does not reach the main window.
    const QRect tab = window->tbsMain->tabRect(1);
    // Sent to the native window, so that it passes through Qt's blocking of windows behind a modal
    // one. A click sent straight to the tab bar would go round that.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      window->tbsMain->mapTo(window.get(), tab.center()));
    EXPECT_EQ(tabChanges.count(), 0);
    modal->close();
  });
  // Compared with the number afterwards, so the dialog must not stay counted as an open window.
  const int openBefore = openWindows.count();
  window->mnuAboutItem->trigger();
  EXPECT_TRUE(seen);
  // Nothing is left open that the shut-down would have to close.
  EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty());
  EXPECT_EQ(openWindows.count(), openBefore);
}

// The toolbar's buttons, clicked as a user clicks them, each run their own menu item and no other.
TEST_F(WindowCommands, EachToolbarButtonRunsItsMenuItem) {
  struct Button {
    int place;  // from the left, counted from 0
    // A pointer to member, so the table can name the menu items without a window at hand.
    QAction* frmMain::* item;
  };
  const Button buttons[] = {{1, &frmMain::mnuNewBattleItem},
                            {2, &frmMain::mnuOpenBattleItem},
                            {3, &frmMain::mnuSaveBattleItem},
                            {5, &frmMain::mnuCalculateItem},
                            {7, &frmMain::mnuPrintItem}};
  // A QSignalSpy can be neither copied nor moved, so the vector holds pointers.
  std::vector<std::unique_ptr<QSignalSpy>> runs;
  for (const Button& button : buttons) {
    runs.push_back(std::make_unique<QSignalSpy>(window.get()->*button.item, &QAction::triggered));
  }
  for (std::size_t clicked = 0; clicked < std::size(buttons); ++clicked) {
    SCOPED_TRACE(clicked);
    QAction* place = window->tbrMainButtons[static_cast<std::size_t>(buttons[clicked].place)];
    // The toolbar makes a button widget for the action; clicking it tests the path from the button
    // to the menu item.
    QTest::mouseClick(window->tbrMain->widgetForAction(place), Qt::LeftButton);
    for (std::size_t item = 0; item < std::size(buttons); ++item) {
      // The counts add up over the loop: after the third click they are 1, 1, 1, 0, 0. A button
      // that ran a second item, or ran its own twice, would fail.
      EXPECT_EQ(runs[item]->count(), item <= clicked ? 1 : 0) << "menu item " << item;
    }
  }
  // Print from the toolbar asked for the print dialog, which the script cancelled.
  EXPECT_EQ(records(ScriptedDialogService::Kind::Printer).size(), 1u);
}

TEST_F(WindowCommands, AnyOtherKeyRunsNothing) {
  std::vector<std::unique_ptr<QSignalSpy>> runs;
  for (QAction* item : {window->mnuNewBattleItem, window->mnuOpenBattleItem,
                        window->mnuSaveBattleItem, window->mnuCalculateItem, window->mnuPrintItem,
                        window->mnuExitItem}) {
    runs.push_back(std::make_unique<QSignalSpy>(item, &QAction::triggered));
  }
  // The key has to match exactly: wrong case, a trailing space and an empty key run nothing, and
  // neither does "Exit", although a menu item for it exists.
  for (const char* key : {"Exit", "print", "Print ", "", "New Battle"}) {
    QAction button;
    button.setData(QString::fromLatin1(key));
    // Calls the handler directly with a made-up button, since the key is read from the action's
    // data.
    window->tbrMain_ButtonClick(&button);
  }
  for (const auto& run : runs) EXPECT_EQ(run->count(), 0);
  EXPECT_TRUE(dialogs.records().empty());
}

}  // namespace
}  // namespace dravolux
