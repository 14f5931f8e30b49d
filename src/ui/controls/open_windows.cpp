/*
 * Keeps windows in opening order; unloading and destruction both drop an entry through forget(),
 * which does nothing for one already gone.
 */
#include "ui/controls/open_windows.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace dravolux {

OpenWindows::OpenWindows(QObject* parent) : QObject(parent) {}

void OpenWindows::add(QWidget* window) {
  windows_.push_back(Entry{window, window});
  connect(window, &QObject::destroyed, this, &OpenWindows::forget);
}

int OpenWindows::count() const { return static_cast<int>(windows_.size()); }

QWidget* OpenWindows::at(int place) const {
  if (place < 0 || place >= count()) return nullptr;
  return windows_[static_cast<std::size_t>(place)].window;
}

void OpenWindows::unload(QWidget* window) {
  if (window == nullptr) return;
  // Forgotten before closing, so code that close() runs already sees the list without this window.
  forget(window);
  window->close();
}

void OpenWindows::unloadAll() {
  // Going backwards keeps lower places valid; if a close removes further windows, at() gives null
  // for a place past the end and unload() ignores it.
  for (int place = count() - 1; place >= 0; --place) unload(at(place));
}

void OpenWindows::endProgram() {
  ended_ = true;
  // Before the event loop runs quit() would be lost: ended() tells the start-up instead.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::quit();
}

void OpenWindows::forget(const QObject* identity) {
  std::erase_if(windows_, [identity](const Entry& entry) { return entry.identity == identity; });
}

}  // namespace dravolux
