/*
 * Starts the Qt application, opens the main window and runs the event loop.
 */
#include "ui/controls/open_windows.h"
#include "ui/main_window.h"
#include "ui/services/dialog_service.h"
#include "ui/startup.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  dravolux::QtDialogService dialogs;
  dravolux::OpenWindows openWindows;
  // Declared after the services handed to its creation, so it is destroyed before them.
  const std::unique_ptr<dravolux::frmMain> window = dravolux::Main(dialogs, openWindows);
  if (!window) return 1;
  // From now on boxes sit over the main window.
  dialogs.setParent(window.get());
  return application.exec();
}
