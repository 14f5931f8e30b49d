#pragma once
// frmHull, the hull diagram window: one hull's picture at its own size, in a window the user cannot
// resize.

#include <QDialog>
#include <QPixmap>

class QLabel;
class QWidget;

namespace dravolux {

class frmHull : public QDialog {
  Q_OBJECT

 public:
  explicit frmHull(QWidget* parent = nullptr);

  QLabel* imgHull;
};

// Shows picture number of imlHull in a new frmHull, modal over parent; returns once the user has
// closed the window.
void showHullDiagram(QWidget* parent, int number);

}  // namespace dravolux
