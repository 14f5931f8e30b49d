/*
 * Checks that a ShortcutFilter on the application lets a window's Ctrl shortcuts reach their menu
 * actions although the focused text box would take some of those keys for editing. Each test waits
 * for its window to be active, sends keys to the text box and reads how often the action was
 * triggered. Other keys and other windows must keep their normal editing.
 */
#include "ui/controls/shortcut_filter.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace dravolux {
namespace {

// A window with one menu action on a Ctrl shortcut and a text box that has the focus.
struct ShortcutWindow {
  explicit ShortcutWindow(const QKeySequence& shortcut) {
    // The window is the parent of both the box and the action and destroys them with itself.
    edit = new QLineEdit(&window);
    action = new QAction(&window);
    action->setShortcut(shortcut);
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, [this] { ++triggered; });
    window.show();
    window.activateWindow();
    edit->setFocus();
  }

  // Must hold before any key is sent, since Qt matches a window's shortcuts only while that window
  // is active.
  bool ready() { return QTest::qWaitForWindowActive(&window); }

  QWidget window;
  QLineEdit* edit = nullptr;
  QAction* action = nullptr;
  int triggered = 0;
};

class ShortcutFilterTest : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(ShortcutFilterTest, MenuShortcutReachesItsActionFromATextBox) {
  ShortcutWindow main(QKeySequence(Qt::CTRL | GetParam()));
  ASSERT_TRUE(main.ready());
  ShortcutFilter filter(&main.window);
  qApp->installEventFilter(&filter);
  main.edit->setText(QStringLiteral("12"));
  QTest::keyClick(main.edit, GetParam(), Qt::ControlModifier);
  // Taken off before the checks, so the application is back to normal for the next test.
  qApp->removeEventFilter(&filter);
  EXPECT_EQ(main.triggered, 1);
  EXPECT_EQ(main.edit->text(), QStringLiteral("12")) << "the box did not cut or paste";
}

INSTANTIATE_TEST_SUITE_P(TenShortcuts, ShortcutFilterTest,
                         ::testing::Values(Qt::Key_N, Qt::Key_O, Qt::Key_S, Qt::Key_V, Qt::Key_R,
                                           Qt::Key_P, Qt::Key_X, Qt::Key_C, Qt::Key_A, Qt::Key_B));

// The counterpart to the tests above: a line edit claims Ctrl+C as copy, so without the filter the
// action never runs.
TEST(ShortcutFilter, WithoutItTheTextBoxTakesCtrlC) {
  ShortcutWindow main(QKeySequence(QStringLiteral("Ctrl+C")));
  ASSERT_TRUE(main.ready());
  QTest::keyClick(main.edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(main.triggered, 0);
}

TEST(ShortcutFilter, OtherWindowsAndOtherKeysKeepTheirEditing) {
  ShortcutWindow main(QKeySequence(QStringLiteral("Ctrl+C")));
  ASSERT_TRUE(main.ready());
  ShortcutFilter filter(&main.window);
  qApp->installEventFilter(&filter);

  QTest::keyClicks(main.edit, QStringLiteral("7"));
  // Undo removes the typed 7 and leaves the box empty, which shows that a Ctrl key without an
  // action here gets past the filter.
  QTest::keyClick(main.edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(main.edit->text(), QString()) << "Ctrl+Z still undoes in the window's own box";

  // This window has the same Ctrl+C action, but the filter was made for the first window, so the
  // key must stay with the text box.
  ShortcutWindow dialog(QKeySequence(QStringLiteral("Ctrl+C")));
  ASSERT_TRUE(dialog.ready());
  QTest::keyClick(dialog.edit, Qt::Key_C, Qt::ControlModifier);
  qApp->removeEventFilter(&filter);
  EXPECT_EQ(dialog.triggered, 0) << "a box in another window keeps Ctrl+C as copy";
}

}  // namespace
}  // namespace dravolux
