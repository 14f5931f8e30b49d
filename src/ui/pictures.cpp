/*
 * Paints the program's pictures with QPainter when they are asked for. Each public function hands
 * a paint function to drawn, which prepares the pixmap and the scale, so the paint functions work
 * in fixed units and know nothing of the final size. Within a paint function the order of the
 * calls is the stacking order, and pen and brush stay set until they are changed. As everything
 * ends in a QPixmap, the QGuiApplication must exist before the first call.
 */
#include "ui/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace dravolux {
namespace {

using Painting = std::function<void(QPainter&)>;

// Draws on a transparent pixmap of the given size; every picture is drawn in a 16-unit square
// (or the ship's own 98 x 50) and scaled, so the icon sizes share one drawing.
QPixmap drawn(int width, int height, qreal scale, const Painting& paint) {
  QPixmap pixmap(width, height);
  // A new pixmap holds undefined pixels, so it is cleared before anything is painted on it.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The scale applies to pen widths as well: at 32 pixels the factor is 2, and a pen of width 1
  // draws 2 pixels wide.
  painter.scale(scale, scale);
  paint(painter);
  return pixmap;
}

QPixmap drawnSquare(int size, const Painting& paint) {
  return drawn(size, size, size / 16.0, paint);
}

// Works from back to front. The flames reach x = 22 and the nacelles start at 18, so the nacelles
// must come later to hide the flames' right ends; likewise the body covers the middle of the
// pylons.
void paintShipHull(QPainter& painter) {
  // Engine flames behind the nacelles.
  QLinearGradient flame(QPointF(2, 0), QPointF(20, 0));
  // Alpha 0 at the left end lets the flame fade into whatever is already painted behind it.
  flame.setColorAt(0.0, QColor(255, 240, 140, 0));
  flame.setColorAt(1.0, QColor(255, 150, 40));
  painter.setPen(Qt::NoPen);
  painter.setBrush(flame);
  painter.drawEllipse(QRectF(4, 9, 18, 7));
  painter.drawEllipse(QRectF(4, 34, 18, 7));

  // Nacelles.
  QLinearGradient metal(QPointF(0, 0), QPointF(0, 50));
  // The gradient spans the whole height of 50 rather than one shape, so the upper nacelle comes
  // out lighter than the lower one.
  metal.setColorAt(0.0, QColor(210, 215, 225));
  metal.setColorAt(0.5, QColor(140, 148, 165));
  metal.setColorAt(1.0, QColor(80, 86, 100));
  painter.setPen(QPen(QColor(40, 44, 56), 1));
  painter.setBrush(metal);
  painter.drawRoundedRect(QRectF(18, 8, 30, 9), 3, 3);
  painter.drawRoundedRect(QRectF(18, 33, 30, 9), 3, 3);

  // Pylons and the main body, pointing right.
  painter.drawRect(QRectF(34, 16, 6, 18));
  // The last point, (26, 25), lies inside the line between the two rear corners at x = 22 and cuts
  // a notch into the stern.
  const QPolygonF body({QPointF(22, 19), QPointF(70, 17), QPointF(94, 25), QPointF(70, 33),
                        QPointF(22, 31), QPointF(26, 25)});
  painter.drawPolygon(body);

  // Cockpit window and hull stripe.
  painter.setBrush(QColor(90, 200, 255));
  painter.drawEllipse(QRectF(72, 22, 10, 6));
  painter.setPen(QPen(QColor(200, 40, 40), 2));
  painter.drawLine(QPointF(32, 25), QPointF(66, 25));
}

void paintNew(QPainter& painter) {
  const QPolygonF page(
      {QPointF(3, 1), QPointF(10, 1), QPointF(13, 4), QPointF(13, 15), QPointF(3, 15)});
  painter.setPen(QPen(QColor(60, 60, 60), 1));
  painter.setBrush(Qt::white);
  painter.drawPolygon(page);
  painter.setBrush(QColor(215, 215, 215));
  // The folded corner: its long side runs from (10, 1) to (13, 4), exactly along the slanted edge
  // of the page.
  painter.drawPolygon(QPolygonF({QPointF(10, 1), QPointF(10, 4), QPointF(13, 4)}));
}

void paintOpen(QPainter& painter) {
  painter.setPen(QPen(QColor(120, 80, 10), 1));
  painter.setBrush(QColor(230, 180, 60));
  painter.drawPolygon(QPolygonF({QPointF(1, 4), QPointF(5, 4), QPointF(6, 5), QPointF(12, 5),
                                 QPointF(12, 14), QPointF(1, 14)}));
  painter.setBrush(QColor(250, 215, 110));
  // The front flap shares its bottom corners with the back of the folder and is painted over it,
  // so the folder looks open.
  painter.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(15, 8), QPointF(12, 14), QPointF(1, 14)}));
}

