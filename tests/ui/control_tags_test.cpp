/*
 * Tests the reset of a window's controls to the starting values named by their tags. The fixture
 * gives the controls other values, connects four of them to a log and then registers all of them
 * with ControlTags. resetAll walks that list and hands its entries to resetToTag, so registration
 * order decides the order in which the handlers run. Other tests pass resetToTag hand-made pairs
 * that do not fit and check that nothing moves.
 */
#include "ui/controls/control_tags.h"

#include "ui/controls/tri_state_check_box.h"
#include "ui/controls/type_list.h"
#include "ui/controls/vertical_scroll_bar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace dravolux {
namespace {

// A small window with one control of every kind that carries a Tag, each moved away from its
// starting value, and a log of the handlers that run while they are reset.
class ControlTagsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The frame owns both buttons. As radio buttons with the same parent they exclude each other,
    // which lets one tag reset the pair.
    oneTurn = new QRadioButton(QStringLiteral("One Turn"), &frame);
    death = new QRadioButton(QStringLiteral("To the Death"), &frame);
    // Only these two lists get entries; tactics stays empty and so has no selection from the
    // start.
    for (TypeList* list : {&hull, &speed}) {
      for (const char* name : {"first", "second", "third"}) list->addEntry(QString::fromLatin1(name));
    }
    description.setText(QStringLiteral("Cruiser"));
    mass.setText(QStringLiteral("250"));
    ships.setText(QStringLiteral("12"));
    progress.setText(QStringLiteral("Round 3"));
    death->setChecked(true);
    ASSERT_TRUE(step.setValue(1));
    progressBar.setValue(40);
    ASSERT_TRUE(armourBar.setFieldValue(9));
    ASSERT_TRUE(shipsBar.setFieldValue(12));
    // Positions count from zero, so this is the third entry, and neither Combo (0) nor Combo1 (1)
    // matches it by chance.
    ASSERT_TRUE(hull.selectPosition(2));
    ASSERT_TRUE(speed.selectPosition(2));

    // Connected after the starting values are set, so the log holds nothing but what a reset
    // causes. The connection order differs from the tag order on purpose of the order test: mass
    // is connected first, yet hull must be logged first.
    QObject::connect(&mass, &QLineEdit::textChanged, [this] { log.push_back("mass"); });
    QObject::connect(&armourBar, &VerticalScrollBar::fieldValueChanged,
                     [this] { log.push_back("armourBar"); });
    QObject::connect(&hull, &TypeList::selectionChanged, [this] { log.push_back("hull"); });
    QObject::connect(&step, &TriStateCheckBox::valueChanged, [this] { log.push_back("step"); });

    tags.add(&description, QStringLiteral("TextNull"));
    tags.add(&hull, QStringLiteral("Combo"));
    tags.add(&mass, QStringLiteral("TextZero"));
    tags.add(&ships, QStringLiteral("TextOne"));
    tags.add(&progress, QStringLiteral("CaptionNull"));
    tags.add(oneTurn, QStringLiteral("ValueTrue"));
    // An empty tag still takes a place in the list, though a reset passes over it.
    tags.add(death, QString());
    tags.add(&step, QStringLiteral("ValueFalse"));
    tags.add(&progressBar, QStringLiteral("ValueZero"));
    tags.add(&armourBar, QStringLiteral("ValueZero"));
    tags.add(&shipsBar, QStringLiteral("ValueOne"));
    tags.add(&speed, QStringLiteral("Combo1"));
    tags.add(&tactics, QString());
  }

  void resetAll() {
    // The result is ignored, because controls with an empty tag are refused as a matter of course.
    for (const TaggedControl& tagged : tags.controls()) resetToTag(tagged);
  }

  QGroupBox frame;
  QRadioButton* oneTurn = nullptr;
  QRadioButton* death = nullptr;
  QLineEdit description, mass, ships;
  QLabel progress;
  TriStateCheckBox step{QStringLiteral("Step by Step")};
  QProgressBar progressBar;
  VerticalScrollBar armourBar{99};
  VerticalScrollBar shipsBar{32000};
  TypeList hull, speed, tactics;
  ControlTags tags;
  std::vector<const char*> log;
};

