/*
 * Prints the main window as one picture per side. The caller supplies the client area and a
 * callback that switches sides, so the code here needs no knowledge of the tabs or panels; the
 * images go to the shared printer, and a failure is told in a message box.
 */
#include "ui/window_printing.h"

#include <QWidget>

#include "files/printing.h"
#include "ui/controls/pointer_guard.h"
#include "ui/printer_dialogs.h"
#include "ui/services/dialog_service.h"
#include "ui/services/message_box.h"

namespace dravolux {
namespace {

constexpr std::int16_t CriticalOk = 16;

}  // namespace

QList<QImage> windowPages(QWidget& clientArea, const BringSideToFront& bringSideToFront) {
  QList<QImage> pages;
  for (const int side : {0, 1}) {
    bringSideToFront(side);
    // grab() paints the widget as it stands, so the side must be in front before this call.
    pages.append(clientArea.grab().toImage());
  }
  bringSideToFront(0);
  return pages;
}

WindowPrinting::WindowPrinting(DialogService& dialogs, MessageService& messages)
    : dialogs_(dialogs), messages_(messages) {}

void WindowPrinting::printSetup() {
  dialogs_.showPrinter(printerRequest(QStringLiteral("Print Setup"), PrintSetupFlags), printer_);
}

void WindowPrinting::print(QWidget& clientArea, const BringSideToFront& bringSideToFront) {
  const std::int16_t printCount =
      dialogs_.showPrinter(printerRequest(QStringLiteral("Print"), PrintFlags), printer_);
  // A count of zero or less ends here without a message, before any side is switched.
  if (printCount <= 0) return;
  bool printed = false;
  {
    // The inner block ends the guard's life before reportFailure, so the hourglass is gone when
    // the message box opens.
    const PointerGuard hourglass;
    printed = printImages(printer_, windowPages(clientArea, bringSideToFront));
  }
  if (!printed) reportFailure();
}

void WindowPrinting::reportFailure() {
  QString where;
  // Any format but PDF means a printer, given by name; PDF without a file name means neither a
  // printer nor a file is set.
  if (printer_.outputFormat() != QPrinter::PdfFormat) {
    where = QStringLiteral("on the printer \"%1\"").arg(printer_.printerName());
  } else if (!printer_.outputFileName().isEmpty()) {
    where = QStringLiteral("to the file \"%1\"").arg(printer_.outputFileName());
  } else {
    where = QStringLiteral("without a printer");
  }
  messages_.MsgPrompt = QStringLiteral(
                            "The battle could not be printed %1.\r\n"
                            "Choose a printer or a file in the print dialog and try again.")
                            .arg(where);
  messages_.MsgButtons = CriticalOk;
  messages_.MsgTitle = QStringLiteral("Print");
  messages_.show();
}

}  // namespace dravolux
