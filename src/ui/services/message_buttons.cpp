/*
 * Looks up a message box's button code in a small fixed table.
 */
#include "ui/services/message_buttons.h"

#include "ui/services/dialog_service.h"

namespace dravolux {
namespace {

// Unused answer places hold 0; the number after them counts those in use, three for code 51.
constexpr std::array<MessageButtons, 4> ButtonCodes = {{
    {0, {AnswerOk, 0, 0}, 1, MessageIcon::None, AnswerOk},
    {1, {AnswerOk, AnswerCancel, 0}, 2, MessageIcon::None, AnswerCancel},
    {16, {AnswerOk, 0, 0}, 1, MessageIcon::Critical, AnswerOk},
    {51, {AnswerYes, AnswerNo, AnswerCancel}, 3, MessageIcon::Exclamation, AnswerCancel},
}};

}  // namespace

const MessageButtons& messageButtonsFor(std::int16_t code) {
  for (const MessageButtons& buttons : ButtonCodes) {
    if (buttons.code == code) return buttons;
  }
  // An unlisted code, such as 5, gets the first entry, a plain OK box.
  return ButtonCodes.front();
}

}  // namespace dravolux
