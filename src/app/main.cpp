#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Orvanta! - Dravolux"));
  window.resize(642, 480);
  window.show();
  return application.exec();
}
