#pragma once
// An application event filter that keeps the window's ten menu shortcuts (Ctrl+N, O, S, V, R, P, X,
// C, A and B) for the menu even while a text box has the focus: QLineEdit would otherwise take Ctrl+C,
// Ctrl+V, Ctrl+X and Ctrl+A as copy, paste, cut and select all. Only widgets of the given window are
// affected, so dialogs keep their own editing keys.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace dravolux {

class ShortcutFilter : public QObject {
  Q_OBJECT

 public:
  // Install with qApp->installEventFilter(filter).
  explicit ShortcutFilter(QWidget* window, QObject* parent = nullptr);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
};

}  // namespace dravolux
