#pragma once
// The program's open windows, shown or hidden, in the order they were opened. Qt keeps no such order,
// and the shut-down closes the most recently opened window first and the main window last.

#include <QObject>
#include <QWidget>

#include <vector>

namespace dravolux {

class OpenWindows : public QObject {
  Q_OBJECT

 public:
  explicit OpenWindows(QObject* parent = nullptr);

  // A window opens: it goes to the end of the list. It leaves the list when unloaded or destroyed.
  void add(QWidget* window);
  int count() const;
  // The window at 0-based place 0..count()-1, in the order opened.
  QWidget* at(int place) const;
  // Takes the window from the list and closes it.
  void unload(QWidget* window);
  // Unloads every window, the most recently opened first.
  void unloadAll();

  // Ends the program at once: leaves the event loop if it runs; before it runs, ended() tells the
  // start-up not to enter it.
  void endProgram();
  bool ended() const { return ended_; }

 private:
  // A window is known by its QObject address too, which destroyed() reports once the QWidget part
  // is gone.
  struct Entry {
    QObject* identity;
    QWidget* window;
  };

  void forget(const QObject* identity);

  std::vector<Entry> windows_;
  bool ended_ = false;
};

}  // namespace dravolux
