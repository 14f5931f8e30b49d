#pragma once
// A started window on a small data file whose values make each side's derived values easy to work
// out by hand, with the ways a person changes a side: typing into a box, clicking a bar's arrows.
//
// The data file: hulls of armour 20 and 21; armour "Plate Fifty" (50, shields 10) and "Plate Five"
// (5); shields "Screen Twenty-Five" (25), "Screen Twelve Hundred" (1200), "Screen Three" (3) and
// "Screen Armoured" (8, armour 5); computers of 30 % and 50 %; jammers of 10, 20 (the default), 25
// and 50 %; capacitors of 10 % and 7 %; deflectors of 10 %; two beams.

#include "ui/controls/vertical_scroll_bar.h"
#include "window_test_support.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSlider>

#include <vector>

namespace dravolux::testing {

inline QString sideEntryDataPath() {
  return QStringLiteral(DRAVOLUX_SOURCE_DIR "/tests/ui/data/derived_values_test.dat");
}

// Where the caret goes before typing: to the end, to the start, or over the whole text.
enum class Caret { End, Start, All };

class SideEntryWindow : public StartedWindow {
 protected:
  SideEntryWindow() : StartedWindow(sideEntryDataPath()) {}

  // The side's panel to the front, as Ctrl+A or Ctrl+B does, so its boxes can take the focus.
  void showSide(int side) {
    (side == 0 ? window->mnuSideA_Item : window->mnuSideB_Item)->trigger();
    ASSERT_TRUE(window->picSide[side]->isVisible());
  }

  // Types keys into the box as a person does; "\b" is the backspace key.
  void typeInto(QLineEdit* box, Caret caret, const QString& keys) {
    focusOn(box);
    switch (caret) {
      case Caret::End:
        press(Qt::Key_End);
        break;
      case Caret::Start:
        press(Qt::Key_Home);
        break;
      case Caret::All:
        press(Qt::Key_Home);
        press(Qt::Key_End, Qt::ShiftModifier);
        break;
    }
    QTest::keyClicks(box, keys);
  }

  // One click on an arrow of the bar: SC_ScrollBarSubLine is the up arrow, which raises the value.
  void clickArrow(VerticalScrollBar* bar, QStyle::SubControl arrow) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QRect where =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar);
    ASSERT_FALSE(where.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, where.center());
  }

  // The message boxes shown since start-up.
  std::vector<ScriptedDialogService::Record> messages() const {
    std::vector<ScriptedDialogService::Record> shown;
    for (const auto& record : dialogs.records()) {
      if (record.kind == ScriptedDialogService::Kind::Message) shown.push_back(record);
    }
    return shown;
  }
};

}  // namespace dravolux::testing
