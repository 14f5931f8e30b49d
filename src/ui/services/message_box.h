#pragma once
// The message box values and the box that shows them. Each caller sets MsgPrompt, MsgButtons and
// MsgTitle just before show(); a caller that reads the answer stores it in MsgAnswer itself, so a box
// whose answer nobody reads leaves MsgAnswer as it was.

#include "ui/services/dialog_service.h"

#include <QString>

#include <cstdint>

namespace dravolux {

class MessageService {
 public:
  explicit MessageService(DialogService& dialogs);

  QString MsgPrompt;
  QString MsgTitle;
  std::int16_t MsgButtons = 0;
  std::uint8_t MsgAnswer = 0;

  // Shows MsgPrompt (CR LF between lines, shown as plain text) titled MsgTitle with the buttons of
  // MsgButtons, modal; returns the answer: 1 OK, 2 Cancel, 6 Yes, 7 No.
  std::uint8_t show();

 private:
  DialogService& dialogs_;
};

}  // namespace dravolux
