#include "ui/hull_image_list.h"

#include <QString>

// The pictures are a resource of this static library; registering it pulls it into the program. The
// registration must stand outside any namespace.
static bool registerHullPictures() {
  Q_INIT_RESOURCE(hull_pictures);
  return true;
}

namespace dravolux {

QPixmap hullPicture(int number) {
  static const bool registered = registerHullPictures();
  if (!registered || number < 1 || number > HullPictureCount) return {};
  return QPixmap(QStringLiteral(":/hulls/hull%1.png").arg(number, 2, 10, QLatin1Char('0')));
}

}  // namespace dravolux
