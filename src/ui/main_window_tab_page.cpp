/*
 * Has the current style paint a tab widget's frame, telling it where the separate tab strip and
 * its selected tab lie so that the two join up.
 */
#include "ui/main_window_tab_page.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace dravolux {

TabPageFrame::TabPageFrame(QTabBar* tabs, QWidget* parent) : QWidget(parent), tabs_(tabs) {
  // The frame opens under the selected tab, which moves.
  connect(tabs_, &QTabBar::currentChanged, this, qOverload<>(&QWidget::update));
}

int TabPageFrame::overlap() const {
  return style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
}

void TabPageFrame::paintEvent(QPaintEvent*) {
  QStyleOptionTabWidgetFrame option;
  option.initFrom(this);
  option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  option.shape = QTabBar::RoundedNorth;
  option.tabBarSize = tabs_->sizeHint();
  // Subtracting pos() gives frame coordinates: a strip at top 20 above a frame at 45 lies at -25.
  option.tabBarRect = tabs_->geometry().translated(-pos());
  // With no tab selected the rectangle stays empty.
  if (tabs_->currentIndex() >= 0) {
    option.selectedTabRect = tabs_->tabRect(tabs_->currentIndex()).translated(tabs_->pos() - pos());
  }
  QStylePainter painter(this);
  painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

}  // namespace dravolux
