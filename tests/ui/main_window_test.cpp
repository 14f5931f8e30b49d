// The main window after start-up, driven as a person would: tabs, menus, shortcuts and keys.

#include "ui/controls/tri_state_check_box.h"
#include "ui/controls/type_list.h"
#include "ui/controls/vertical_scroll_bar.h"
#include "ui/main_window_layout.h"
#include "ui/pictures.h"
#include "window_test_support.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolBar>

#include <map>
#include <ostream>
#include <vector>

namespace dravolux {
namespace {

using testing::StartedWindow;

// Starts the window on StartedWindow's default data, drives it with clicks, key presses and
// triggered actions, and reads the outcome from its public controls. The plain tests cover the
// starting state, menus, toolbar, focus and layout, while the parameterised fixtures run one test
// body for several keys or ways of input. Keys act on whatever has the focus, so a test that
// depends on it calls focusOn before press. The fixture is built anew for each test, but the
// clipboard belongs to the application and outlives it.
class MainWindowStarted : public StartedWindow {};

TEST_F(MainWindowStarted, EveryListShowsItsDefault) {
  for (int side = 0; side < SideCount; ++side) {
    SCOPED_TRACE(side);
    EXPECT_EQ(window->cboHullType[side]->selectedText(), QStringLiteral("Test Hull One"));
    EXPECT_EQ(window->cboSpeed[side]->selectedText(), QStringLiteral("Middling"));
    EXPECT_EQ(window->cboTactics[side]->selectedText(), QStringLiteral("Tactic Three"));
    EXPECT_EQ(window->cboArmourType[side]->selectedText(), QStringLiteral("Plate One"));
    EXPECT_EQ(window->cboShieldsType[side]->selectedText(), QStringLiteral("Screen One"));
    EXPECT_EQ(window->cboComputersType[side]->selectedText(), QStringLiteral("Computer One"));
    EXPECT_EQ(window->cboJammersType[side]->selectedText(), QStringLiteral("Jammer Two"));
    EXPECT_EQ(window->cboCapacitorsType[side]->selectedText(), QStringLiteral("Capacitor One"));
    EXPECT_EQ(window->cboDeflectorsType[side]->selectedText(), QStringLiteral("Deflector One"));
  }
  // The weapon lists form one run of slots across both sides, so they are walked once, outside the
  // loop over the sides.
  for (TypeList* row : window->cboWeaponsType)
    EXPECT_EQ(row->selectedText(), QStringLiteral("Beam One"));
  // Start-up on sound data must not have raised a dialog.
  EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(MainWindowStarted, SideAInFrontOnTabOne) {
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvanta! - Dravolux"));
  EXPECT_EQ(window->tbsMain->currentIndex(), 0);
  // isVisible() is true only when the parents are shown too, so the window's own visibility is
  // checked first; otherwise the hidden panel of Side "B" would prove nothing.
  EXPECT_TRUE(window->picSide[0]->isVisible());
  EXPECT_FALSE(window->picSide[1]->isVisible());
}

TEST_F(MainWindowStarted, WindowShowsTheProgramsOwnIcon) {
  const QIcon icon = window->windowIcon();
  ASSERT_FALSE(icon.isNull());
  // QIcon has no comparison of its own, so both icons are rendered at the same size and their
  // images compared.
  EXPECT_EQ(icon.pixmap(16, 16).toImage(), dravolux::windowIcon().pixmap(16, 16).toImage());
}

// The menu bar as the user sees it: each menu's items from the top, "-" for a separator.
struct MenuItemCase {
  const char* caption;
  // An empty string makes an empty QKeySequence, which equals that of an action without a
  // shortcut, as for the About item.
  const char* shortcut;
};

struct MenuCase {
  const char* caption;
  std::vector<MenuItemCase> items;
};

TEST_F(MainWindowStarted, MenusHoldTheirItemsWithCaptionsAndShortcuts) {
  const std::vector<MenuCase> menus = {
      {"&File",
       {{"&New Battle", "Ctrl+N"},
        {"&Open Battle", "Ctrl+O"},
        {"-", ""},
        {"&Save Battle", "Ctrl+S"},
        {"Sa&ve Battle As...", "Ctrl+V"},
        {"-", ""},
        {"P&rint Setup...", "Ctrl+R"},
        {"&Print...", "Ctrl+P"},
        {"-", ""},
        {"E&xit", "Ctrl+X"}}},
      {"&Run", {{"&Calculate", "Ctrl+C"}}},
      {"&Tabs",
       {{"Side \"&A\" Definition", "Ctrl+A"}, {"Side \"&B\" Definition", "Ctrl+B"}}},
      {"&Help", {{"&About Orvanta! - Dravolux", ""}}},
  };
  const QList<QAction*> bar = window->menuBar()->actions();
  // The sizes are asserted, not just expected, because the loops below index both lists by the
  // same number and would run past the shorter one.
  ASSERT_EQ(bar.size(), static_cast<qsizetype>(menus.size()));
  for (std::size_t m = 0; m < menus.size(); ++m) {
    SCOPED_TRACE(menus[m].caption);
    EXPECT_EQ(bar[m]->text(), QString::fromUtf8(menus[m].caption));
    ASSERT_NE(bar[m]->menu(), nullptr);
    const QList<QAction*> items = bar[m]->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(menus[m].items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
      const MenuItemCase& expected = menus[m].items[static_cast<std::size_t>(i)];
      SCOPED_TRACE(expected.caption);
      if (QLatin1String(expected.caption) == QLatin1String("-")) {
        EXPECT_TRUE(items[i]->isSeparator());
        // For a separator only its place counts; it has no caption or shortcut to compare.
        continue;
      }
      EXPECT_EQ(items[i]->text(), QString::fromUtf8(expected.caption));
      EXPECT_EQ(items[i]->shortcut(), QKeySequence(QString::fromUtf8(expected.shortcut)));
    }
  }
}

TEST_F(MainWindowStarted, ToolbarButtonsFromTheLeftHaveTheirKeysToolTipsAndPictures) {
  struct Place {
    const char* key;  // nullptr: a separator
    const char* toolTip;
  };
  // The toolbar opens with a separator, so "New" stands at the second place. The trace below
  // counts from 1 to match.
  const std::vector<Place> places = {
      {nullptr, nullptr},      {"New", "New Battle"},   {"Open", "Open Battle"},
      {"Save", "Save Battle"}, {nullptr, nullptr},      {"Calculate", "Calculate Battle"},
      {nullptr, nullptr},      {"Print", "Print Battle"},
  };
  const QList<QAction*> buttons = window->tbrMain->actions();
  ASSERT_EQ(buttons.size(), static_cast<qsizetype>(places.size()));
  for (std::size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(i + 1);
    if (places[i].key == nullptr) {
      EXPECT_TRUE(buttons[i]->isSeparator());
      continue;
    }
    EXPECT_EQ(buttons[i]->data().toString(), QString::fromUtf8(places[i].key));
    EXPECT_EQ(buttons[i]->toolTip(), QString::fromUtf8(places[i].toolTip));
    // QAction derives a tool tip from its text when none is set. With the text empty, the tool tip
    // checked above must have been given explicitly.
    EXPECT_TRUE(buttons[i]->text().isEmpty()) << "the buttons have no captions";
    EXPECT_FALSE(buttons[i]->icon().isNull());
  }
  EXPECT_EQ(window->tbsMain->tabText(0), QStringLiteral("Side \"&A\" Definition"));
  EXPECT_EQ(window->tbsMain->tabText(1), QStringLiteral("Side \"&B\" Definition"));
}

TEST_F(MainWindowStarted, OptionsProgressAndResultsStartEmpty) {
  // The two options are alternatives, so both are checked: exactly one of them may be on.
  EXPECT_TRUE(window->optOneTurn->isChecked());
  EXPECT_FALSE(window->optDeath->isChecked());
  EXPECT_EQ(window->chkStep->value(), 0);
  EXPECT_EQ(window->chkDampener->value(), 0);
  // QString() is a null string, and Qt treats null and empty strings as equal, so either passes.
  EXPECT_EQ(window->lblProgress->text(), QString());
  EXPECT_EQ(window->prbProgress->value(), 0);
  EXPECT_EQ(window->lblResults[0]->text(), QString());
  EXPECT_EQ(window->lblResults[1]->text(), QString());
}

TEST_F(MainWindowStarted, NumbersStartAtTheirStartingValues) {
  // Pairs each text box with the scroll bar beside it, so that the two can be checked against the
  // same value. The table holds pointers to the per-side arrays, since widgets can't be copied.
  const std::vector<std::pair<const PerSide<QLineEdit>*, const PerSide<VerticalScrollBar>*>>
      quantities = {{&window->txtArmourQty, &window->vsbArmourQty},
                    {&window->txtShieldsQty, &window->vsbShieldsQty},
                    {&window->txtComputersQty, &window->vsbComputersQty},
                    {&window->txtJammersQty, &window->vsbJammersQty},
                    {&window->txtCapacitorsQty, &window->vsbCapacitorsQty},
                    {&window->txtDeflectorsQty, &window->vsbDeflectorsQty}};
  for (int side = 0; side < SideCount; ++side) {
    SCOPED_TRACE(side);
    for (const auto& [boxes, bars] : quantities) {
      EXPECT_EQ((*boxes)[side]->text(), QStringLiteral("0"))
          << (*boxes)[side]->objectName().toStdString();
      // The box and its bar hold the number separately; both must start at 0 or they would
      // disagree at the first scroll.
      EXPECT_EQ((*bars)[side]->fieldValue(), 0);
      EXPECT_EQ((*bars)[side]->limit(), 99);
    }
    EXPECT_EQ(window->txtShipDesc[side]->text(), QString());
    // The ship count starts at 1, unlike the other numbers, which start at 0.
    EXPECT_EQ(window->txtNumShips[side]->text(), QStringLiteral("1"));
    EXPECT_EQ(window->vsbNumShips[side]->fieldValue(), 1);
    EXPECT_EQ(window->vsbNumShips[side]->limit(), 32000);
    EXPECT_EQ(window->txtMass[side]->text(), QStringLiteral("0"));
    EXPECT_EQ(window->vsbMass[side]->fieldValue(), 0);
    EXPECT_EQ(window->vsbMass[side]->limit(), 32000);
    EXPECT_EQ(window->chkWarMonger[side]->value(), 0);
    EXPECT_EQ(window->chkShieldsRegen[side]->value(), 0);
  }
  // Weapon quantities are numbered by slot across both sides, not by side, and need their own
  // loop.
  for (int slot = 0; slot < WeaponSlotCount; ++slot) {
    EXPECT_EQ(window->txtWeaponsQty[slot]->text(), QStringLiteral("0"));
    EXPECT_EQ(window->vsbWeaponsQty[slot]->fieldValue(), 0);
  }
}

TEST_F(MainWindowStarted, ThirdWeaponRowOfSideBIsSlotNine) {
  // Slots count from 0 and run on from Side "A" to Side "B". If the third row of Side "B" is slot
  // 9, its first row is slot 7.
  constexpr int slot = 9;
  EXPECT_EQ(window->txtWeaponsQty[slot]->objectName(), QStringLiteral("txtWeaponsQty(9)"));
  // The first row starts at 600 and rows are 360 apart, so the third is at 600 + 720 = 1320 before
  // the conversion to pixels.
  const int rowTop = toPixels(600 + 2 * 360);
  // The casts give the braced list one element type; the three controls are of different classes.
  for (QWidget* control : {static_cast<QWidget*>(window->txtWeaponsQty[slot]),
                           static_cast<QWidget*>(window->vsbWeaponsQty[slot]),
                           static_cast<QWidget*>(window->cboWeaponsType[slot])}) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_EQ(control->parentWidget(), window->fraWeapons[1]);
    // y() is relative to the parent, so this holds only together with the parent check above.
    EXPECT_EQ(control->y(), rowTop);
  }
  EXPECT_TRUE(window->picSide[1]->isAncestorOf(window->fraWeapons[1]));
}

// Every way of bringing Side "B" forward, with the focus in Side "A"'s description first.
enum class Way { ClickTab, CtrlB, AltB, AltShiftB, CtrlAltB, TabsMenu };

// The name becomes part of the test's name, so it must be unique in the list and made of letters,
// digits or underscores.
struct SideBCase {
  const char* name;
  Way way;
};

// GoogleTest finds this by the argument's type; without it a failure would print the struct as raw
// bytes.
void PrintTo(const SideBCase& testCase, std::ostream* out) { *out << testCase.name; }

// WithParamInterface adds just the parameter. TestWithParam would bring in a second Test base
// beside the one StartedWindow already has.
class BringSideB : public StartedWindow, public ::testing::WithParamInterface<SideBCase> {
 protected:
  void bringSideB(Way way) {
    switch (way) {
      case Way::ClickTab:
        // tabRect() is in the tab bar's own coordinates, which is what mouseClick expects for a
        // position within the widget.
        QTest::mouseClick(window->tbsMain, Qt::LeftButton, {},
                          window->tbsMain->tabRect(1).center());
        break;
      case Way::CtrlB:
        press(Qt::Key_B, Qt::ControlModifier);
        break;
      case Way::AltB:
        press(Qt::Key_B, Qt::AltModifier);
        break;
      case Way::AltShiftB:
        press(Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier);
        break;
      case Way::CtrlAltB:
        press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
        break;
      case Way::TabsMenu:
        // trigger() runs the action as a chosen menu item would, without opening the menu.
        window->mnuSideB_Item->trigger();
        break;
    }
  }
};

TEST_P(BringSideB, SideBInFrontWithFocusInItsDescription) {
  // Focus in a text box makes a key that is taken as typing visible: its letter would appear in
  // the box.
  focusOn(window->txtShipDesc[0]);
  bringSideB(GetParam().way);
  EXPECT_EQ(window->tbsMain->currentIndex(), 1);
  EXPECT_TRUE(window->picSide[1]->isVisible());
  EXPECT_FALSE(window->picSide[0]->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), window->txtShipDesc[1]);
  // Both boxes are checked, as a stray letter could land in the first before the switch or in the
  // second after it.
  EXPECT_EQ(window->txtShipDesc[0]->text(), QString()) << "nothing was typed";
  EXPECT_EQ(window->txtShipDesc[1]->text(), QString()) << "nothing was typed";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BringSideB,
    ::testing::Values(SideBCase{"ClickTab", Way::ClickTab}, SideBCase{"CtrlB", Way::CtrlB},
                      SideBCase{"AltB", Way::AltB}, SideBCase{"AltShiftB", Way::AltShiftB},
                      SideBCase{"CtrlAltB", Way::CtrlAltB}, SideBCase{"TabsMenu", Way::TabsMenu}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MainWindowStarted, CtrlBAgainMovesTheFocusBackToTheDescription) {
  press(Qt::Key_B, Qt::ControlModifier);
  focusOn(window->txtMass[1]);
  // The tab is already in front, so the tab bar reports no change. The command has to move the
  // focus itself and can't rely on the tab switch for it.
  press(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(window->tbsMain->currentIndex(), 1);
  EXPECT_TRUE(window->picSide[1]->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), window->txtShipDesc[1]);
}

TEST_F(MainWindowStarted, AltABringsSideABack) {
  // Side "A" is in front at the start, so the test first has to leave it.
  press(Qt::Key_B, Qt::ControlModifier);
  press(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(window->tbsMain->currentIndex(), 0);
  EXPECT_TRUE(window->picSide[0]->isVisible());
  EXPECT_FALSE(window->picSide[1]->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), window->txtShipDesc[0]);
}

TEST_F(MainWindowStarted, TheLetterBAloneIsTyped) {
  focusOn(window->txtShipDesc[0]);
  // The counterpart to the Alt and Ctrl cases: without a modifier the letter must reach the box
  // and leave the tabs alone.
  press(Qt::Key_B);
  EXPECT_EQ(window->txtShipDesc[0]->text(), QStringLiteral("b"));
  EXPECT_EQ(window->tbsMain->currentIndex(), 0);
}

TEST_F(MainWindowStarted, AltAWithSideAInFrontChangesNothing) {
  // The first entry is wrapped because a single modifier is an enum value while a combination is a
  // flags object, and the braced list needs one type.
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier}) {
    // The focus is set again in each round, so the second doesn't lean on the first. It sits in
    // the mass box because a jump to the description would show there, unlike Ctrl+B, which does
    // move the focus.
    focusOn(window->txtMass[0]);
    press(Qt::Key_A, modifiers);
    EXPECT_EQ(window->tbsMain->currentIndex(), 0);
    EXPECT_TRUE(window->picSide[0]->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window->txtMass[0]) << "the focus stayed";
    EXPECT_EQ(window->txtMass[0]->text(), QStringLiteral("0")) << "nothing was typed";
  }
}

