/*
 * Stands in for a user at the dialogs: a request is recorded with its full contents, then answered
 * from the front of a queue filled beforehand. Messages and files have separate queues, but their
 * records share one list, which keeps the order of the calls across both kinds.
 */
#include "ui/services/dialog_service.h"
#include "ui/services/message_buttons.h"

namespace dravolux {

void ScriptedDialogService::answerMessages(std::initializer_list<std::uint8_t> answers) {
  messageAnswers_.insert(messageAnswers_.end(), answers);
}

void ScriptedDialogService::answerFiles(std::initializer_list<std::optional<QString>> paths) {
  fileAnswers_.insert(fileAnswers_.end(), paths);
}

std::uint8_t ScriptedDialogService::showMessage(const MessageRequest& request) {
  records_.push_back(Record{Kind::Message, request.buttons, request.title, request.prompt, {}});
  // With no answer queued, the box counts as closed by its frame.
  if (messageAnswers_.empty()) return messageButtonsFor(request.buttons).escapeAnswer;
  const std::uint8_t answer = messageAnswers_.front();
  messageAnswers_.pop_front();
  return answer;
}

std::optional<QString> ScriptedDialogService::showFile(const FileRequest& request) {
  const Kind kind = request.kind == FileDialogKind::Open ? Kind::Open : Kind::Save;
  records_.push_back(Record{kind, 0, request.title, QString(), request});
  if (fileAnswers_.empty()) return std::nullopt;
  std::optional<QString> path = fileAnswers_.front();
  fileAnswers_.pop_front();
  return path;
}

}  // namespace dravolux
