/*
 * Plays the user's part in dialogs: a message box is printed first and then answered from a queue,
 * while a file dialog hands out the path stored for it and forgets it.
 */
#include "replay_dialogs.h"

#include <utility>

#include "ui/controls/open_windows.h"
#include "ui/main_window.h"
#include "window_events.h"

namespace dravolux::replay {
namespace {

constexpr std::int16_t ButtonsYesNoCancel = 51;

}  // namespace

ReplayDialogs::ReplayDialogs(const OpenWindows& openWindows, std::vector<std::uint8_t> answers,
                             std::function<void(const std::string&)> print)
    : openWindows_(openWindows), answers_(answers.begin(), answers.end()), print_(std::move(print)) {}

std::uint8_t ReplayDialogs::showMessage(const MessageRequest& request) {
  // The main window is the first one opened; it exists from the start of start-up.
  const frmMain* window =
      openWindows_.count() > 0 ? qobject_cast<const frmMain*>(openWindows_.at(0)) : nullptr;
  print_(messageEvent(request, window).text());
  // The empty queue must be caught here, since front() on an empty deque is undefined.
  if (answers_.empty()) return request.buttons == ButtonsYesNoCancel ? AnswerNo : AnswerOk;
  const std::uint8_t answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::optional<QString> ReplayDialogs::showFile(const FileRequest& request) {
  // A reference, so that the exchange below empties the member itself; a second dialog of the same
  // kind then gets no file.
  std::optional<QString>& chosen = request.kind == FileDialogKind::Open ? nextOpen_ : nextSave_;
  return std::exchange(chosen, std::nullopt);
}

// Zero reports the dialog as cancelled.
std::int16_t ReplayDialogs::showPrinter(const PrinterRequest& /*request*/, QPrinter& /*printer*/) {
  return 0;
}

}  // namespace dravolux::replay
