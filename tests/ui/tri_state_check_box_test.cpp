/*
 * Drives the check box from code and with mouse clicks, where 0 is clear, 1 ticked and 2 greyed.
 * The fixture collects the reported values in one list, which lets the tests tell a change from a
 * refusal or a repeat.
 */
#include "ui/controls/tri_state_check_box.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace dravolux {
namespace {

class TriStateCheckBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&box, &TriStateCheckBox::valueChanged,
                     [this](int value) { clicks.push_back(value); });
  }

  TriStateCheckBox box{QStringLiteral("Regenerating Shields")};
  std::vector<int> clicks;
};

TEST_F(TriStateCheckBoxTest, TakesTheThreeValuesWithTwoGreyed) {
  struct Case {
    int value;
    Qt::CheckState shown;
    bool ticked;
  };
  // Zero comes last so that each step is a real change and is reported.
  for (const Case& c : {Case{1, Qt::Checked, true}, Case{2, Qt::PartiallyChecked, false},
                        Case{0, Qt::Unchecked, false}}) {
    ASSERT_TRUE(box.setValue(c.value));
    EXPECT_EQ(box.value(), c.value);
    EXPECT_EQ(box.checkState(), c.shown) << c.value;
    EXPECT_EQ(box.isTicked(), c.ticked) << c.value;
  }
  EXPECT_EQ(clicks, (std::vector<int>{1, 2, 0}));
}

TEST_F(TriStateCheckBoxTest, RefusesOtherValuesAndKeepsTheOld) {
  ASSERT_TRUE(box.setValue(2));
  clicks.clear();
  for (int refused : {-1, 3, 255}) {
    EXPECT_FALSE(box.setValue(refused)) << refused;
    EXPECT_EQ(box.value(), 2);
  }
  // True means that the value was accepted, not that it changed.
  EXPECT_TRUE(box.setValue(2));
  EXPECT_TRUE(clicks.empty()) << "neither a refused value nor the same value is a change";
}

TEST_F(TriStateCheckBoxTest, UsersClickNeverGreysTheBox) {
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  struct Case {
    int before;
    int after;
  };
  // A plain three-state QCheckBox would go from clear to greyed; here a click on a clear or greyed
  // box ticks it.
  for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 1}}) {
    ASSERT_TRUE(box.setValue(c.before));
    clicks.clear();
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
    EXPECT_EQ(box.value(), c.after) << "from " << c.before;
    EXPECT_EQ(clicks, (std::vector<int>{c.after})) << "from " << c.before;
  }
}

}  // namespace
}  // namespace dravolux
