/*
 * Shows real message boxes through QtDialogService and checks what each one displays and answers
 * for a table of button codes. Checks on the box run in a driver inside its event loop, and checks
 * on the answer run after the call returns. Separate tests cover a prompt with markup, a prompt
 * taller than the screen and the pointer over a box. The last test uses scripted dialogs to see
 * what MessageService passes on from its fields.
 */
#include "ui/services/message_box.h"

#include "modal_driver.h"
#include "ui/controls/pointer_guard.h"
#include "ui/services/dialog_service.h"

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace dravolux {
namespace {

// Shows one real box and hands it to `drive`, which must close it; returns the answer.
std::uint8_t showReal(const MessageRequest& request, std::function<void(QMessageBox&)> drive) {
  // The driver is registered first because showMessage blocks until the box closes; nothing after
  // that call could close it.
  testing::onNext<QMessageBox>(std::move(drive));
  QtDialogService dialogs;
  return dialogs.showMessage(request);
}

// One row of the table: a code with what its box must show and return. The two lists run in
// parallel, so for code 51 answers[1], AnswerNo, belongs to buttons[1], No.
struct ButtonCode {
  std::int16_t code;
  std::vector<QMessageBox::StandardButton> buttons;  // the default first
  std::vector<std::uint8_t> answers;                 // of each button, in the same order
  QMessageBox::Icon icon;
  std::uint8_t escapeAnswer;
};

// GoogleTest finds this function by argument-dependent lookup and prints a failing case as, say,
// "buttons 51" instead of its raw bytes.
void PrintTo(const ButtonCode& code, std::ostream* out) { *out << "buttons " << code.code; }

class MessageBoxCodeTest : public ::testing::TestWithParam<ButtonCode> {
 protected:
  MessageRequest request() const {
    return MessageRequest{QStringLiteral("Do you want to save changes to fight.kvb?"),
                          QStringLiteral("Orvanta! - Dravolux"), GetParam().code};
  }
};

TEST_P(MessageBoxCodeTest, ShowsItsButtonsIconAndDefault) {
  const ButtonCode& code = GetParam();
  showReal(request(), [&code](QMessageBox& box) {
    QMessageBox::StandardButtons expected;
    for (QMessageBox::StandardButton button : code.buttons) expected |= button;
    EXPECT_EQ(box.standardButtons(), expected);
    // standardButtons() leaves out custom buttons, so only the count would reveal an extra one.
    EXPECT_EQ(box.buttons().size(), static_cast<qsizetype>(code.buttons.size()));
    EXPECT_EQ(box.icon(), code.icon);
    EXPECT_EQ(box.defaultButton(), box.button(code.buttons.front()));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Orvanta! - Dravolux"));
    EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
    box.reject();
  });
}

TEST_P(MessageBoxCodeTest, EachButtonGivesItsAnswer) {
  const ButtonCode& code = GetParam();
  // A box closes with its first answer, so every button gets a box of its own: code 51 shows three
  // in turn.
  for (std::size_t i = 0; i < code.buttons.size(); ++i) {
    const std::uint8_t answer = showReal(request(), [&code, i](QMessageBox& box) {
      QTest::mouseClick(box.button(code.buttons[i]), Qt::LeftButton);
    });
    EXPECT_EQ(answer, code.answers[i]) << "button " << i;
  }
}

TEST_P(MessageBoxCodeTest, ReturnPressesTheDefaultButton) {
  const std::uint8_t answer = showReal(request(), [](QMessageBox& box) {
    // The key goes to the box and not to a button, so the answer depends on which button is the
    // default: code 1 must give AnswerOk, not AnswerCancel.
    QTest::keyClick(&box, Qt::Key_Return);
  });
  EXPECT_EQ(answer, GetParam().answers.front());
}

// Leaving without a button must give one answer by either route: AnswerCancel for codes 1 and 51,
// AnswerOk for codes 0 and 16, whose only button is OK.
TEST_P(MessageBoxCodeTest, EscapeAndTheCloseBoxGiveTheEscapeAnswer) {
  const std::uint8_t escaped = showReal(request(), [](QMessageBox& box) {
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  EXPECT_EQ(escaped, GetParam().escapeAnswer);
  const std::uint8_t closed = showReal(request(), [](QMessageBox& box) { box.close(); });
  EXPECT_EQ(closed, GetParam().escapeAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    FourCodes, MessageBoxCodeTest,
    ::testing::Values(
        ButtonCode{0, {QMessageBox::Ok}, {AnswerOk}, QMessageBox::NoIcon, AnswerOk},
        ButtonCode{1, {QMessageBox::Ok, QMessageBox::Cancel}, {AnswerOk, AnswerCancel},
                   QMessageBox::NoIcon, AnswerCancel},
        ButtonCode{16, {QMessageBox::Ok}, {AnswerOk}, QMessageBox::Critical, AnswerOk},
        ButtonCode{51, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
                   {AnswerYes, AnswerNo, AnswerCancel}, QMessageBox::Warning, AnswerCancel}));

// The prompt must come through as typed, tags and ampersand included, except that "\r\n" becomes
// "\n". A prompt this short must not get a scroll area.
TEST(MessageBoxText, PromptIsPlainTextWithItsLineBreaks) {
  showReal(MessageRequest{QStringLiteral("<b>Hull</b> & \"Side\"\r\nRange now 3"),
                          QStringLiteral("Quantity"), 0},
           [](QMessageBox& box) {
             EXPECT_EQ(box.textFormat(), Qt::PlainText);
             EXPECT_EQ(box.text(), QStringLiteral("<b>Hull</b> & \"Side\"\nRange now 3"));
             EXPECT_EQ(box.findChild<QScrollArea*>(), nullptr);
             box.accept();
           });
}

TEST(MessageBoxText, PromptTallerThanTheScreenScrollsInsideTheSameBox) {
  QString prompt;
  for (int line = 1; line <= 400; ++line) {
    prompt += QStringLiteral("%1 Side \"A\" fires on Side \"B\"\r\n").arg(line);
  }
  const std::uint8_t answer = showReal(
      MessageRequest{prompt, QStringLiteral("Battle Round 1"), 1}, [](QMessageBox& box) {
        const auto* area = box.findChild<QScrollArea*>();
        // A failed ASSERT leaves only this lambda. onNext then rejects the box that is still open,
        // and the test goes on after showReal.
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->isVisible());
        EXPECT_TRUE(box.text().startsWith(QStringLiteral("1 Side \"A\" fires on Side \"B\"\n2 ")));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The buttons must stay usable however long the prompt is, so the box is held to the
        // screen's height and Cancel is then really clicked.
        EXPECT_LE(box.height(), screen.height());
        EXPECT_TRUE(box.button(QMessageBox::Cancel)->isVisible());
        QTest::mouseClick(box.button(QMessageBox::Cancel), Qt::LeftButton);
      });
  EXPECT_EQ(answer, AnswerCancel);
}

TEST(MessageBoxPointer, OrdinaryArrowOverABoxDuringLongWork) {
  // The guard lives for the whole test. The box must put an arrow over its hourglass while open,
  // and the last check, made after the box has closed, must find the hourglass again.
  const PointerGuard hourglass;
  showReal(MessageRequest{QStringLiteral("Number Too Large"), QStringLiteral("Number Too Large"), 16},
           [](QMessageBox& box) {
             ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
             EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
             box.accept();
           });
  EXPECT_EQ(mousePointer(), HourglassPointer);
}

TEST(MessageService, StartsEmptyAndShowsItsValuesVerbatim) {
  ScriptedDialogService dialogs;
  MessageService messages(dialogs);
  EXPECT_EQ(messages.MsgPrompt, QString());
  EXPECT_EQ(messages.MsgTitle, QString());
  EXPECT_EQ(messages.MsgButtons, 0);
  EXPECT_EQ(messages.MsgAnswer, 0);

  // The double space and the line break at the end would show any trimming on the way. Unlike the
  // text of a real box, the recorded prompt keeps its "\r\n".
  messages.MsgPrompt = QStringLiteral("Battle Round  1\r\nRange now 7\r\n");
  messages.MsgButtons = 1;
  messages.MsgTitle = QStringLiteral("Step by Step");
  dialogs.answerMessages({AnswerCancel});
  EXPECT_EQ(messages.show(), AnswerCancel);
  EXPECT_EQ(messages.MsgAnswer, 0) << "only a caller that reads the answer stores it";
  EXPECT_EQ(messages.MsgPrompt, QStringLiteral("Battle Round  1\r\nRange now 7\r\n"));

  // Asserted, not just expected, because the lines below index the first record.
  ASSERT_EQ(dialogs.records().size(), 1u);
  EXPECT_EQ(dialogs.records()[0].kind, ScriptedDialogService::Kind::Message);
  EXPECT_EQ(dialogs.records()[0].prompt, messages.MsgPrompt);
  EXPECT_EQ(dialogs.records()[0].title, QStringLiteral("Step by Step"));
  EXPECT_EQ(dialogs.records()[0].buttons, 1);
}

}  // namespace
}  // namespace dravolux
