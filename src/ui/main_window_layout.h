#pragma once
// Builds the main window's controls, menus and toolbar from the layout tables. Places and sizes are
// in twips, 15 to a pixel, left and top relative to the control's holder; both side panels are
// built from one table.

#include "ui/main_window_controls.h"

#include <QRect>

class QMenuBar;
class QWidget;

namespace dravolux {

class ControlTags;

inline constexpr int TwipsPerPixel = 15;
// The window's client area below the menu bar; the toolbar takes its top.
inline constexpr int ClientWidthTwips = 9630;
inline constexpr int ClientHeightTwips = 6405;
inline constexpr int ToolbarHeightTwips = 405;
// Where the window opens on the screen.
inline constexpr int WindowLeftTwips = 1065;
inline constexpr int WindowTopTwips = 1725;
// The progress bar counts in hundredths of a percent, as its value may be a fraction.
inline constexpr int ProgressStepsPerPercent = 100;

struct Twips {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

constexpr int toPixels(int twips) { return twips / TwipsPerPixel; }
QRect toPixels(const Twips& place);

// Creates every control of the client area, the toolbar and the tab strip included, and of both
// side panels. Each control that can carry a Tag is added to tags in the order of creation.
void buildClientArea(MainWindowControls& controls, QWidget* clientArea, ControlTags& tags);

// Creates the four menus with their items and shortcuts.
void buildMenus(MainWindowControls& controls, QMenuBar* menuBar);

}  // namespace dravolux
