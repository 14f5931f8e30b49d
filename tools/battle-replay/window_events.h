#pragma once
// The replay's events, read from the main window's controls and the tables it keeps, one JSON
// object each.

#include "json_value.h"

namespace dravolux {
class frmMain;
struct MessageRequest;
}  // namespace dravolux

namespace dravolux::replay {

// A message box as it is shown, with the progress and results on the window at that moment; no
// window yet reads as the window's starting state.
JsonValue messageEvent(const MessageRequest& request, const frmMain* window);
// Both side definitions as the controls hold them, their derived values and captions; the start-up
// event adds Side "A"'s type lists and the whole catalogue.
JsonValue startupEvent(const frmMain& window);
JsonValue openedEvent(const frmMain& window);
// The battle as it ended: progress, results, the log counter and both fleets. The log, its last
// member where it is given, is written after it straight to the output (main.cpp).
JsonValue endEvent(const frmMain& window);
JsonValue savedEvent(const frmMain& window);

}  // namespace dravolux::replay
