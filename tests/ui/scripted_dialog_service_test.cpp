/*
 * Checks the scripted dialog service, which answers from prepared lists instead of showing
 * anything and records each request. Message answers and file answers are queued separately, while
 * the records of both kinds share one list in the order of the calls. A list that has run dry
 * still gives an answer, the one that leaving the box or dialog would give.
 */
#include "ui/services/dialog_service.h"

#include <gtest/gtest.h>

namespace dravolux {
namespace {

using Kind = ScriptedDialogService::Kind;

TEST(ScriptedDialogService, RecordsEveryBoxAndDialogInOrder) {
  ScriptedDialogService dialogs;
  dialogs.answerMessages({AnswerNo});
  dialogs.answerFiles({QStringLiteral("/battles/fight.kvb")});

  EXPECT_EQ(dialogs.showMessage({QStringLiteral("Do you want to save changes to fight.kvb?"),
                                 QStringLiteral("Orvanta! - Dravolux"), 51}),
            AnswerNo);
  FileRequest open;
  open.kind = FileDialogKind::Open;
  open.title = QStringLiteral("Open");
  EXPECT_EQ(dialogs.showFile(open), QStringLiteral("/battles/fight.kvb"));

  ASSERT_EQ(dialogs.records().size(), 2u);
  const auto& box = dialogs.records()[0];
  EXPECT_EQ(box.kind, Kind::Message);
  EXPECT_EQ(box.buttons, 51);
  EXPECT_EQ(box.title, QStringLiteral("Orvanta! - Dravolux"));
  EXPECT_EQ(box.prompt, QStringLiteral("Do you want to save changes to fight.kvb?"));
  const auto& dialog = dialogs.records()[1];
  EXPECT_EQ(dialog.kind, Kind::Open);
  EXPECT_EQ(dialog.title, QStringLiteral("Open"));
}

TEST(ScriptedDialogService, AnswersFromItsListsInOrder) {
  ScriptedDialogService dialogs;
  dialogs.answerMessages({AnswerOk, AnswerCancel});
  // A second call adds to the list and does not replace it, so the three boxes below get OK,
  // Cancel and Yes in turn.
  dialogs.answerMessages({AnswerYes});
  dialogs.answerFiles({std::nullopt, QStringLiteral("/b.kvb")});
  const MessageRequest step{QStringLiteral("Battle Round  1"), QStringLiteral("Step by Step"), 1};
  EXPECT_EQ(dialogs.showMessage(step), AnswerOk);
  EXPECT_EQ(dialogs.showMessage(step), AnswerCancel);
  EXPECT_EQ(dialogs.showMessage(step), AnswerYes);
  FileRequest save;
  save.kind = FileDialogKind::Save;
  // A queued nullopt is an answer in itself, a cancelled dialog, and uses up one place; the next
  // call still gets /b.kvb.
  EXPECT_EQ(dialogs.showFile(save), std::nullopt);
  EXPECT_EQ(dialogs.showFile(save), QStringLiteral("/b.kvb"));
  EXPECT_EQ(dialogs.records().back().kind, Kind::Save);
}

TEST(ScriptedDialogService, DryListsAnswerAsEscapeAndCancel) {
  ScriptedDialogService dialogs;
  struct Case {
    std::int16_t buttons;
    std::uint8_t escapeAnswer;
  };
  // The same codes and Escape answers as for the real boxes, so an unscripted box acts as if the
  // user had pressed Escape.
  for (const Case& c : {Case{0, AnswerOk}, Case{1, AnswerCancel}, Case{16, AnswerOk},
                        Case{51, AnswerCancel}}) {
    EXPECT_EQ(dialogs.showMessage({QString(), QString(), c.buttons}), c.escapeAnswer) << c.buttons;
  }
  EXPECT_EQ(dialogs.showFile(FileRequest{}), std::nullopt);
  // Four boxes and one file dialog make five: requests are recorded even when no answer was
  // prepared.
  EXPECT_EQ(dialogs.records().size(), 5u);
}

}  // namespace
}  // namespace dravolux
