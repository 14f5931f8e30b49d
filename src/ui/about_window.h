#pragma once
// frmAbout: the program's title and version, who made it and a warning, in a fixed window that has
// no button of its own; the user closes it with the window's close button.

#include <QDialog>

class QFrame;
class QLabel;
class QWidget;

namespace dravolux {

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* parent = nullptr);

  QLabel* lblTitle;
  QLabel* lblVersion;
  QFrame* Line1;
  QLabel* lblMaker;
  QLabel* lblAuthor;
  QFrame* Line2;
  QLabel* lblWarning;
};

// Shows a new frmAbout modal over parent; returns once the user has closed it.
void showAboutWindow(QWidget* parent);

}  // namespace dravolux
