/*
 * Passes the message values, as they stand at the call, to the dialog service.
 */
#include "ui/services/message_box.h"

namespace dravolux {

MessageService::MessageService(DialogService& dialogs) : dialogs_(dialogs) {}

std::uint8_t MessageService::show() {
  return dialogs_.showMessage(MessageRequest{MsgPrompt, MsgTitle, MsgButtons});
}

}  // namespace dravolux
