#include "ui/window_printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "files/printing.h"
#include "print_test_support.h"
#include "ui/controls/pointer_guard.h"
#include "ui/printer_dialogs.h"
#include "ui/services/dialog_service.h"
#include "ui/services/message_box.h"

namespace dravolux {
namespace {

using testing::pdfPageCount;
using testing::recordsOf;

// Turns the printer to a PDF file, so no real printer is needed and the result can be counted or
// found missing.
void printToFile(QPrinter& printer, const QString& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
}

// Scripted dialogs whose next accepted printer dialog also makes the user's choices.
class ChoosingDialogs : public ScriptedDialogService {
 public:
  // Empty means that the dialog only accepts or cancels and leaves the printer as it is.
  std::function<void(QPrinter&)> choose;

  std::int16_t showPrinter(const PrinterRequest& request, QPrinter& printer) override {
    const std::int16_t printCount = ScriptedDialogService::showPrinter(request, printer);
    // A count above 0 means accepted. The function is taken out before it runs, so it serves one
    // dialog and a later one keeps the printer as chosen.
    if (printCount > 0 && choose) std::exchange(choose, {})(printer);
    return printCount;
  }
};

// A window with two side panels on one place, each a different colour, and a record of every
// time a side is brought to the front.
class PrintingTest : public ::testing::Test {
 protected:
  PrintingTest() {
    // A fixed size makes pictures taken at different moments comparable pixel by pixel.
    window.setFixedSize(320, 200);
    auto* heading = new QLabel(QStringLiteral("Battle options"), &window);
    heading->setGeometry(0, 0, 320, 40);
    for (int side = 0; side < 2; ++side) {
      auto* panel =
          new QLabel(side == 0 ? QStringLiteral("Side A") : QStringLiteral("Side B"), &window);
      panel->setGeometry(0, 40, 320, 160);
      panel->setAutoFillBackground(true);
      QPalette colours = panel->palette();
      // The colours make the two sides' pictures differ clearly, apart from the short text.
      colours.setColor(QPalette::Window, side == 0 ? Qt::yellow : Qt::cyan);
      panel->setPalette(colours);
      panels[side] = panel;
    }
    // Starts with Side B in front, so that a print has to change the side and a cancelled one
    // visibly does not.
    showSide(1);
  }

  // Leaves no record; only the callback below records, so setting up a test does not count as
  // printing.
  void showSide(int side) {
    panels[side]->show();
    panels[side]->raise();
    panels[1 - side]->hide();
  }

  // The callback uses the fixture's members and must not be kept beyond the test.
  BringSideToFront bringSideToFront() {
    return [this](int side) {
      showSide(side);
      sidesShown.push_back(side);
      pointersWhileShown.push_back(mousePointer());
    };
  }

  // The window is never shown, so isVisible would be false for both panels; isHidden still tells
  // them apart.
  int sideInFront() const { return panels[0]->isHidden() ? 1 : 0; }

  // Leaves the given side in front. The grab also works for a window that is not on screen.
  QImage pictureWith(int side) {
    showSide(side);
    return window.grab().toImage();
  }

  QString pdfPath(const char* name) const { return folder.filePath(QLatin1String(name)); }

  QWidget window;
  std::array<QLabel*, 2> panels{};
  std::vector<int> sidesShown;
  std::vector<int> pointersWhileShown;  // the mouse pointer each time a side came to the front
  QTemporaryDir folder;

  std::vector<ScriptedDialogService::Record> printerDialogs() const {
    return recordsOf(dialogs, ScriptedDialogService::Kind::Printer);
  }
  std::vector<ScriptedDialogService::Record> messageBoxes() const {
    return recordsOf(dialogs, ScriptedDialogService::Kind::Message);
  }

