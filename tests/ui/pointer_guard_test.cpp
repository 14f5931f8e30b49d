/*
 * Checks the pointer guards against Qt's override cursor: the hourglass lasts as long as its
 * guard, and the earlier pointer returns however the scope is left. The override cursor belongs to
 * the whole application, so the fixture reports any left over after a test and removes it before
 * the next.
 */
#include "ui/controls/pointer_guard.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace dravolux {
namespace {

// Qt::BitmapCursor stands for no override, so a missing cursor fails a comparison with the wait or
// arrow shape instead of dereferencing null.
Qt::CursorShape shownOverride() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor == nullptr ? Qt::BitmapCursor : cursor->shape();
}

class PointerGuardTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "a pointer was left behind";
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
  }
};

// Long work that leaves early, as a failed save does.
int workThatStopsEarly(bool stop) {
  const PointerGuard hourglass;
  // The return value is read before the guard is destroyed, so the caller gets the pointer as it
  // was during the work.
  if (stop) return mousePointer();
  return -1;
}

TEST_F(PointerGuardTest, HourglassWhileHeldAndDefaultAfterAnEarlyReturn) {
  EXPECT_EQ(mousePointer(), DefaultPointer);
  EXPECT_EQ(workThatStopsEarly(true), HourglassPointer);
  EXPECT_EQ(mousePointer(), DefaultPointer);
}

TEST_F(PointerGuardTest, RestoredWhenTheWorkThrows) {
  try {
    const PointerGuard hourglass;
    EXPECT_EQ(shownOverride(), Qt::WaitCursor);
    throw std::runtime_error("disk gone");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(mousePointer(), DefaultPointer);
}

TEST_F(PointerGuardTest, InnerGuardPutsBackTheHourglassItFound) {
  {
    const PointerGuard outer;
    { const PointerGuard inner; }
    EXPECT_EQ(mousePointer(), HourglassPointer) << "the outer work is still running";
  }
  EXPECT_EQ(mousePointer(), DefaultPointer);
}

TEST_F(PointerGuardTest, PointerIsOneSettingNotAStack) {
  setMousePointer(HourglassPointer);
  setMousePointer(HourglassPointer);
  // One reset must undo two settings; with a stack of cursors, one hourglass would remain here.
  setMousePointer(DefaultPointer);
  EXPECT_EQ(mousePointer(), DefaultPointer);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PointerGuardTest, ArrowOverABoxShownDuringLongWork) {
  const PointerGuard hourglass;
  {
    const ArrowPointerGuard box;
    EXPECT_EQ(shownOverride(), Qt::ArrowCursor);
  }
  EXPECT_EQ(shownOverride(), Qt::WaitCursor);
}

TEST_F(PointerGuardTest, ArrowGuardLeavesTheDefaultPointerAlone) {
  // With no hourglass to cover, the arrow guard must not set an override of its own.
  const ArrowPointerGuard box;
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace dravolux
