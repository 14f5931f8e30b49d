#pragma once
// The program's own pictures, drawn in code: the window icon, the ship beside the battle options
// and the toolbar pictures.

#include <QIcon>
#include <QPixmap>

namespace dravolux {

// Number of pictures in the toolbar's image list.
inline constexpr int ToolbarPictureCount = 5;

QIcon windowIcon();

// The picture of imgShip: 98 x 50 pixels.
QPixmap shipPicture();

// Picture 1 to 5 of the toolbar's image list: New, Open, Save, Calculate and Print.
QPixmap toolbarPicture(int number);

}  // namespace dravolux