  // Declared before the two members built from it, since members are constructed in this order and
  // destroyed in reverse.
  ChoosingDialogs dialogs;
  MessageService messages{dialogs};
  WindowPrinting printing{dialogs, messages};
};

TEST_F(PrintingTest, AcceptedPrintDialogPrintsTwoPagesSideAFirstUnderTheHourglass) {
  const QString path = pdfPath("battle.pdf");
  printToFile(printing.printer(), path);
  dialogs.answerPrinters({true});

  printing.print(window, bringSideToFront());

  EXPECT_EQ(pdfPageCount(path), 2);
  // The third entry brings Side A back to the front after Side B's page and prints nothing, which
  // is why there are three calls for two pages.
  EXPECT_EQ(sidesShown, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(sideInFront(), 0);
  // The hourglass must still stand at the last change of side; the default pointer returns only
  // afterwards.
  EXPECT_EQ(pointersWhileShown,
            (std::vector<int>{HourglassPointer, HourglassPointer, HourglassPointer}));
  EXPECT_EQ(mousePointer(), DefaultPointer);
  EXPECT_TRUE(messageBoxes().empty());

  ASSERT_EQ(printerDialogs().size(), 1u);
  const PrinterRequest& request = printerDialogs().front().printer;
  EXPECT_EQ(printerDialogs().front().title, QStringLiteral("Print"));
  EXPECT_EQ(request.kind, PrinterDialogKind::Print);
  EXPECT_EQ(request.title, QStringLiteral("Print"));
  EXPECT_TRUE(request.noSelection);
  EXPECT_TRUE(request.noPageRange);
}

TEST_F(PrintingTest, PagesShowSideAThenSideBWhicheverSideWasInFront) {
  const QImage sideA = pictureWith(0);
  const QImage sideB = pictureWith(1);
  // If both pictures were equal, the comparisons below could not tell the order of the pages.
  ASSERT_NE(sideA, sideB);
  for (const int before : {0, 1}) {
    showSide(before);
    const QList<QImage> pages = windowPages(window, bringSideToFront());
    ASSERT_EQ(pages.size(), 2) << "side in front before: " << before;
    EXPECT_EQ(pages[0], sideA) << "side in front before: " << before;
    EXPECT_EQ(pages[1], sideB) << "side in front before: " << before;
    EXPECT_EQ(sideInFront(), 0) << "side in front before: " << before;
  }
}

TEST_F(PrintingTest, CancelledOrUnansweredPrintDialogPrintsNothingAndChangesNothing) {
  const QString path = pdfPath("cancelled.pdf");
  printToFile(printing.printer(), path);
  // One answer for two prints: the second dialog finds none left, and that has to count as
  // cancelled.
  dialogs.answerPrinters({false});

  printing.print(window, bringSideToFront());  // cancelled
  printing.print(window, bringSideToFront());  // closed without an answer

  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(sidesShown.empty());
  EXPECT_EQ(sideInFront(), 1);
  EXPECT_TRUE(messageBoxes().empty());
  EXPECT_EQ(printerDialogs().size(), 2u);
}

TEST_F(PrintingTest, PrintSetupChoosesThePrinterThatTheNextPrintingUses) {
  const QString path = pdfPath("chosen.pdf");
  dialogs.answerPrinters({true, true});
  // Acts as the user choosing a printer in the set-up dialog. It runs once, so the PDF appears
  // only if the print uses the printer that set-up changed.
  dialogs.choose = [&](QPrinter& printer) { printToFile(printer, path); };

  printing.printSetup();
  EXPECT_FALSE(QFile::exists(path)) << "set-up prints nothing";
  EXPECT_TRUE(sidesShown.empty());
  printing.print(window, bringSideToFront());

  EXPECT_EQ(pdfPageCount(path), 2);
  ASSERT_EQ(printerDialogs().size(), 2u);
  const PrinterRequest& setup = printerDialogs().front().printer;
  EXPECT_EQ(setup.kind, PrinterDialogKind::Setup);
  EXPECT_EQ(setup.title, QStringLiteral("Print Setup"));
  EXPECT_EQ(printerDialogs().back().printer.kind, PrinterDialogKind::Print);
}

TEST_F(PrintingTest, PrinterThatCannotStartIsToldInAMessageBox) {
  const QString path = pdfPath("no such folder/battle.pdf");
  printToFile(printing.printer(), path);
  dialogs.answerPrinters({true});

  printing.print(window, bringSideToFront());

  ASSERT_EQ(messageBoxes().size(), 1u);
  const ScriptedDialogService::Record box = messageBoxes().front();
  EXPECT_EQ(box.buttons, 16);
  EXPECT_EQ(box.title, QStringLiteral("Print"));
  // The box has to name the output file, so the user can see which place failed.
  EXPECT_TRUE(box.prompt.contains(path)) << box.prompt.toStdString();
  EXPECT_EQ(sideInFront(), 0);
  EXPECT_EQ(mousePointer(), DefaultPointer);
}

TEST(PrinterRequestTest, FlagsSayWhichDialogAndWhichChoices) {
  const PrinterRequest print = printerRequest(QStringLiteral("Print"), PrintFlags);
  EXPECT_EQ(print.kind, PrinterDialogKind::Print);
  EXPECT_TRUE(print.noSelection);
  EXPECT_TRUE(print.noPageRange);

  // Set-up asks for no restriction of the choices, so both remain unset.
  const PrinterRequest setup = printerRequest(QStringLiteral("Print Setup"), PrintSetupFlags);
  EXPECT_EQ(setup.kind, PrinterDialogKind::Setup);
  EXPECT_FALSE(setup.noSelection);
  EXPECT_FALSE(setup.noPageRange);
}

struct FitCase {
  QSize picture;
  QRect area;
  QRect expected;
};

class FittedPlaceTest : public ::testing::TestWithParam<FitCase> {};

// The picture takes the largest size that fits the area at its own proportions, against the top
// edge.
TEST_P(FittedPlaceTest, KeepsProportionsAtTheTopCentredAcross) {
  const FitCase& fit = GetParam();
  EXPECT_EQ(fittedPlace(fit.picture, fit.area), fit.expected);
}

// Worked through: 4800 across gives 4800 * 480 / 642 = 3588.8, cut to 3588. Turned sideways, the
// height allows a factor of 10, so the width is 6420 and (6600 - 6420) / 2 = 90 stays free on the
// left. The small picture grows by 4, limited by the width of 400.
INSTANTIATE_TEST_SUITE_P(
    Pages, FittedPlaceTest,
    ::testing::Values(
        // A wide window on an upright page fills the width.
        FitCase{QSize(642, 480), QRect(0, 0, 4800, 6600), QRect(0, 0, 4800, 3588)},
        // On a page turned sideways it fills the height and is centred across.
        FitCase{QSize(642, 480), QRect(0, 0, 6600, 4800), QRect(90, 0, 6420, 4800)},
        // A small picture grows; an offset printable area moves it.
        FitCase{QSize(100, 100), QRect(50, 20, 400, 800), QRect(50, 20, 400, 400)},
        // Exactly the area's proportions.
        FitCase{QSize(300, 200), QRect(0, 0, 600, 400), QRect(0, 0, 600, 400)}));

TEST(PrintImagesTest, PrintsOnePagePerPicture) {
  QTemporaryDir folder;
  // Each count has its own printer and file, so the pages of one run cannot add to the other's.
  for (const int count : {1, 3}) {
    const QString path = folder.filePath(QStringLiteral("pages%1.pdf").arg(count));
    QPrinter printer;
    printToFile(printer, path);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    EXPECT_TRUE(printImages(printer, QList<QImage>(count, picture)));
    EXPECT_EQ(pdfPageCount(path), count);
  }
}

}  // namespace
}  // namespace dravolux
