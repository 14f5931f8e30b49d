#pragma once
// The program's look: the Fusion style and one pinned font, in which every caption fits the control
// it was sized for.

#include <QString>

namespace dravolux {

// The application font: Liberation Sans at 10 pixels (7.5 points at 96 dpi). A size in pixels,
// because the controls are placed in pixels: a desktop's own dpi setting must not make the captions
// outgrow them.
inline constexpr const char* LookFontFamily = "Liberation Sans";
inline constexpr int LookFontPixelSize = 10;

// Sets the style and the font for the whole application; call before any window is built.
void applyApplicationLook();

}  // namespace dravolux
