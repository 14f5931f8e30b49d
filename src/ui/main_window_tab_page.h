#pragma once
// The page area of the main window's tab strip: a tab widget's frame drawn under a bare QTabBar, so
// the side panels can lie on it while the window, not the strip, decides which panel is in front.

#include <QWidget>

class QTabBar;

namespace dravolux {

class TabPageFrame : public QWidget {
  Q_OBJECT

 public:
  TabPageFrame(QTabBar* tabs, QWidget* parent);

  // How far the frame reaches up under the tabs, as the style joins a tab widget's tabs and page.
  int overlap() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTabBar* tabs_;
};

}  // namespace dravolux
