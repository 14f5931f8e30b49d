/*
 * Checks the About window and the hull picture window, both as they appear over an owner window
 * and in their fixed layout, and compares the hull pictures built into the program with the PNG
 * files in the source tree. The tests of shown windows hand a callback to onNextModal before they
 * call the show function; the callback inspects the window and closes it, and the checks after the
 * call look at what is left behind. OwnerWindow supplies the owner and a button whose clicks
 * reveal whether input is blocked. The layout tests construct frmAbout directly and do not show
 * it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <set>

#include "modal_driver.h"
#include "ui/about_window.h"
#include "ui/hull_image_list.h"
#include "ui/hull_window.h"

namespace dravolux {
namespace {

using testing::onNextModal;

// Numbers are padded to two digits: 3 gives "hull03.png", 17 gives "hull17.png".
QString committedPicture(int number) {
  return QDir(QStringLiteral(DRAVOLUX_SOURCE_DIR "/data/hulls"))
      .filePath(QStringLiteral("hull%1.png").arg(number, 2, 10, QLatin1Char('0')));
}

bool hasNoMinimiseOrMaximise(const QWidget* window) {
  const Qt::WindowFlags flags = window->windowFlags();
  return !flags.testFlag(Qt::WindowMinimizeButtonHint) &&
         !flags.testFlag(Qt::WindowMaximizeButtonHint) && flags.testFlag(Qt::WindowCloseButtonHint);
}

// Qt has no separate flag for a fixed size: equal minimum and maximum sizes are what stop the user
// from resizing.
bool hasFixedSize(const QWidget* window, QSize size) {
  return window->minimumSize() == size && window->maximumSize() == size;
}

// A main window stand-in whose button counts the clicks that reach it.
class OwnerWindow : public ::testing::Test {
 protected:
  OwnerWindow() : button(&owner) {
    owner.setGeometry(40, 40, 300, 200);
    button.setGeometry(10, 10, 100, 30);
    owner.show();
    // Clicks are sent to the native window, so it has to be on screen first. An EXPECT, because
    // the fatal assertions return from the function and cannot be used in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner));
  }

  // Clicks the owner's button as a user would, through the window system, where modal windows
  // block input.
  void clickOwnerButton() {
    // The button's geometry is in the owner's coordinates, which are also those of its native
    // window: 10, 10, 100 by 30 puts the click at 59, 24.
    QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, button.geometry().center());
  }

  // Must stay declared before the button. Members are destroyed in reverse order, so the button
  // leaves its parent first; otherwise the owner would delete a child that was not created with
  // new.
  QWidget owner;
  QPushButton button;
};

using AboutWindowTest = OwnerWindow;

TEST_F(AboutWindowTest, ShowsTitleAndVersionModalAndBlocksItsOwner) {
  QSignalSpy clicks(&button, &QPushButton::clicked);
  clickOwnerButton();
  // The baseline: unless a click is known to arrive now, an unchanged count under the modal window
  // would prove nothing.
  ASSERT_EQ(clicks.count(), 1) << "the owner takes clicks while no window covers it";

  // Shows that the callback ran; if no window appeared, the expectations inside it would be
  // skipped without a failure.
  bool seen = false;
  onNextModal([&](QWidget* modal) {
    seen = true;
    EXPECT_EQ(modal->objectName(), QStringLiteral("frmAbout"));
    EXPECT_EQ(modal->windowTitle(), QStringLiteral("About Orvanta! - Dravolux"));
    EXPECT_NE(modal->windowModality(), Qt::NonModal);
    auto* title = modal->findChild<QLabel*>(QStringLiteral("lblTitle"));
    auto* version = modal->findChild<QLabel*>(QStringLiteral("lblVersion"));
    // Null test and text share one EXPECT, so a missing label fails without leaving the callback
    // before it closes the window.
    EXPECT_TRUE(title != nullptr && title->text() == QStringLiteral("Orvanta! - Dravolux"));
    EXPECT_TRUE(version != nullptr && version->text() == QStringLiteral("Version: 1.0.0"));
    clickOwnerButton();
    EXPECT_EQ(clicks.count(), 1) << "a click on the owner went through the About window";
    modal->close();
  });
  showAboutWindow(&owner);

  EXPECT_TRUE(seen);
  EXPECT_TRUE(owner.findChildren<frmAbout*>().isEmpty())
      << "the window lives only while it is shown";
  clickOwnerButton();
  EXPECT_EQ(clicks.count(), 2) << "the owner takes clicks again once the window is closed";
}

TEST(AboutWindowLayoutTest, FixedWindowWithTheControlsInTheirPlaces) {
  const frmAbout about;
  EXPECT_TRUE(hasFixedSize(&about, QSize(353, 197)));
  EXPECT_TRUE(hasNoMinimiseOrMaximise(&about));

  struct Place {
    const QWidget* control;
    QRect pixels;
  };
  // Line1 is 360 pixels wide in a window of 353, so its right end is cut off. lblMaker covers rows
  // 48 to 64 and lblAuthor starts at 64, so they share one row.
  const Place places[] = {
      {about.lblTitle, QRect(8, 8, 225, 25)},      {about.lblVersion, QRect(240, 8, 105, 25)},
      {about.lblMaker, QRect(8, 48, 337, 17)},     {about.lblAuthor, QRect(8, 64, 337, 17)},
      {about.lblWarning, QRect(24, 104, 305, 81)}, {about.Line1, QRect(0, 40, 360, 1)},
      {about.Line2, QRect(0, 87, 352, 3)},
  };
  for (const Place& place : places) {
    EXPECT_EQ(place.control->geometry(), place.pixels) << place.control->objectName().toStdString();
  }

  // At 96 dpi a pixel is 15 twips: 3540 / 15 = 236 and 3315 / 15 = 221.
  EXPECT_EQ(about.pos(), QPoint(236, 221)) << "3540, 3315 twips";
  for (const QLabel* line : {about.lblTitle, about.lblVersion, about.lblMaker, about.lblAuthor}) {
    EXPECT_EQ(line->alignment(), Qt::AlignCenter) << line->objectName().toStdString();
  }

  EXPECT_EQ(about.lblTitle->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_TRUE(about.lblTitle->font().bold());
  // 12 * 96 / 72 = 16. The font has to be set in pixels, since pixelSize() returns -1 for one set
  // in points.
  EXPECT_EQ(about.lblTitle->font().pixelSize(), 16) << "12 points at 96 dpi";
  EXPECT_TRUE(about.lblVersion->font().bold());
  EXPECT_EQ(about.lblVersion->font().pixelSize(), 13) << "9.75 points at 96 dpi";
  EXPECT_EQ(about.lblVersion->frameShape(), QFrame::Box);
  EXPECT_EQ(about.lblWarning->frameShape(), QFrame::Box);
  EXPECT_TRUE(about.lblWarning->wordWrap());
  EXPECT_EQ(about.Line2->lineWidth(), 3);

  for (const QLabel* line : {about.lblMaker, about.lblAuthor, about.lblWarning}) {
    EXPECT_FALSE(line->text().trimmed().isEmpty()) << line->objectName().toStdString();
  }
}

TEST(AboutWindowLayoutTest, WarningHasTwoBlanksAfterEveryFullStopWithinIt) {
  const frmAbout about;
  const QString warning = about.lblWarning->text();
  ASSERT_TRUE(warning.contains(QLatin1Char('.')));
  // Finds a full stop followed by neither exactly two blanks and then text, nor the end: "A.  B"
  // passes, "A. B" and a stop inside a number do not. The assertion above is needed because a text
  // without full stops would pass unseen.
  EXPECT_FALSE(warning.contains(QRegularExpression(QStringLiteral("\\.(?!  \\S|$)"))))
      << warning.toStdString();
}

TEST(HullPicturesTest, SeventeenIndexed8PicturesOfTheirSizesDeliveredInsideTheProgram) {
  int tall = 0;
  std::set<QByteArray> distinct;
  for (int number = 1; number <= HullPictureCount; ++number) {
    SCOPED_TRACE(number);
    const QImage committed(committedPicture(number));
    ASSERT_FALSE(committed.isNull());
    EXPECT_EQ(committed.format(), QImage::Format_Indexed8);
    EXPECT_LE(committed.colorCount(), 256);
    EXPECT_TRUE(committed.width() == 337 || committed.width() == 338) << committed.width();
    EXPECT_TRUE(committed.height() == 410 || committed.height() == 411) << committed.height();
    if (committed.height() == 411) ++tall;
    // Collects the raw palette indices; a picture entered under two numbers would leave the set
    // smaller than HullPictureCount.
    distinct.insert(
        QByteArray(reinterpret_cast<const char*>(committed.constBits()), committed.sizeInBytes()));

    const QPixmap delivered = hullPicture(number);
    ASSERT_FALSE(delivered.isNull());
    // Both sides are brought to one format because a pixmap's own format depends on the platform,
    // and images in different formats do not compare equal.
    EXPECT_EQ(delivered.toImage().convertToFormat(QImage::Format_RGB32),
              committed.convertToFormat(QImage::Format_RGB32));
  }
  EXPECT_EQ(tall, 1);
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(HullPictureCount));
  // Numbers just outside 1 to HullPictureCount give a null pixmap.
  EXPECT_TRUE(hullPicture(0).isNull());
  EXPECT_TRUE(hullPicture(HullPictureCount + 1).isNull());
}

using HullWindowTest = OwnerWindow;

TEST_F(HullWindowTest, ShowsTheGivenPictureModalInAFixedWindow) {
  for (const int number : {3, 17}) {
    SCOPED_TRACE(number);
    bool seen = false;
    onNextModal([&](QWidget* modal) {
      seen = true;
      EXPECT_EQ(modal->windowTitle(), QStringLiteral("Hull Diagram"));
      EXPECT_NE(modal->windowModality(), Qt::NonModal);
      EXPECT_TRUE(hasFixedSize(modal, QSize(343, 416)));
      EXPECT_TRUE(hasNoMinimiseOrMaximise(modal));
      auto* picture = modal->findChild<QLabel*>(QStringLiteral("imgHull"));
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(modal->pos(), QPoint(238, 106)) << "3570, 1590 twips";
      // Larger than the largest picture, 338 by 411, so none is cropped by the label's size.
      EXPECT_EQ(picture->geometry(), QRect(0, 0, 342, 414));
      // At its own size, from the top left.
      EXPECT_FALSE(picture->hasScaledContents());
      EXPECT_EQ(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
      EXPECT_EQ(picture->frameShape(), QFrame::Box);
      EXPECT_EQ(picture->pixmap().toImage(), hullPicture(number).toImage());
      // Compares with a neighbour as well, 4 for 3 and 16 for 17, so that a window showing one
      // picture for all numbers would fail.
      EXPECT_NE(picture->pixmap().toImage(), hullPicture(number == 3 ? 4 : 16).toImage());
      modal->close();
    });
    showHullDiagram(&owner, number);
    EXPECT_TRUE(seen);
  }
  EXPECT_TRUE(owner.findChildren<frmHull*>().isEmpty());
}

}  // namespace
}  // namespace dravolux
