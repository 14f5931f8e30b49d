// The handlers of the side definitions' controls and of the window's commands. Every one is
// connected when the window is built, so each change of a control runs its handler; the handlers
// of the entry fields and type lists do nothing until the side's recomputation is wired in.

#include "ui/about_window.h"
#include "ui/controls/type_list.h"
#include "ui/hull_window.h"
#include "ui/main_window.h"

#include <QAction>

#include <array>
#include <utility>

namespace dravolux {

void frmMain::txtArmourQty_Change(int /*index*/) {}
void frmMain::txtShieldsQty_Change(int /*index*/) {}
void frmMain::txtComputersQty_Change(int /*index*/) {}
void frmMain::txtJammersQty_Change(int /*index*/) {}
void frmMain::txtCapacitorsQty_Change(int /*index*/) {}
void frmMain::txtDeflectorsQty_Change(int /*index*/) {}
void frmMain::txtWeaponsQty_Change(int /*index*/) {}
void frmMain::txtNumShips_Change(int /*index*/) {}
void frmMain::txtMass_Change(int /*index*/) {}
void frmMain::vsbArmourQty_Change(int /*index*/) {}
void frmMain::vsbShieldsQty_Change(int /*index*/) {}
void frmMain::vsbComputersQty_Change(int /*index*/) {}
void frmMain::vsbJammersQty_Change(int /*index*/) {}
void frmMain::vsbCapacitorsQty_Change(int /*index*/) {}
void frmMain::vsbDeflectorsQty_Change(int /*index*/) {}
void frmMain::vsbWeaponsQty_Change(int /*index*/) {}
void frmMain::vsbNumShips_Change(int /*index*/) {}
void frmMain::vsbMass_Change(int /*index*/) {}

void frmMain::cboHullType_Click(int /*index*/) {}
void frmMain::cboArmourType_Click(int /*index*/) {}
void frmMain::cboShieldsType_Click(int /*index*/) {}
void frmMain::cboComputersType_Click(int /*index*/) {}
void frmMain::cboJammersType_Click(int /*index*/) {}
void frmMain::cboCapacitorsType_Click(int /*index*/) {}
void frmMain::cboDeflectorsType_Click(int /*index*/) {}
void frmMain::chkShieldsRegen_Click(int /*index*/) {}

void frmMain::cmdHullPicture_Click(int index) {
  const int number = cboHullType.at(static_cast<std::size_t>(index))->selectedPosition() + 1;
  showHullDiagram(this, number);
}

void frmMain::mnuPrintItem_Click() {
  printing.print(*centralWidget(), [this](int side) {
    selectTab(side + 1);
    bringPanelToFront(side);
  });
}

void frmMain::mnuPrintSetupItem_Click() { printing.printSetup(); }

void frmMain::mnuAboutItem_Click() { showAboutWindow(this); }

void frmMain::tbrMain_ButtonClick(QAction* button) {
  // Each key runs its menu item, so a button does exactly what the menu does.
  const std::array<std::pair<const char*, QAction*>, 5> commands{{
      {"New", mnuNewBattleItem},
      {"Open", mnuOpenBattleItem},
      {"Save", mnuSaveBattleItem},
      {"Calculate", mnuCalculateItem},
      {"Print", mnuPrintItem},
  }};
  const QString key = button->data().toString();
  for (const auto& [word, item] : commands) {
    if (key == QLatin1String(word)) {
      item->trigger();
      return;
    }
  }
}

}  // namespace dravolux
