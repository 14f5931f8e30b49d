#pragma once
// frmMain, the program's one working window: both side definitions on two panels under a tab strip,
// the battle options, progress and results, the menus and the toolbar. Its controls are public by
// name (MainWindowControls); each event that has a handler runs the slot named after the control
// and the event, at once, on a direct connection.

#include "battle/battle_driver.h"
#include "battle/random_source.h"
#include "catalogue/component_catalogue.h"
#include "catalogue/side_values.h"
#include "ui/battle_files.h"
#include "ui/controls/control_tags.h"
#include "ui/main_window_controls.h"
#include "ui/services/common_dialog.h"
#include "ui/services/message_box.h"
#include "ui/window_printing.h"
#include "ui/window_round_report.h"

#include <QMainWindow>

#include <array>
#include <cstddef>

class QAction;

namespace dravolux {

class DialogService;
class OpenWindows;

class frmMain : public QMainWindow, public MainWindowControls {
  Q_OBJECT

 public:
  // The window is built whole but not shown; start-up fills its lists and shows it.
  frmMain(DialogService& dialogs, OpenWindows& openWindows);

  // What the program keeps besides the controls, for the whole run.
  ComponentCatalogue catalogue;
  SideValues sideValues;
  MessageService messages;
  CommonDialog CommonDialog1;
  // Print and Print Setup, with the one printer of the run.
  WindowPrinting printing;
  SplitMix64 randomSource;
  // The controls in the window's order, each with its Tag.
  ControlTags controlTags;
  OpenWindows& openWindows;
  // The last calculation's battle state and log, kept until the next one rebuilds them.
  Battle battle;
  // How each round of a battle shows on this window.
  WindowRoundReport roundReport;

  // Shows the panel of side 0 or 1 over the other one.
  void bringPanelToFront(int side);

  // A side's derived values: each reads the side's quantity boxes, the type lists of those above 0
  // (the hull's always) and "Regenerating Shields", stores its field in sideValues and shows it in
  // the side's value label. side is 0 or 1.
  void CalcJammers(int side);
  void CalcComputers(int side);
  void CalcDeflectors(int side);
  void CalcCapacitors(int side);
  void CalcShields(int side);
  void CalcArmour(int side);

  // The save prompt, asked before the current battle file is given up (battle_files.h).
  SavePromptResult SavePrompt();
  // Open's clearing of the battle options, the progress bar and the result labels.
  void ClearResults();
  // The shut-down: closes every open window, the most recently opened first, and ends the program.
  void Terminate();

 public slots:
  // Click of mnuSaveBattleItem (Ctrl+S, the toolbar's "Save"): true once the battle is written.
  bool SaveBattle();
  // Click of mnuSaveBattleAsItem (Ctrl+V).
  void SaveBattleAs();
  // Click of mnuOpenBattleItem (Ctrl+O, the toolbar's "Open").
  void OpenBattle();
  // Click of mnuNewBattleItem (Ctrl+N, the toolbar's "New").
  void NewBattle();
  // Click of mnuExitItem (Ctrl+X): the save prompt, then the shut-down.
  void mnuExitItem_Click();
  // Click of tbsMain: the selected tab's side to the front, the focus into its description.
  void tbsMain_Click();
  // Ctrl+A and Ctrl+B: select the tab, then run the tab strip's Click even if it was selected.
  void mnuSideA_Item_Click();
  void mnuSideB_Item_Click();
  // The window's KeyDown, which sees every key first: Alt+A and Alt+B select a tab. keyCode is the
  // key (65 for A), shift the modifier mask: 1 Shift, 2 Ctrl, 4 Alt.
  void frmMain_KeyDown(int keyCode, int shift);
  // ButtonClick of tbrMain: button is the clicked place, its key in data().
  void tbrMain_ButtonClick(QAction* button);
  void cmdHullPicture_Click(int index);
  void mnuPrintItem_Click();
  void mnuPrintSetupItem_Click();
  void mnuAboutItem_Click();
  // Click of mnuCalculateItem (Ctrl+C, the toolbar's "Calculate"): plays the battle of the two
  // sides as the window defines them.
  void RunBattle();

  // Change of the paired text boxes and scroll bars; index is the side, for weapons the slot.
  void txtArmourQty_Change(int index);
  void txtShieldsQty_Change(int index);
  void txtComputersQty_Change(int index);
  void txtJammersQty_Change(int index);
  void txtCapacitorsQty_Change(int index);
  void txtDeflectorsQty_Change(int index);
  void txtWeaponsQty_Change(int index);
  void txtNumShips_Change(int index);
  void txtMass_Change(int index);
  void vsbArmourQty_Change(int index);
  void vsbShieldsQty_Change(int index);
  void vsbComputersQty_Change(int index);
  void vsbJammersQty_Change(int index);
  void vsbCapacitorsQty_Change(int index);
  void vsbDeflectorsQty_Change(int index);
  void vsbWeaponsQty_Change(int index);
  void vsbNumShips_Change(int index);
  void vsbMass_Change(int index);

  // Click of the lists and of "Regenerating Shields" that recompute a side; index is the side.
  void cboHullType_Click(int index);
  void cboArmourType_Click(int index);
  void cboShieldsType_Click(int index);
  void cboComputersType_Click(int index);
  void cboJammersType_Click(int index);
  void cboCapacitorsType_Click(int index);
  void cboDeflectorsType_Click(int index);
  void chkShieldsRegen_Click(int index);

 protected:
  // The key preview: KeyPress of the focused control of this window goes to frmMain_KeyDown.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing the window by its frame ends the program as the shut-down does, with no save prompt.
  void closeEvent(QCloseEvent* event) override;

 private:
  void connectHandlers();
  template <class Control, std::size_t Count, class Signal>
  void connectEach(const std::array<Control*, Count>& controls, Signal signal,
                   void (frmMain::*handler)(int));
  void selectTab(int number);
};

}  // namespace dravolux
