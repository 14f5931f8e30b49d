#include "ui/controls/pointer_guard.h"

#include <QCursor>
#include <QGuiApplication>

namespace dravolux {

// Qt's override cursor is a stack; the pointer is one setting, so the hourglass is pushed at most
// once and is shown exactly while it is the top of the stack.
int mousePointer() {
  const QCursor* shown = QGuiApplication::overrideCursor();
  return shown != nullptr && shown->shape() == Qt::WaitCursor ? HourglassPointer : DefaultPointer;
}

void setMousePointer(int pointer) {
  const bool hourglass = pointer == HourglassPointer;
  if (hourglass == (mousePointer() == HourglassPointer)) return;
  if (hourglass) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

PointerGuard::PointerGuard() : previous_(mousePointer()) { setMousePointer(HourglassPointer); }

PointerGuard::~PointerGuard() { setMousePointer(previous_); }

ArrowPointerGuard::ArrowPointerGuard() : pushed_(mousePointer() == HourglassPointer) {
  if (pushed_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

ArrowPointerGuard::~ArrowPointerGuard() {
  if (pushed_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace dravolux
