/*
 * Builds the main window, ties its controls to frmMain's handlers and decides which side's panel
 * is in front. The constructor creates the controls and menus before connecting them, and installs
 * the application-wide key filters last. From then on events run their handlers directly, with the
 * control's array position as the argument where controls come in arrays. Tab clicks, the side
 * menu items and the Alt keys all change the side through the tab strip, whose handler swaps the
 * panels and moves the focus.
 */
#include "ui/main_window.h"

#include "ui/controls/shortcut_filter.h"
#include "ui/controls/tri_state_check_box.h"
#include "ui/controls/type_list.h"
#include "ui/controls/vertical_scroll_bar.h"
#include "ui/main_window_layout.h"
#include "ui/pictures.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>

namespace dravolux {
namespace {

// Separate bits, so that frmMain_KeyDown can test for one modifier whatever others are held.
constexpr int ShiftMask = 1;
constexpr int CtrlMask = 2;
constexpr int AltMask = 4;
// Qt gives a letter key the code of its capital, whether or not Shift is held, so one comparison
// covers both cases.
constexpr int KeyA = 65;
constexpr int KeyB = 66;

// Keeps three modifiers and drops the rest, such as the keypad flag: Shift with Alt gives 1 | 4 =
// 5.
int modifierMask(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= ShiftMask;
  if (modifiers & Qt::ControlModifier) mask |= CtrlMask;
  if (modifiers & Qt::AltModifier) mask |= AltMask;
  return mask;
}

}  // namespace

// Members are initialised in the header's order, where messages stands before printing and
// roundReport, which both receive it. The controls do not exist yet when roundReport is given the
// window.
frmMain::frmMain(DialogService& dialogs, OpenWindows& windows)
    : messages(dialogs),
      CommonDialog1(dialogs),
      printing(dialogs, messages),
      openWindows(windows),
      roundReport(*this, messages) {
  setWindowTitle(QStringLiteral("Orvanta! - Dravolux"));
  // The program's own icon, not QWidget::windowIcon(), which a bare call here would name.
  setWindowIcon(dravolux::windowIcon());

  auto* clientArea = new QWidget(this);
  clientArea->setObjectName(QStringLiteral("clientArea"));
  setCentralWidget(clientArea);
  buildClientArea(*this, clientArea, controlTags);
  buildMenus(*this, menuBar());

  // The given size is the client area below the menu bar; the controls keep their places
  // whatever size the user gives the window.
  resize(toPixels(ClientWidthTwips), toPixels(ClientHeightTwips) + menuBar()->sizeHint().height());
  move(toPixels(WindowLeftTwips), toPixels(WindowTopTwips));

  // Needs the controls and actions as senders, so it follows both builders; values set while
  // building therefore run none of the handlers connected here.
  connectHandlers();
  // Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+A are menu commands here, in text boxes too.
  qApp->installEventFilter(new ShortcutFilter(this, this));
  // Qt calls the filter installed last first, so this window's eventFilter sees a key before
  // ShortcutFilter, and a key it swallows never gets there.
  qApp->installEventFilter(this);
}

// Gives each control its own lambda holding its position: a change in txtArmourQty[1] calls
// txtArmourQty_Change(1). The lambda takes no arguments, so the signal's own are dropped and
// handlers read the control instead.
template <class Control, std::size_t Count, class Signal>
void frmMain::connectEach(const std::array<Control*, Count>& controls, Signal signal,
                          void (frmMain::*handler)(int)) {
  for (std::size_t i = 0; i < Count; ++i) {
    const int index = static_cast<int>(i);
    // Direct, so the handler has finished before the setter that raised the signal returns; the
    // nested entry checks count on that.
    connect(
        controls[i], signal, this, [this, handler, index] { (this->*handler)(index); },
        Qt::DirectConnection);
  }
}

// To be called once only: a second call would add every connection again and run each handler
// twice per event.
void frmMain::connectHandlers() {
  // The tabs exist already: QTabBar reports the first tab added as a change of selection.
  connect(tbsMain, &QTabBar::currentChanged, this, &frmMain::tbsMain_Click, Qt::DirectConnection);
  connect(mnuSideA_Item, &QAction::triggered, this, &frmMain::mnuSideA_Item_Click,
          Qt::DirectConnection);
  connect(mnuSideB_Item, &QAction::triggered, this, &frmMain::mnuSideB_Item_Click,
          Qt::DirectConnection);
  connect(tbrMain, &QToolBar::actionTriggered, this, &frmMain::tbrMain_ButtonClick,
          Qt::DirectConnection);
  connectEach(cmdHullPicture, &QPushButton::clicked, &frmMain::cmdHullPicture_Click);
  connect(mnuPrintItem, &QAction::triggered, this, &frmMain::mnuPrintItem_Click,
          Qt::DirectConnection);
  connect(mnuPrintSetupItem, &QAction::triggered, this, &frmMain::mnuPrintSetupItem_Click,
          Qt::DirectConnection);
  connect(mnuAboutItem, &QAction::triggered, this, &frmMain::mnuAboutItem_Click,
          Qt::DirectConnection);
  connect(mnuCalculateItem, &QAction::triggered, this, &frmMain::RunBattle, Qt::DirectConnection);
  connect(mnuNewBattleItem, &QAction::triggered, this, &frmMain::NewBattle, Qt::DirectConnection);
  connect(mnuOpenBattleItem, &QAction::triggered, this, &frmMain::OpenBattle,
          Qt::DirectConnection);
  connect(mnuSaveBattleItem, &QAction::triggered, this, &frmMain::SaveBattle,
          Qt::DirectConnection);
  connect(mnuSaveBattleAsItem, &QAction::triggered, this, &frmMain::SaveBattleAs,
          Qt::DirectConnection);
  connect(mnuExitItem, &QAction::triggered, this, &frmMain::mnuExitItem_Click,
          Qt::DirectConnection);

  // textChanged, unlike textEdited, also reports setText, so a box filled by code or by its scroll
  // bar passes the same entry check as typing.
  connectEach(txtArmourQty, &QLineEdit::textChanged, &frmMain::txtArmourQty_Change);
  connectEach(txtShieldsQty, &QLineEdit::textChanged, &frmMain::txtShieldsQty_Change);
  connectEach(txtComputersQty, &QLineEdit::textChanged, &frmMain::txtComputersQty_Change);
  connectEach(txtJammersQty, &QLineEdit::textChanged, &frmMain::txtJammersQty_Change);
  connectEach(txtCapacitorsQty, &QLineEdit::textChanged, &frmMain::txtCapacitorsQty_Change);
  connectEach(txtDeflectorsQty, &QLineEdit::textChanged, &frmMain::txtDeflectorsQty_Change);
  connectEach(txtWeaponsQty, &QLineEdit::textChanged, &frmMain::txtWeaponsQty_Change);
  connectEach(txtNumShips, &QLineEdit::textChanged, &frmMain::txtNumShips_Change);
  connectEach(txtMass, &QLineEdit::textChanged, &frmMain::txtMass_Change);

  const auto barChange = &VerticalScrollBar::fieldValueChanged;
  connectEach(vsbArmourQty, barChange, &frmMain::vsbArmourQty_Change);
  connectEach(vsbShieldsQty, barChange, &frmMain::vsbShieldsQty_Change);
  connectEach(vsbComputersQty, barChange, &frmMain::vsbComputersQty_Change);
  connectEach(vsbJammersQty, barChange, &frmMain::vsbJammersQty_Change);
  connectEach(vsbCapacitorsQty, barChange, &frmMain::vsbCapacitorsQty_Change);
  connectEach(vsbDeflectorsQty, barChange, &frmMain::vsbDeflectorsQty_Change);
  connectEach(vsbWeaponsQty, barChange, &frmMain::vsbWeaponsQty_Change);
  connectEach(vsbNumShips, barChange, &frmMain::vsbNumShips_Change);
  connectEach(vsbMass, barChange, &frmMain::vsbMass_Change);

  const auto listClick = &TypeList::selectionChanged;
  connectEach(cboHullType, listClick, &frmMain::cboHullType_Click);
  connectEach(cboArmourType, listClick, &frmMain::cboArmourType_Click);
  connectEach(cboShieldsType, listClick, &frmMain::cboShieldsType_Click);
  connectEach(cboComputersType, listClick, &frmMain::cboComputersType_Click);
  connectEach(cboJammersType, listClick, &frmMain::cboJammersType_Click);
  connectEach(cboCapacitorsType, listClick, &frmMain::cboCapacitorsType_Click);
  connectEach(cboDeflectorsType, listClick, &frmMain::cboDeflectorsType_Click);
  connectEach(chkShieldsRegen, &TriStateCheckBox::valueChanged, &frmMain::chkShieldsRegen_Click);
}

// side must be 0 or 1, since 1 - side picks the panel to hide; at() throws on an index outside the
// array.
void frmMain::bringPanelToFront(int side) {
  QWidget* front = picSide.at(static_cast<std::size_t>(side));
  // The covered panel is hidden too, so Tab cannot walk into it.
  picSide.at(static_cast<std::size_t>(1 - side))->hide();
  front->show();
  front->raise();
}

// Counts tabs from 1 where QTabBar counts from 0: selectTab(2) sets index 1. Setting the current
// index again emits nothing, so tbsMain_Click then does not run.
void frmMain::selectTab(int number) { tbsMain->setCurrentIndex(number - 1); }

void frmMain::tbsMain_Click() {
  // The tab's index is the side number and indexes the per-side arrays unchanged.
  const int side = tbsMain->currentIndex();
  // Comes before setFocus because a box in a hidden panel cannot take the keyboard focus at once.
  bringPanelToFront(side);
  txtShipDesc.at(static_cast<std::size_t>(side))->setFocus();
}

void frmMain::mnuSideA_Item_Click() {
  selectTab(1);
  // If the other tab was selected, the signal has already run this handler; the second run ends in
  // the same state.
  tbsMain_Click();
}

void frmMain::mnuSideB_Item_Click() {
  selectTab(2);
  tbsMain_Click();
}

// Tests the Alt bit alone: Alt+Shift+B arrives as 66 with mask 5 and still selects tab 2. If that
// tab is already selected, the focus stays where it is.
void frmMain::frmMain_KeyDown(int keyCode, int shift) {
  const bool altDown = (shift & AltMask) != 0;
  if (keyCode == KeyA && altDown) {
    selectTab(1);
  } else if (keyCode == KeyB && altDown) {
    selectTab(2);
  }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  // The filter sits on the application, so it is offered other objects' events too. Receivers that
  // are not widgets give null here, and a dialog fails the next test because window() returns the
  // dialog itself, even when this window is its parent.
  auto* receiver = qobject_cast<QWidget*>(watched);
  if (receiver == nullptr || receiver->window() != this) return false;
  // A key passes the filter once for each parent it propagates to; only its first receiver counts.
  QWidget* focus = QApplication::focusWidget();
  if (receiver != (focus != nullptr ? focus : this)) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Runs before the return value is worked out, so Alt+A has selected its tab by the time the key
  // is swallowed. Keys without Alt or without text go on to the control.
  frmMain_KeyDown(key->key(), modifierMask(key->modifiers()));
  // Alt with a character is a menu or window key, never typing: a text box or list would otherwise
  // take Alt+Shift+B as the letter B.
  return (key->modifiers() & Qt::AltModifier) && !key->text().isEmpty();
}

}  // namespace dravolux
