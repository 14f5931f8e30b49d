// The printer dialogs of QtDialogService and ScriptedDialogService, beside the flags they follow.

#include "ui/printer_dialogs.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace dravolux {

PrinterRequest printerRequest(const QString& title, std::int32_t flags) {
  PrinterRequest request;
  request.kind =
      (flags & PrinterFlagSetup) != 0 ? PrinterDialogKind::Setup : PrinterDialogKind::Print;
  request.title = title;
  request.noSelection = (flags & PrinterFlagNoSelection) != 0;
  request.noPageRange = (flags & PrinterFlagNoPageRange) != 0;
  return request;
}

// Qt's print dialog for both: on this platform it is where the printer and its settings are
// chosen. Set-up shows it with OK in place of Print.
std::int16_t QtDialogService::showPrinter(const PrinterRequest& request, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent_);
  dialog.setWindowTitle(request.title);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  // Set-up prints nothing, so it offers no choice of what to print.
  const bool printing = request.kind == PrinterDialogKind::Print;
  dialog.setOption(QAbstractPrintDialog::PrintSelection, printing && !request.noSelection);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, printing && !request.noPageRange);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (!printing) {
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
      if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
        ok->setText(QStringLiteral("OK"));
      }
    }
  }
  return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

void ScriptedDialogService::answerPrinters(std::initializer_list<bool> accepted) {
  printerAnswers_.insert(printerAnswers_.end(), accepted);
}

std::int16_t ScriptedDialogService::showPrinter(const PrinterRequest& request,
                                                QPrinter& /*printer*/) {
  records_.push_back(Record{Kind::Printer, 0, request.title, QString(), {}, request});
  if (printerAnswers_.empty()) return 0;
  const bool accepted = printerAnswers_.front();
  printerAnswers_.pop_front();
  return accepted ? 1 : 0;
}

}  // namespace dravolux
