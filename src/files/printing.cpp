/*
 * Draws every image through one painter, scaled to the printable area, with a new page before each
 * image but the first.
 */
#include "files/printing.h"

#include <QPainter>
#include <QPrinter>

namespace dravolux {

QRect fittedPlace(const QSize& picture, const QRect& area) {
  const QSize size = picture.scaled(area.size(), Qt::KeepAspectRatio);
  // Only spare width is split: 200x400 in a 1000x1000 area becomes 500x1000, placed 250 from the
  // left.
  return {area.left() + (area.width() - size.width()) / 2, area.top(), size.width(), size.height()};
}

bool printImages(QPrinter& printer, const QList<QImage>& pages) {
  // Nothing to print counts as success, and no print job is started.
  if (pages.isEmpty()) return true;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  bool first = true;
  for (const QImage& page : pages) {
    if (!first && !printer.newPage()) {
      painter.end();
      return false;
    }
    first = false;
    // The painter's viewport is the printable area in device pixels.
    painter.drawImage(fittedPlace(page.size(), painter.viewport()), page);
  }
  return painter.end();
}

}  // namespace dravolux
