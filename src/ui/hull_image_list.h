#pragma once
// imlHull: the hull diagrams carried inside the program, one per hull of the data file in its
// order.

#include <QPixmap>

namespace dravolux {

inline constexpr int HullPictureCount = 17;

// Picture 1 to 17: the diagram of the hull whose type index is number - 1. A null pixmap for any
// other number.
QPixmap hullPicture(int number);

}  // namespace dravolux
