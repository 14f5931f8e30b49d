/*
 * Consumes the ShortcutOverride event that Qt sends to the focused widget ahead of a key press,
 * for the listed Ctrl keys in one window; other events pass through.
 */
#include "ui/controls/shortcut_filter.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace dravolux {
namespace {

constexpr std::array<Qt::Key, 10> MenuShortcutKeys = {Qt::Key_N, Qt::Key_O, Qt::Key_S, Qt::Key_V,
                                                      Qt::Key_R, Qt::Key_P, Qt::Key_X, Qt::Key_C,
                                                      Qt::Key_A, Qt::Key_B};

bool isMenuShortcut(const QKeyEvent& key) {
  // The modifiers must match exactly: Ctrl+Shift+C is not a menu shortcut and stays with the
  // widget.
  if (key.modifiers() != Qt::ControlModifier) return false;
  return std::find(MenuShortcutKeys.begin(), MenuShortcutKeys.end(), key.key()) !=
         MenuShortcutKeys.end();
}

}  // namespace

ShortcutFilter::ShortcutFilter(QWidget* window, QObject* parent) : QObject(parent), window_(window) {}

bool ShortcutFilter::eventFilter(QObject* watched, QEvent* event) {
  // window_ is a QPointer, so it turns null once the window is destroyed and the filter then lets
  // everything pass.
  if (event->type() != QEvent::ShortcutOverride || window_ == nullptr) return false;
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != window_) return false;
  // Swallowed before the widget can accept it, the override stays unclaimed and the menu's
  // shortcut fires.
  return isMenuShortcut(*static_cast<QKeyEvent*>(event));
}

}  // namespace dravolux
