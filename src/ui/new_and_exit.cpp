// New Battle, Exit and the shut-down of frmMain. Both commands first offer to save the current
// battle file; Cancel there leaves everything as it was.

#include "ui/controls/control_tags.h"
#include "ui/controls/open_windows.h"
#include "ui/main_window.h"

#include <QCloseEvent>

namespace dravolux {
namespace {

bool isOpen(const OpenWindows& windows, const QWidget* window) {
  for (int place = 0; place < windows.count(); ++place) {
    if (windows.at(place) == window) return true;
  }
  return false;
}

}  // namespace

void frmMain::NewBattle() {
  SavePrompt();
  if (!CommonDialog1.FileName.isEmpty()) return;
  // Each reset runs the control's handler, so the derived values follow the reset inputs whatever
  // the order of the controls.
  for (const TaggedControl& tagged : controlTags.controls()) resetToTag(tagged);
  setWindowTitle(QLatin1String(ProgramTitle));
  show();
  selectTab(1);
  tbsMain_Click();
}

void frmMain::mnuExitItem_Click() {
  SavePrompt();
  if (CommonDialog1.FileName.isEmpty()) Terminate();
}

void frmMain::Terminate() {
  openWindows.unloadAll();
  openWindows.endProgram();
}

void frmMain::closeEvent(QCloseEvent* event) {
  event->accept();
  // The shut-down closes this window last, after taking it off the list: that close ends nothing
  // more.
  if (isOpen(openWindows, this)) Terminate();
}

}  // namespace dravolux
