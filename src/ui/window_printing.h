#pragma once
// Print and Print Setup of the main window. One printer serves the whole run: the printer and page
// settings chosen in either dialog are the ones the next printing uses.

#include <QImage>
#include <QList>
#include <QPrinter>

#include <cstdint>
#include <functional>

class QWidget;

namespace dravolux {

class DialogService;
class MessageService;

inline constexpr std::int32_t PrintFlags = 1048588;
inline constexpr std::int32_t PrintSetupFlags = 64;

// Puts side 0 (Side "A") or 1 (Side "B") in front: selects its tab and brings its panel forward.
using BringSideToFront = std::function<void(int side)>;

// The pictures that printing puts on paper: clientArea as it looks with Side "A" in front, then
// with Side "B" in front. Leaves Side "A" in front.
QList<QImage> windowPages(QWidget& clientArea, const BringSideToFront& bringSideToFront);

class WindowPrinting {
 public:
  WindowPrinting(DialogService& dialogs, MessageService& messages);

  QPrinter& printer() { return printer_; }

  // The printer set-up dialog on the shared printer; prints nothing.
  void printSetup();

  // The print dialog; once the user accepts it, the window's two pages under the hourglass, Side
  // "A" in front afterwards. A printer that cannot print is told in a message box.
  void print(QWidget& clientArea, const BringSideToFront& bringSideToFront);

 private:
  void reportFailure();

  DialogService& dialogs_;
  MessageService& messages_;
  QPrinter printer_;
};

}  // namespace dravolux
