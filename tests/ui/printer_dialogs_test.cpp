/*
 * Opens the real print and print setup dialogs through QtDialogService and checks their title,
 * options and OK button, and the print count that comes back. A driver copies what it finds into a
 * Seen while the dialog is open, then accepts or rejects it; the tests compare the copy
 * afterwards.
 */
#include "ui/printer_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractPrintDialog>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "modal_driver.h"

namespace dravolux {
namespace {

using testing::onNextModal;

// The three option defaults are the opposite of what the print test expects, so values that were
// never read from a dialog cannot pass there.
struct Seen {
  bool shown = false;
  QString title;
  bool printToFile = false;
  bool selection = true;
  bool pageRange = true;
  QString okText;
};

// Shows the real dialog for the request and lets the user accept or cancel it.
Seen showAndClose(const PrinterRequest& request, QPrinter& printer, bool accept,
                  std::int16_t& printCount) {
  Seen seen;
  // Capturing by reference works because showPrinter blocks below: the locals are still alive when
  // the driver runs.
  onNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    seen.shown = true;
    seen.title = dialog->windowTitle();
    seen.printToFile = dialog->testOption(QAbstractPrintDialog::PrintToFile);
    seen.selection = dialog->testOption(QAbstractPrintDialog::PrintSelection);
    seen.pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
    // Without a button box or an OK button okText stays empty, and the comparison with "OK" fails.
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
      if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) seen.okText = ok->text();
    }
    if (accept) {
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
  QtDialogService dialogs;
  printCount = dialogs.showPrinter(request, printer);
  return seen;
}

TEST(QtPrinterDialogTest, PrintDialogOffersNoSelectionOrPageRangeButKeepsPrintingToAFile) {
  QPrinter printer;
  // Starts at -1 so that the 0 expected below can only come from the call.
  std::int16_t printCount = -1;
  const Seen seen = showAndClose(printerRequest(QStringLiteral("Print"), 1048588), printer,
                                 false, printCount);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, QStringLiteral("Print"));
  EXPECT_TRUE(seen.printToFile);
  EXPECT_FALSE(seen.selection);
  EXPECT_FALSE(seen.pageRange);
  EXPECT_EQ(printCount, 0) << "a cancelled dialog gives no print count";
}

TEST(QtPrinterDialogTest, SetupDialogIsTitledAndAcceptedWithOk) {
  QTemporaryDir folder;
  QPrinter printer;
  // Printing to a PDF file in a temporary folder means that accepting the dialog does not depend
  // on an installed printer.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath(QStringLiteral("setup.pdf")));
  std::int16_t printCount = -1;
  const Seen seen = showAndClose(printerRequest(QStringLiteral("Print Setup"), 64), printer, true,
                                 printCount);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, QStringLiteral("Print Setup"));
  EXPECT_EQ(seen.okText, QStringLiteral("OK"));
  EXPECT_FALSE(seen.selection);
  EXPECT_FALSE(seen.pageRange);
  EXPECT_EQ(printCount, 1);
}

}  // namespace
}  // namespace dravolux
