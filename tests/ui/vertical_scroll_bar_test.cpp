/*
 * Works the bar through its arrows, trough, thumb, wheel, keys and setter, and checks the value
 * and the reported changes. The value grows upwards, with 0 at the bottom. The fixture shows a
 * real bar and records its changes; a test sets a starting value, which clears the record, and
 * then acts on the bar.
 */
#include "ui/controls/vertical_scroll_bar.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace dravolux {
namespace {

// Finds where the style draws the bar's parts, so clicks land on the real arrows and trough.
class ProbedScrollBar : public VerticalScrollBar {
 public:
  using VerticalScrollBar::VerticalScrollBar;

  // The option must come from initStyleOption, which is protected and so needs this subclass; the
  // bar itself then says how it is drawn.
  QPoint centreOf(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this).center();
  }
};

class VerticalScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override { makeBar(99); }

  // May be called again within a test: the new bar replaces the old one and the record starts
  // empty. The bar has to be on screen before clicks are sent to it.
  void makeBar(std::int16_t limit) {
    bar = std::make_unique<ProbedScrollBar>(limit);
    bar->setGeometry(0, 0, 16, 200);
    bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    changes.clear();
    QObject::connect(bar.get(), &VerticalScrollBar::fieldValueChanged,
                     [this](int value) { changes.push_back(value); });
  }

  // Clears the record after setting the value, so that only the changes made by the test itself
  // remain.
  void start(int value) {
    ASSERT_TRUE(bar->setFieldValue(value));
    changes.clear();
  }

  void click(QStyle::SubControl part) {
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, bar->centreOf(part));
  }

  std::unique_ptr<ProbedScrollBar> bar;
  std::vector<int> changes;
};

TEST_F(VerticalScrollBarTest, StartsAtZeroAtTheBottomEnd) {
  EXPECT_EQ(bar->fieldValue(), 0);
  EXPECT_EQ(bar->limit(), 99);
  // Widget coordinates grow downwards, so a thumb below the middle stands at the bottom end.
  EXPECT_GT(bar->centreOf(QStyle::SC_ScrollBarSlider).y(), bar->height() / 2);
}

TEST_F(VerticalScrollBarTest, UpArrowRaisesByOneAndStopsAtTheLimit) {
  start(97);
  // The third click finds the value at 99 already and reports nothing, hence two changes.
  for (int i = 0; i < 3; ++i) click(QStyle::SC_ScrollBarSubLine);
  EXPECT_EQ(bar->fieldValue(), 99);
  EXPECT_EQ(changes, (std::vector<int>{98, 99}));
}

TEST_F(VerticalScrollBarTest, DownArrowLowersByOneAndStopsAtZero) {
  start(1);
  for (int i = 0; i < 2; ++i) click(QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(bar->fieldValue(), 0);
  EXPECT_EQ(changes, (std::vector<int>{0}));
}

TEST_F(VerticalScrollBarTest, TroughClicksMoveByOneTowardsTheClick) {
  // The trough moves by one like the arrows: 50 to 51 with the click above the thumb, then 50 and
  // 49 with the two below.
  start(50);
  click(QStyle::SC_ScrollBarSubPage);
  EXPECT_EQ(bar->fieldValue(), 51);
  click(QStyle::SC_ScrollBarAddPage);
  click(QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(bar->fieldValue(), 49);
  EXPECT_EQ(changes, (std::vector<int>{51, 50, 49}));
}

TEST_F(VerticalScrollBarTest, ShipCountBarReachesItsOwnLimit) {
  // Replaces the fixture's bar of limit 99. The first click reaches 32000 and the second changes
  // nothing.
  makeBar(32000);
  start(31999);
  click(QStyle::SC_ScrollBarSubLine);
  click(QStyle::SC_ScrollBarSubLine);
  EXPECT_EQ(bar->fieldValue(), 32000);
  EXPECT_EQ(changes, (std::vector<int>{32000}));
}

TEST_F(VerticalScrollBarTest, ValueOutsideTheRangeIsRefusedAndTheOldKept) {
  start(7);
  // One step past each end of 0 to 99, then the two ends of the 16-bit range.
  for (int refused : {-1, 100, 32767, -32768}) {
    EXPECT_FALSE(bar->setFieldValue(refused)) << refused;
    EXPECT_EQ(bar->fieldValue(), 7) << refused;
  }
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(bar->setFieldValue(99));
  EXPECT_TRUE(bar->setFieldValue(0));
  EXPECT_EQ(changes, (std::vector<int>{99, 0}));
}

TEST_F(VerticalScrollBarTest, ChangeFromCodeRunsTheHandlerOnceBeforeReturning) {
  int seenInside = -1;
  // A second handler reads the value back during the signal, which shows that the new value is
  // stored before handlers run.
  QObject::connect(bar.get(), &VerticalScrollBar::fieldValueChanged,
                   [this, &seenInside] { seenInside = bar->fieldValue(); });
  ASSERT_TRUE(bar->setFieldValue(42));
  EXPECT_EQ(changes, (std::vector<int>{42}));
  EXPECT_EQ(seenInside, 42);

  ASSERT_TRUE(bar->setFieldValue(42));
  EXPECT_EQ(changes.size(), 1u) << "the same value is no change";
}

TEST_F(VerticalScrollBarTest, ThumbDragTakesEffectOnRelease) {
  const QPoint thumb = bar->centreOf(QStyle::SC_ScrollBarSlider);
  QTest::mousePress(bar.get(), Qt::LeftButton, Qt::NoModifier, thumb);
  // Sixty pixels upwards; the value this gives depends on the style, so only its direction is
  // checked below.
  QTest::mouseMove(bar.get(), thumb - QPoint(0, 60));
  EXPECT_TRUE(changes.empty()) << "no change while the thumb is held";
  QTest::mouseRelease(bar.get(), Qt::LeftButton, Qt::NoModifier, thumb - QPoint(0, 60));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_GT(changes.front(), 0) << "dragging upwards raises the value";
  EXPECT_EQ(bar->fieldValue(), changes.front());
}

TEST_F(VerticalScrollBarTest, WheelUpRaisesTheValue) {
  start(5);
  const QPointF centre = bar->rect().center();
  // An angle of 120 is one notch of a usual wheel, and it must move the value by one step.
  QWheelEvent wheelUp(centre, bar->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(bar.get(), &wheelUp);
  EXPECT_EQ(bar->fieldValue(), 6);
}

TEST_F(VerticalScrollBarTest, UpKeyRaisesTheValue) {
  bar->setFocus();
  start(5);
  QTest::keyClick(bar.get(), Qt::Key_Up);
  EXPECT_EQ(bar->fieldValue(), 6);
  QTest::keyClick(bar.get(), Qt::Key_Down);
  QTest::keyClick(bar.get(), Qt::Key_Down);
  EXPECT_EQ(bar->fieldValue(), 4);
}

}  // namespace
}  // namespace dravolux