TEST_F(MainWindowStarted, AltALeavesAFocusedTypeListOnItsEntry) {
  // A list takes a typed letter as a search: "a" would pick "Alpha Torpedo".
  TypeList* weapons = window->cboWeaponsType[0];
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier,
        Qt::AltModifier | Qt::ControlModifier}) {
    focusOn(weapons);
    press(Qt::Key_A, modifiers);
    EXPECT_EQ(weapons->selectedText(), QStringLiteral("Beam One")) << modifiers;
    EXPECT_EQ(window->tbsMain->currentIndex(), 0);
  }
  // Shows that letters do reach the list, so the unchanged entry above is not merely a lost key
  // press. It comes last because it changes the selection.
  press(Qt::Key_A);
  EXPECT_EQ(weapons->selectedText(), QStringLiteral("Alpha Torpedo")) << "the letter alone searches";
}

// The ten Ctrl shortcuts reach their menu items from a focused text box.
struct ShortcutCase {
  const char* name;
  Qt::Key key;
  // A pointer to a member, not to an action: the cases are listed before any window exists, and
  // each test applies it to its own window.
  QAction* MainWindowControls::*item;
};

void PrintTo(const ShortcutCase& testCase, std::ostream* out) { *out << testCase.name; }

class CtrlShortcut : public StartedWindow, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(CtrlShortcut, RunsItsMenuItemFromATextBox) {
  focusOn(window->txtShipDesc[0]);
  // The spy counts signals from its creation on, so it must exist before the key press. get() is
  // needed because the smart pointer offers no ->* of its own.
  QSignalSpy triggered(window.get()->*GetParam().item, &QAction::triggered);
  press(GetParam().key, Qt::ControlModifier);
  // Zero would mean that the text box kept the key, two that the command ran twice.
  EXPECT_EQ(triggered.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    TenItems, CtrlShortcut,
    ::testing::Values(ShortcutCase{"New", Qt::Key_N, &MainWindowControls::mnuNewBattleItem},
                      ShortcutCase{"Open", Qt::Key_O, &MainWindowControls::mnuOpenBattleItem},
                      ShortcutCase{"Save", Qt::Key_S, &MainWindowControls::mnuSaveBattleItem},
                      ShortcutCase{"SaveAs", Qt::Key_V, &MainWindowControls::mnuSaveBattleAsItem},
                      ShortcutCase{"PrintSetup", Qt::Key_R, &MainWindowControls::mnuPrintSetupItem},
                      ShortcutCase{"Print", Qt::Key_P, &MainWindowControls::mnuPrintItem},
                      ShortcutCase{"Exit", Qt::Key_X, &MainWindowControls::mnuExitItem},
                      ShortcutCase{"Calculate", Qt::Key_C, &MainWindowControls::mnuCalculateItem},
                      ShortcutCase{"SideA", Qt::Key_A, &MainWindowControls::mnuSideA_Item},
                      ShortcutCase{"SideB", Qt::Key_B, &MainWindowControls::mnuSideB_Item}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Ctrl+C, Ctrl+V and Ctrl+X are commands here: the box neither copies, pastes nor cuts.
class ClipboardKey : public StartedWindow, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(ClipboardKey, RunsTheCommandAndLeavesTextAndClipboardAlone) {
  // A known text that differs from the box's, so each unwanted action leaves a trace: a copy or
  // cut would put "Escort" on the clipboard, a paste would put this text in the box.
  QApplication::clipboard()->setText(QStringLiteral("on the clipboard"));
  focusOn(window->txtShipDesc[0]);
  window->txtShipDesc[0]->setText(QStringLiteral("Escort"));
  // Copy and cut do nothing without a selection, and setText clears it, so the text is selected
  // after it is set.
  window->txtShipDesc[0]->selectAll();
  QSignalSpy triggered(window.get()->*GetParam().item, &QAction::triggered);
  press(GetParam().key, Qt::ControlModifier);
  // QLineEdit normally claims these keys for editing before shortcuts see them, so the count shows
  // that the command won.
  EXPECT_EQ(triggered.count(), 1);
  EXPECT_EQ(window->txtShipDesc[0]->text(), QStringLiteral("Escort"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("on the clipboard"));
}

INSTANTIATE_TEST_SUITE_P(
    CopyPasteCut, ClipboardKey,
    ::testing::Values(ShortcutCase{"Calculate", Qt::Key_C, &MainWindowControls::mnuCalculateItem},
                      ShortcutCase{"SaveAs", Qt::Key_V, &MainWindowControls::mnuSaveBattleAsItem},
                      ShortcutCase{"Exit", Qt::Key_X, &MainWindowControls::mnuExitItem}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MainWindowStarted, ResizingMovesNoControl) {
  std::map<QWidget*, QRect> places;
  const auto controls = window->centralWidget()->findChildren<QWidget*>();
  // The places are recorded before the first resize; every later size is compared with this start,
  // not with the size before it.
  for (QWidget* control : controls) places[control] = control->geometry();
  // One size larger and one smaller than the client area, so that stretching as well as squeezing
  // would show.
  for (const QSize size : {QSize(900, 700), QSize(320, 200), QSize(642, 444)}) {
    window->resize(size);
    // Lets pending resize and layout events run; a control that moves in answer to them would
    // otherwise be read too early.
    QApplication::processEvents();
    for (QWidget* control : controls) {
      EXPECT_EQ(control->geometry(), places[control])
          << control->objectName().toStdString() << " at " << size.width() << "x" << size.height();
    }
  }
}

TEST_F(MainWindowStarted, ClientAreaBelowTheMenuBarHasTheGivenSize) {
  EXPECT_EQ(window->centralWidget()->size(), QSize(642, 427));
  // The client area begins right under the menu bar, so nothing else, such as a docked toolbar,
  // takes room between them.
  EXPECT_EQ(window->centralWidget()->y(), window->menuBar()->height());
  // Every control lies whole inside its holder: the client area, a panel or a frame. The inner
  // parts of a control are Qt's to place.
  for (QWidget* control : window->centralWidget()->findChildren<QWidget*>()) {
    QWidget* holder = control->parentWidget();
    const bool isHolder = holder == window->centralWidget() ||
                          qobject_cast<QGroupBox*>(holder) != nullptr ||
                          holder == window->picSide[0] || holder == window->picSide[1];
    // findChildren also returns the inner widgets of compound controls, whose parent is the
    // control itself; they are passed over.
    if (!isHolder) continue;
    // geometry() is relative to the parent and rect() is the parent's own area from 0,0, so the
    // two compare directly.
    EXPECT_TRUE(holder->rect().contains(control->geometry()))
        << control->objectName().toStdString();
  }
}

}  // namespace
}  // namespace dravolux
