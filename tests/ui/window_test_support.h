#pragma once
// A started main window for the window tests: start-up as the program runs it, with a scripted
// dialog service and a fixed seed, on a data file of the tests' own or on the program's own.

#include "ui/controls/open_windows.h"
#include "ui/main_window.h"
#include "ui/services/dialog_service.h"
#include "ui/startup.h"

#include <QApplication>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace dravolux::testing {

// A small catalogue whose entries are easy to tell apart.
inline QString windowTestDataPath() {
  return QStringLiteral(DRAVOLUX_SOURCE_DIR "/tests/ui/data/window_test.dat");
}

// The data file the program ships with.
inline QString programDataPath() {
  return QStringLiteral(DRAVOLUX_SOURCE_DIR "/data/Kelvadro.dat");
}

class StartedWindow : public ::testing::Test {
 protected:
  explicit StartedWindow(QString dataPath = windowTestDataPath())
      : dataPath_(std::move(dataPath)) {}

  void SetUp() override {
    window = Main(dialogs, openWindows, {.dataFilePath = dataPath_, .seed = 1});
    ASSERT_NE(window, nullptr) << "start-up failed";
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // A key as the user presses it: to the control that has the focus.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window.get(), key, modifiers);
  }

  void focusOn(QWidget* control) {
    control->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), control);
  }

  ScriptedDialogService dialogs;
  OpenWindows openWindows;
  std::unique_ptr<frmMain> window;

 private:
  QString dataPath_;
};

}  // namespace dravolux::testing
