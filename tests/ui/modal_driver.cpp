/*
 * Waits with a 10 ms timer for a visible modal widget other than `except`, then runs act on it
 * once, from inside that modal's event loop.
 */
#include "modal_driver.h"

#include <QApplication>
#include <QTimer>

namespace dravolux::testing {

void onNextModal(std::function<void(QWidget*)> act, QWidget* except) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act), except] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == except || !modal->isVisible()) return;
    // Stopped before act runs, since act may open another modal whose event loop would fire this
    // timer again.
    poll->stop();
    poll->deleteLater();
    act(modal);
  });
  poll->start();
}

}  // namespace dravolux::testing
