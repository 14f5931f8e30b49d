#pragma once
// Drives a modal box or dialog from inside its own event loop: exec() does not return until the
// box is closed, so the test hands over what to do with it before the box is shown.

#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace dravolux::testing {

// Runs act on the next modal widget that shows (one other than `except`, so a box opened from a
// dialog can be driven while the dialog stays open). act must close it, or the exec() never returns.
void onNextModal(std::function<void(QWidget*)> act, QWidget* except = nullptr);

// The same for a dialog of a known type (QMessageBox, QFileDialog...). A modal of another type is a
// test failure; whatever act leaves open, after a failed assertion say, is rejected so the test
// cannot hang.
template <class Dialog>
void onNext(std::function<void(Dialog&)> act, QWidget* except = nullptr) {
  onNextModal(
      [act = std::move(act)](QWidget* modal) {
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog == nullptr) {
          ADD_FAILURE() << "the modal window is a " << modal->metaObject()->className();
          modal->close();
          return;
        }
        act(*dialog);
        if (dialog->isVisible()) dialog->reject();
      },
      except);
}

}  // namespace dravolux::testing
