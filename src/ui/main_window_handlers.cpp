// The handlers of the window's commands. Every one is connected when the window is built; those of
// the side definitions' entry fields, type lists and "Regenerating Shields" are in entry_checks.cpp.

#include "ui/about_window.h"
#include "ui/controls/type_list.h"
#include "ui/hull_window.h"
#include "ui/main_window.h"

#include <QAction>

#include <array>
#include <utility>

namespace dravolux {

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