TEST_F(ControlTagsTest, KeepsTheWindowsOrderAndTags) {
  ASSERT_EQ(tags.controls().size(), 13u);
  // The control is held as a variant; std::get throws if another type is stored, so this checks
  // the type along with the address.
  EXPECT_EQ(std::get<QLineEdit*>(tags.controls()[0].control), &description);
  EXPECT_EQ(tags.controls()[0].Tag, QStringLiteral("TextNull"));
  EXPECT_EQ(std::get<TypeList*>(tags.controls()[1].control), &hull);
  EXPECT_EQ(std::get<TypeList*>(tags.controls()[12].control), &tactics);
  EXPECT_TRUE(tags.controls()[12].Tag.isEmpty());
}

TEST_F(ControlTagsTest, ResetLoopPutsEveryTaggedControlBackToItsStartingValue) {
  // The trailing word of a tag picks the value: TextOne turns "12" into "1", ValueOne turns 12
  // into 1, Combo1 moves speed from 2 to 1.
  resetAll();
  EXPECT_EQ(description.text(), QString());
  EXPECT_EQ(mass.text(), QStringLiteral("0"));
  EXPECT_EQ(ships.text(), QStringLiteral("1"));
  EXPECT_EQ(progress.text(), QString());
  EXPECT_TRUE(oneTurn->isChecked());
  EXPECT_FALSE(death->isChecked()) << "follows its partner, as it has no Tag";
  EXPECT_EQ(step.value(), 0);
  EXPECT_EQ(progressBar.value(), 0);
  EXPECT_EQ(armourBar.fieldValue(), 0);
  EXPECT_EQ(shipsBar.fieldValue(), 1);
  EXPECT_EQ(hull.selectedPosition(), 0);
  EXPECT_EQ(speed.selectedPosition(), 1);
  EXPECT_EQ(tactics.selectedPosition(), -1) << "no Tag: left alone";
}

TEST_F(ControlTagsTest, EachResetRunsItsControlsHandlerInTheWindowsOrder) {
  resetAll();
  // One entry per connected control: hull goes from 2 to 0, mass from 250 to 0, step from 1 to 0
  // and armourBar from 9 to 0. A reset that set a value in two steps would add a second entry.
  EXPECT_EQ(log, (std::vector<const char*>{"hull", "mass", "step", "armourBar"}));
}

TEST_F(ControlTagsTest, TagThatDoesNotFitTheControlLeavesItAlone) {
  struct Case {
    TaggableControl control;
    const char* tag;
  };
  // Tags are case-sensitive ("textzero" fails) and bound to the kind of control: a label does not
  // take TextNull, and ValueOne, which a scroll bar accepts, is refused by a progress bar.
  const Case cases[] = {
      {&mass, ""},          {&mass, "Combo"},        {&mass, "textzero"},
      {&progress, "TextNull"}, {&hull, "ValueZero"},   {&armourBar, "ValueTrue"},
      {&armourBar, "Bogus"},   {&progressBar, "ValueOne"}, {&step, "CaptionNull"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(resetToTag(TaggedControl{c.control, QString::fromLatin1(c.tag)})) << c.tag;
  }
  EXPECT_EQ(mass.text(), QStringLiteral("250"));
  EXPECT_EQ(progress.text(), QStringLiteral("Round 3"));
  EXPECT_EQ(hull.selectedPosition(), 2);
  EXPECT_EQ(armourBar.fieldValue(), 9);
  EXPECT_EQ(progressBar.value(), 40);
  EXPECT_EQ(step.value(), 1);
  // Stronger than the value checks above: the connected controls were not even changed and changed
  // back.
  EXPECT_TRUE(log.empty());
}

TEST_F(ControlTagsTest, ListTooShortForItsTagRefusesAndKeepsItsSelection) {
  TypeList single;
  single.addEntry(QStringLiteral("only"));
  // Combo1 asks for position 1, but a list with one entry has only position 0, so the selection
  // stays at -1.
  EXPECT_FALSE(resetToTag(TaggedControl{&single, QStringLiteral("Combo1")}));
  EXPECT_EQ(single.selectedPosition(), -1);
  EXPECT_TRUE(resetToTag(TaggedControl{&single, QStringLiteral("Combo")}));
  EXPECT_EQ(single.selectedPosition(), 0);
}

}  // namespace
}  // namespace dravolux
