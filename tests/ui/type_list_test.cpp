/*
 * Fills a list with three entries and selects among them from code and with the keyboard. The
 * fixture records each reported position, so the tests see both the selection and how often
 * handlers ran.
 */
#include "ui/controls/type_list.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace dravolux {
namespace {

class TypeListTest : public ::testing::Test {
 protected:
  // Connects before adding, so a selection made by adding an entry would show up in the record.
  void SetUp() override {
    QObject::connect(&list, &TypeList::selectionChanged,
                     [this](int position) { clicks.push_back(position); });
    for (const char* name : {"Plate", "Mesh", "Lattice"}) {
      list.addEntry(QString::fromLatin1(name));
    }
  }

  TypeList list;
  std::vector<int> clicks;
};

TEST_F(TypeListTest, StartsWithNoSelectionAndAddingRunsNoHandler) {
  EXPECT_EQ(list.entryCount(), 3);
  EXPECT_EQ(list.selectedPosition(), -1);
  EXPECT_TRUE(list.selectedText().isEmpty());
  EXPECT_TRUE(clicks.empty());
}

// Position 0 must count as a change from the -1 of no selection.
TEST_F(TypeListTest, SelectingTheFirstEntryFromNoneRunsTheHandler) {
  ASSERT_TRUE(list.selectPosition(0));
  EXPECT_EQ(clicks, (std::vector<int>{0}));
  EXPECT_EQ(list.selectedText(), QStringLiteral("Plate"));
}

TEST_F(TypeListTest, RefusesPositionsOutsideItsEntries) {
  ASSERT_TRUE(list.selectPosition(1));
  clicks.clear();
  // Just below, just above and far above the valid positions 0 to 2; -1 cannot be used to clear a
  // selection.
  for (int refused : {-1, 3, 17}) {
    EXPECT_FALSE(list.selectPosition(refused)) << refused;
    EXPECT_EQ(list.selectedPosition(), 1) << refused;
  }
  EXPECT_TRUE(clicks.empty());
}

TEST_F(TypeListTest, SelectingAnotherPositionRunsTheHandlerOnceAndTheSameNone) {
  ASSERT_TRUE(list.selectPosition(2));
  // The repeat is accepted with true but reported to no handler.
  ASSERT_TRUE(list.selectPosition(2));
  EXPECT_EQ(clicks, (std::vector<int>{2}));
  EXPECT_EQ(list.selectedText(), QStringLiteral("Lattice"));
}

TEST_F(TypeListTest, AddingKeepsTheSelection) {
  ASSERT_TRUE(list.selectPosition(1));
  list.addEntry(QStringLiteral("Weave"));
  EXPECT_EQ(list.selectedPosition(), 1);
  EXPECT_EQ(clicks, (std::vector<int>{1}));
}

TEST_F(TypeListTest, UsersChoiceRunsTheHandler) {
  ASSERT_TRUE(list.selectPosition(0));
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  list.setFocus();
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.selectedPosition(), 1);
  EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace dravolux
