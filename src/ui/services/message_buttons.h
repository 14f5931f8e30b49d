#pragma once
// The buttons, icon and Escape answer of each button code of a message box.

#include <array>
#include <cstdint>

namespace dravolux {

enum class MessageIcon { None, Critical, Exclamation };

struct MessageButtons {
  std::int16_t code;
  // The buttons by their answers, the default first; buttonCount of them are used.
  std::array<std::uint8_t, 3> answers;
  int buttonCount;
  MessageIcon icon;
  std::uint8_t escapeAnswer;  // also the answer when the box is closed by its frame
};

// Codes other than 0, 1, 16 and 51 show as 0: an OK button alone.
const MessageButtons& messageButtonsFor(std::int16_t code);

}  // namespace dravolux
