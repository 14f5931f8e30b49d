/*
 * Checks the list of open windows: its order, how windows leave it, and how ending the program is
 * remembered or stops a running event loop. Every test starts with three windows added as 0, 1 and
 * 2. Each writes its number into one shared vector when a close event reaches it, so that vector
 * shows the order of closing.
 */
#include "ui/controls/open_windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace dravolux {
namespace {

class LoggedWindow : public QWidget {
 public:
  LoggedWindow(int number, std::vector<int>& closed) : number_(number), closed_(closed) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    closed_.push_back(number_);
    QWidget::closeEvent(event);
  }

 private:
  int number_;
  std::vector<int>& closed_;
};

class OpenWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int number = 0; number < 3; ++number) {
      windows.push_back(std::make_unique<LoggedWindow>(number, closed));
      open.add(windows.back().get());
    }
    windows[0]->show();  // shown or hidden, every loaded window counts
  }

  // Declared before the windows, which hold references to it, so it is destroyed after them.
  std::vector<int> closed;
  std::vector<std::unique_ptr<LoggedWindow>> windows;
  OpenWindows open;
};

TEST_F(OpenWindowsTest, ListsWindowsInTheOrderOpened) {
  ASSERT_EQ(open.count(), 3);
  for (int place = 0; place < 3; ++place) {
    EXPECT_EQ(open.at(place), windows[static_cast<std::size_t>(place)].get());
  }
  // Valid places are 0 to 2; one step outside at either end gives null.
  EXPECT_EQ(open.at(3), nullptr);
  EXPECT_EQ(open.at(-1), nullptr);
}

TEST_F(OpenWindowsTest, DestroyedWindowLeavesTheList) {
  windows[1].reset();
  ASSERT_EQ(open.count(), 2);
  // The list closes the gap: window 2 moves from place 2 to place 1.
  EXPECT_EQ(open.at(1), windows[2].get());
}

TEST_F(OpenWindowsTest, UnloadAllClosesTheLastOpenedFirst) {
  open.unloadAll();
  EXPECT_EQ(closed, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(open.count(), 0);
  EXPECT_FALSE(windows[0]->isVisible());
}

TEST_F(OpenWindowsTest, UnloadTakesOneWindowOut) {
  open.unload(windows[0].get());
  EXPECT_EQ(closed, (std::vector<int>{0}));
  ASSERT_EQ(open.count(), 2);
  EXPECT_EQ(open.at(0), windows[1].get());
}

TEST_F(OpenWindowsTest, EndingBeforeTheEventLoopRunsIsRemembered) {
  EXPECT_FALSE(open.ended());
  // No event loop is running that could be told to exit, so ended() is the only trace of the
  // request.
  open.endProgram();
  EXPECT_TRUE(open.ended());
}

TEST_F(OpenWindowsTest, EndingInsideTheEventLoopLeavesIt) {
  // Queued now, but fires only once exec() below is running.
  QTimer::singleShot(0, [this] { open.endProgram(); });
  // A safety net so a fault cannot hang the run.
  QTimer safety;
  safety.setSingleShot(true);
  bool timedOut = false;
  QObject::connect(&safety, &QTimer::timeout, [&timedOut] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  safety.start(5000);
  // endProgram must leave the loop with 0; the safety timer would leave it with 1 after five
  // seconds.
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(open.ended());
}

}  // namespace
}  // namespace dravolux
