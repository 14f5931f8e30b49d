// The window's look with the pinned font and style, on the program's own data file: every caption,
// frame title, tab caption, list entry and largest accepted number fits the control it stands in.

#include "battle/battle_state.h"
#include "battle/round_report.h"
#include "catalogue/caption_format.h"
#include "ui/controls/type_list.h"
#include "ui/controls/vertical_scroll_bar.h"
#include "ui/pictures.h"
#include "ui/run_battle.h"
#include "window_test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace dravolux {
namespace {

// Starts the window on the program's data file and checks by measurement that text fits. A test
// collects the controls of one kind with all<>(), asks the font how wide a text runs, and compares
// that with the rectangle the control or its style leaves for drawing. The option objects are
// filled by hand because Qt keeps initStyleOption protected in these classes. Where a test counts
// what it visited, the count keeps an empty search from passing. The picture test at the end needs
// no window and looks at pixels instead.
class MainWindowLook : public testing::StartedWindow {
 protected:
  // StartedWindow's default data holds made-up entries such as "Test Hull One"; widths measured on
  // those would say nothing about the program's real names.
  MainWindowLook() : StartedWindow(testing::programDataPath()) {}

  template <class Control>
  QList<Control*> all() const {
    // The search is recursive, so it also finds controls inside panels and frames and those on the
    // hidden side. Subclasses of Control match too.
    return window->centralWidget()->findChildren<Control*>();
  }
};

std::string nameOf(const QWidget* control) { return control->objectName().toStdString(); }

// A tab draws the mnemonic as an underline, so the '&' takes no width: Side "&A" Definition is
// measured as Side "A" Definition.
QString withoutMnemonic(QString caption) { return caption.remove(QLatin1Char('&')); }

TEST_F(MainWindowLook, EveryLabelCaptionFits) {
  int captions = 0;
  for (const QLabel* label : all<QLabel>()) {
    // Labels that start empty, such as the progress and result labels, have nothing to measure
    // here; the next test gives them their captions.
    if (label->text().isEmpty()) continue;
    ++captions;
    const QFontMetrics metrics = label->fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
        << nameOf(label) << " \"" << label->text().toStdString() << "\"";
    EXPECT_LE(metrics.height(), label->contentsRect().height()) << nameOf(label);
  }
  EXPECT_GT(captions, 50);
}

// The captions that only a battle or a side definition writes, at their widest: the last round of
// the longest battle, the most ships with the largest damage shown, the lowest armour.
TEST_F(MainWindowLook, WidestCaptionsOfABattleAndOfTheValueLabelsFit) {
  // The bar's limit is the highest ship count a user can set, so the caption widths follow it if
  // it is changed.
  const int mostShips = window->vsbNumShips[1]->limit();
  struct CaptionCase {
    const QLabel* label;
    std::string caption;
  };
  // The captions come from the formatting functions and are measured in the label's font without
  // being set on it. Both ends are tried for the results, mostShips and 0, since the wording may
  // differ. The int32 minimum is the longest value: ten digits and a minus sign.
  const std::vector<CaptionCase> cases = {
      {window->lblProgress, progressCaption(ToTheDeathRounds)},
      {window->lblProgress, InitializingCaption},
      {window->lblResults[1], resultCaption(1, mostShips, mostShips, 100)},
      {window->lblResults[1], resultCaption(1, 0, 0, 100)},
      {window->lblArmourValue[1],
       thousandsFormat(std::numeric_limits<std::int32_t>::min(), ",")},
      {window->lblShieldsValue[1],
       shieldsCaption(std::numeric_limits<std::int32_t>::max(), ",")},
  };
  for (const CaptionCase& c : cases) {
    const QString caption = QString::fromStdString(c.caption);
    EXPECT_LE(c.label->fontMetrics().horizontalAdvance(caption), c.label->contentsRect().width())
        << nameOf(c.label) << " \"" << c.caption << "\"";
  }
}

TEST_F(MainWindowLook, EveryCheckBoxAndOptionButtonCaptionFits) {
  int buttons = 0;
  for (const QAbstractButton* button : all<QAbstractButton>()) {
    // QAbstractButton also covers push buttons and tool buttons, which lay out their captions
    // differently and must not enter the count.
    if (qobject_cast<const QCheckBox*>(button) == nullptr &&
        qobject_cast<const QRadioButton*>(button) == nullptr) {
      continue;
    }
    ++buttons;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool isCheckBox = qobject_cast<const QCheckBox*>(button) != nullptr;
    // Where the style draws the caption: right of the indicator, to the control's right end.
    const QRect caption = button->style()->subElementRect(
        isCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), caption.width())
        << nameOf(button) << " \"" << button->text().toStdString() << "\"";
    // right() is the last pixel inside a rectangle, left + width - 1, so equal values still mean
    // that the caption area ends within the button.
    EXPECT_LE(caption.right(), button->rect().right()) << nameOf(button);
    EXPECT_LE(button->fontMetrics().height(), button->height()) << nameOf(button);
  }
  // Eight in all: optOneTurn, optDeath, chkStep and chkDampener once, chkWarMonger and
  // chkShieldsRegen for each side. A new check box or option button must be added to this sum.
  EXPECT_EQ(buttons, 4 + 2 * 2);
}