void paintSave(QPainter& painter) {
  painter.setPen(QPen(QColor(20, 30, 80), 1));
  painter.setBrush(QColor(50, 80, 170));
  // Coordinates on the half unit keep lines sharp at 16 pixels: a pen of width 1 centred on 1.5
  // covers 1 to 2, one whole pixel.
  painter.drawPolygon(QPolygonF({QPointF(1.5, 1.5), QPointF(12.5, 1.5), QPointF(14.5, 3.5),
                                 QPointF(14.5, 14.5), QPointF(1.5, 14.5)}));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(4, 2, 8, 5));
  painter.setBrush(QColor(190, 195, 205));
  painter.drawRect(QRectF(4, 10, 8, 4.5));
  painter.setBrush(QColor(50, 80, 170));
  painter.drawRect(QRectF(9, 11, 2, 3));
}

void paintCalculate(QPainter& painter) {
  // A burst of fire: an eight-pointed star.
  QPolygonF burst;
  constexpr int points = 16;
  // Points lie 22.5 degrees apart, even ones on the outer radius and odd ones on the inner: i = 0
  // gives (15.5, 8), i = 1 about (10.96, 9.22). drawPolygon closes the outline, so the first point
  // is not repeated.
  for (int i = 0; i < points; ++i) {
    const double angle = i * 2.0 * std::numbers::pi / points;
    const double radius = (i % 2 == 0) ? 7.5 : 3.2;
    burst << QPointF(8 + radius * std::cos(angle), 8 + radius * std::sin(angle));
  }
  QRadialGradient fire(QPointF(8, 8), 7.5);
  fire.setColorAt(0.0, QColor(255, 250, 170));
  fire.setColorAt(0.5, QColor(255, 170, 30));
  fire.setColorAt(1.0, QColor(210, 40, 20));
  painter.setPen(QPen(QColor(150, 30, 10), 0.8));
  painter.setBrush(fire);
  painter.drawPolygon(burst);
}

void paintPrint(QPainter& painter) {
  painter.setPen(QPen(QColor(50, 50, 50), 1));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(4.5, 1.5, 7, 6));
  painter.setBrush(QColor(160, 160, 170));
  // The printer's body covers the foot of the sheet going in, and the sheet coming out is then
  // painted over the body.
  painter.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(4.5, 10.5, 7, 4));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 200, 60));
  painter.drawRect(QRectF(11.5, 8, 1.5, 1.5));
}

void paintIcon(QPainter& painter) {
  QRadialGradient space(QPointF(8, 8), 9);
  space.setColorAt(0.0, QColor(40, 60, 130));
  space.setColorAt(1.0, QColor(10, 15, 40));
  painter.setPen(Qt::NoPen);
  painter.setBrush(space);
  // The background fills the square up to its rounded corners, which stay transparent.
  painter.drawRoundedRect(QRectF(0, 0, 16, 16), 3, 3);
  painter.setBrush(QColor(255, 190, 60));
  painter.drawEllipse(QRectF(9, 1.5, 5, 5));
  // An arrow-headed ship climbing to the right.
  painter.setBrush(QColor(235, 240, 250));
  painter.drawPolygon(
      QPolygonF({QPointF(2, 14), QPointF(12, 7), QPointF(7.5, 14.5), QPointF(6.5, 11.5)}));
}

}  // namespace

QIcon windowIcon() {
  QIcon icon;
  // Each size is painted afresh from the shapes, not scaled from another pixmap, so edges stay
  // sharp.
  for (const int size : {16, 32, 48}) icon.addPixmap(drawnSquare(size, paintIcon));
  return icon;
}

QPixmap shipPicture() {
  return drawn(98, 50, 1.0, [](QPainter& painter) {
    painter.fillRect(QRectF(0, 0, 98, 50), QColor(5, 8, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 225, 255));
    constexpr std::array<QPointF, 9> stars{
        {{6, 4}, {27, 45}, {50, 5}, {61, 44}, {83, 8}, {90, 42}, {12, 27}, {56, 28}, {75, 47}}};
    // The stars come before the hull, so one that falls behind the ship, such as (56, 28), is
    // hidden by it.
    for (const QPointF& star : stars) painter.drawEllipse(star, 0.8, 0.8);
    paintShipHull(painter);
  });
}

QPixmap toolbarPicture(int number) {
  // The order is the numbering callers use: picture 1 is the first entry. The table is built once,
  // on the first call.
  static const std::array<Painting, ToolbarPictureCount> paintings{paintNew, paintOpen, paintSave,
                                                                   paintCalculate, paintPrint};
  // Checked before the subtraction, as 0 would turn into a huge index; a number outside 1 to 5
  // gives a null pixmap.
  if (number < 1 || number > ToolbarPictureCount) return {};
  return drawnSquare(16, paintings[static_cast<std::size_t>(number - 1)]);
}

}  // namespace dravolux