TEST_F(MainWindowLook, HullPictureButtonCaptionFits) {
  for (const QPushButton* button : all<QPushButton>()) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The contents rectangle leaves out the bevel, so it is narrower than the button itself.
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), contents.width())
        << nameOf(button);
  }
}

TEST_F(MainWindowLook, EveryFrameTitleFitsItsFrame) {
  int frames = 0;
  for (const QGroupBox* frame : all<QGroupBox>()) {
    ++frames;
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.lineWidth = 1;
    // The style works out the title's place from these parts; no check box is asked for, as it
    // would push the title aside.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, frame);
    EXPECT_TRUE(frame->rect().contains(title)) << nameOf(frame);
    EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()), title.width())
        << nameOf(frame);
  }
  // Four shared frames and nine for each of the two sides, 22 together.
  EXPECT_EQ(frames, 4 + 2 * 9);
}

TEST_F(MainWindowLook, TabsFitTheStripAndStayAboveThePanels) {
  const QTabBar* tabs = window->tbsMain;
  ASSERT_EQ(tabs->count(), 2);
  // The last pixel of a strip 200 wide is 199, so strictly less than the width keeps the second
  // tab whole.
  EXPECT_LT(tabs->tabRect(1).right(), tabs->width());
  for (int tab = 0; tab < tabs->count(); ++tab) {
    EXPECT_LE(tabs->fontMetrics().horizontalAdvance(withoutMnemonic(tabs->tabText(tab))),
              tabs->tabRect(tab).width());
    EXPECT_FALSE(tabs->tabToolTip(tab).isEmpty());
  }
  // Both values are in parent coordinates, so the comparison holds as long as the strip and the
  // panel share a parent.
  EXPECT_LT(tabs->geometry().bottom(), window->picSide[0]->y());
}

TEST_F(MainWindowLook, EveryListEntryOfTheDataFileFits) {
  std::set<QString> seen;
  for (const TypeList* list : all<TypeList>()) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    // The edit field is what the arrow button and the frame leave over, so neither has to be
    // subtracted again.
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    EXPECT_LE(list->fontMetrics().height(), field.height()) << nameOf(list);
    for (int entry = 0; entry < list->entryCount(); ++entry) {
      // Both sides offer the same kinds of list; the set counts a repeated name once, so the total
      // below stands for distinct entries.
      seen.insert(list->itemText(entry));
      // The style draws the entry one pixel in from each side of the field.
      EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(entry)) + 2, field.width())
          << nameOf(list) << " \"" << list->itemText(entry).toStdString() << "\"";
    }
  }
  EXPECT_GT(seen.size(), 90u) << "the program's data file was read";
}

TEST_F(MainWindowLook, LargestAcceptedNumbersShowWholeBesideTheirScrollBars) {
  for (const QLineEdit* box : all<QLineEdit>()) {
    const QString name = box->objectName();
    if (name.startsWith(QLatin1String("txtShipDesc"))) continue;
    // Object names carry an index, as in "txtWeaponsQty(9)", hence the match by prefix. Mass and
    // ship count go up to 32000, the quantities up to 99.
    const bool large =
        name.startsWith(QLatin1String("txtMass")) || name.startsWith(QLatin1String("txtNumShips"));
    const QString largest = large ? QStringLiteral("32000") : QStringLiteral("99");
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    QRect text = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    // The text margins are taken off as well: with 40 pixels left after them, the number may be 36
    // wide.
    text = text.marginsRemoved(box->textMargins());
    // QLineEdit keeps two pixels clear on each side of its text.
    EXPECT_LE(box->fontMetrics().horizontalAdvance(largest), text.width() - 4)
        << name.toStdString();
    EXPECT_GT(box->textMargins().right(), 0) << name.toStdString() << " keeps clear of its bar";
  }
}

TEST_F(MainWindowLook, ShipPictureShowsWholeInItsBorder) {
  const QPixmap picture = window->imgShip->pixmap();
  EXPECT_EQ(picture.size(), QSize(98, 50));
  EXPECT_GE(window->imgShip->contentsRect().width(), 98);
  EXPECT_GE(window->imgShip->contentsRect().height(), 50);
}

TEST(Pictures, ToolbarPicturesAreDrawnAndTellApart) {
  std::set<std::size_t> drawings;
  for (int number = 1; number <= ToolbarPictureCount; ++number) {
    const QImage picture = toolbarPicture(number).toImage();
    ASSERT_EQ(picture.size(), QSize(16, 16)) << number;
    int painted = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) painted += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
    }
    EXPECT_GT(painted, 40) << "picture " << number << " shows something";
    // Equal drawings hash alike and leave the set smaller than the picture count. A chance
    // collision could only fail the test, not let twins pass.
    drawings.insert(
        qHashBits(picture.constBits(), static_cast<std::size_t>(picture.sizeInBytes())));
  }
  EXPECT_EQ(drawings.size(), static_cast<std::size_t>(ToolbarPictureCount));
  // Picture numbers run from 1 to ToolbarPictureCount; the neighbours on both ends give a null
  // pixmap.
  EXPECT_TRUE(toolbarPicture(0).isNull());
  EXPECT_TRUE(toolbarPicture(ToolbarPictureCount + 1).isNull());
  EXPECT_FALSE(windowIcon().isNull());
}

}  // namespace
}  // namespace dravolux
