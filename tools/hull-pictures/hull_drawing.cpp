/*
 * Paints a schematic of a ship or station on a true-colour canvas, then reduces it to an indexed
 * image with a fixed palette. The numbers of a HullShape become one painter path centred on the
 * origin, which serves as the filled hull and as the clip for inner lines. The ship details also
 * probe that path for solid places, so the bridge, engines and mounts follow a changed outline.
 * One painter passes through every step, later steps cover earlier ones, and the craft, its
 * details and its measures must be drawn while the painter is moved to the drawing's centre.
 */
#include "hull_drawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QVector>
#include <QtMath>

#include <algorithm>
#include <initializer_list>

namespace dravolux::hullpictures {
namespace {

// The blueprint's inks.
namespace ink {
const QColor Paper(10, 26, 51);
const QColor Grid(22, 50, 88);
const QColor Frame(70, 120, 176);
const QColor Hull(31, 79, 134);
const QColor HullLine(207, 232, 255);
const QColor Detail(120, 172, 226);
const QColor Engine(255, 150, 40);
const QColor Flame(255, 214, 96);
const QColor Mount(224, 64, 64);
const QColor Text(255, 255, 255);
const QColor Measure(150, 190, 230);

}  // namespace ink

constexpr int LabelHeight = 64;  // band at the foot of the picture that holds the name
// Eight steps give seven shades between two colours, so the palette holds 11 + 2 * 10 * 7 = 151
// entries. With these inks 13 is the highest value that stays within the 256 entries of an 8-bit
// image.
constexpr int BlendSteps = 8;

// Every ink, and the shades between each ink and the two surfaces it is drawn on, so that smoothed
// edges keep their look in 256 colours.
QVector<QRgb> blueprintPalette() {
  // This list is kept by hand. An ink that is used for drawing but left out here would be replaced
  // by the nearest listed colour when the picture is reduced.
  const std::initializer_list<QColor> inks = {ink::Paper,    ink::Grid,   ink::Frame,  ink::Hull,
                                              ink::HullLine, ink::Detail, ink::Engine, ink::Flame,
                                              ink::Mount,    ink::Text,   ink::Measure};
  QVector<QRgb> palette;
  for (const QColor& ink : inks) palette.append(ink.rgb());
  for (const QColor& surface : {ink::Paper, ink::Hull}) {
    for (const QColor& ink : inks) {
      // Both surfaces are themselves inks, and blending one with itself would only add seven
      // copies of the same colour.
      if (ink == surface) continue;
      // Steps 0 and 8 are left out because they are the pure surface and the pure ink, which the
      // palette already holds.
      for (int step = 1; step < BlendSteps; ++step) {
        const double t = static_cast<double>(step) / BlendSteps;
        palette.append(qRgb(qRound(surface.red() + (ink.red() - surface.red()) * t),
                            qRound(surface.green() + (ink.green() - surface.green()) * t),
                            qRound(surface.blue() + (ink.blue() - surface.blue()) * t)));
      }
    }
  }
  return palette;
}

// addPolygon leaves the subpath open, so closeSubpath supplies the last edge back to the first
// corner; without it the outline's stroke would have a gap.
QPainterPath closedPath(const QPolygonF& polygon) {
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

QPainterPath mirrored(const QVector<QPointF>& rightHalf) {
  // Points from the nose down the right side; the left side mirrors them back up.
  QPolygonF polygon(rightHalf);
  for (auto point = rightHalf.crbegin(); point != rightHalf.crend(); ++point) {
    // Points on the centre line are their own mirror image and are not added twice. The wedge
    // lists five points, three of them off the centre line, and so becomes a polygon of eight
    // corners.
    if (point->x() != 0.0) polygon.append(QPointF(-point->x(), point->y()));
  }
  return closedPath(polygon);
}

// The craft's outline centred on the origin, nose towards negative y.
QPainterPath shipOutline(const HullShape& shape) {
  // Both values are halves, so the factors below run from -1 at the nose to 1 at the stern, and
  // from 0 on the centre line to 1 at the widest part. A wedge of 170 by 100 has l = 85 and b =
  // 50.
  const double l = shape.length / 2.0;
  const double b = shape.beam / 2.0;
  QPainterPath path;
  switch (shape.outline) {
    case Outline::Wedge:
      return mirrored({{0, -l}, {b * 0.35, -l * 0.4}, {b, l * 0.85}, {b * 0.8, l}, {0, l}});
    case Outline::Needle:
      // Fins that stop short of the stern, where the engines sit.
      return mirrored({{0, -l},
                       {b * 0.22, -l * 0.55},
                       {b * 0.22, l * 0.45},
                       {b, l * 0.82},
                       {b, l * 0.93},
                       {b * 0.22, l * 0.86},
                       {b * 0.22, l},
                       {0, l}});
    case Outline::Arrow:
      return mirrored({{0, -l},
                       {b * 0.2, -l * 0.35},
                       {b, l * 0.55},
                       {b, l * 0.75},
                       {b * 0.3, l * 0.6},
                       {b * 0.25, l},
                       {0, l}});
    case Outline::Hammer:
      return mirrored({{0, -l},
                       {b, -l},
                       {b, -l * 0.62},
                       {b * 0.22, -l * 0.62},
                       {b * 0.22, l * 0.8},
                       {b * 0.45, l},
                       {0, l}});
    case Outline::Oval:
      path.addEllipse(QPointF(0, 0), b, l);
      return path;
    case Outline::Freighter:
      return mirrored({{0, -l},
                       {b * 0.55, -l * 0.9},
                       {b * 0.8, -l * 0.7},
                       {b * 0.8, -l * 0.6},
                       {b, -l * 0.6},
                       {b, l * 0.9},
                       {b * 0.8, l},
                       {0, l}});
    case Outline::Twin: {
      const double hullHalf = b * 0.16;
      // The middle of each outer hull, placed so that its outer edge falls exactly on the beam.
      // For a beam of 200, hullHalf is 16 and offset 84, so the right hull covers x from 68 to
      // 100.
      const double offset = b - hullHalf;
      for (const double side : {-1.0, 1.0}) {
        QPainterPath pontoon;
        pontoon.addRoundedRect(QRectF(side * offset - hullHalf, -l, 2 * hullHalf, 2 * l), hullHalf,
                               hullHalf * 1.6);
        path = path.united(pontoon);
      }
      // The deck reaches out to the middle of both outer hulls, so the union is one connected
      // shape. It covers only part of the length, which leaves the centre line empty towards the
      // nose and the stern.
      path = path.united(mirrored({{0, -l * 0.55},
                                   {b * 0.3, -l * 0.35},
                                   {offset, -l * 0.1},
                                   {offset, l * 0.25},
                                   {b * 0.25, l * 0.4},
                                   {0, l * 0.4}}));
      return path;
    }
    case Outline::Crescent: {
      path.addEllipse(QPointF(0, l * 0.1), b, l * 0.9);
      QPainterPath bite;
      // The bite removes the front of the ellipse and leaves two horns. For a length of 250 it
      // ends at y = 25, so the centre line is solid only from there to the stern at 125.
      bite.addEllipse(QPointF(0, -l * 0.55), b * 0.72, l * 0.75);
      return path.subtracted(bite);
    }
    case Outline::Diamond:
      return mirrored({{0, -l}, {b, -l * 0.05}, {b * 0.55, l * 0.7}, {b * 0.35, l}, {0, l}});
    // Station outlines yield an empty path here; drawHullPicture sends them to stationOutline
    // instead.
    case Outline::Ring:
    case Outline::Polygon:
    case Outline::Cross:
      break;
  }
  return path;
}

QPainterPath regularPolygon(int corners, double radius, double turn) {
  QPolygonF polygon;
  for (int i = 0; i < corners; ++i) {
    // Angles start straight up and run clockwise on the screen, because y grows downwards. This
    // matches the direction in which the arms are rotated.
    const double angle = turn + 2.0 * M_PI * i / corners;
    polygon.append(QPointF(radius * qSin(angle), -radius * qCos(angle)));
  }
  return closedPath(polygon);
}

// The station's outline centred on the origin: its body with the docking arms around it.
QPainterPath stationOutline(const HullShape& shape) {
  const double span = shape.length / 2.0;
  const double hub = shape.beam / 2.0;
  QPainterPath body;
  switch (shape.outline) {
    case Outline::Ring: {
      body.addEllipse(QPointF(0, 0), span * 0.82, span * 0.82);
      QPainterPath inner;
      inner.addEllipse(QPointF(0, 0), span * 0.62, span * 0.62);
      body = body.subtracted(inner);
      QPainterPath centre;
      centre.addEllipse(QPointF(0, 0), hub, hub);
      body = body.united(centre);
      for (int i = 0; i < shape.arms; ++i) {
        QPainterPath spoke;
        // The spoke ends at 0.7 of the span, inside the ring's band between 0.62 and 0.82, so it
        // joins the centre to the ring without showing beyond it.
        spoke.addRect(QRectF(-4, -span * 0.7, 8, span * 0.7));
        body = body.united(QTransform().rotate(360.0 * i / shape.arms).map(spoke));
      }
      return body;
    }
    case Outline::Polygon:
      // Turning by half a corner's angle puts a flat side at the top, where the first arm leaves
      // the body. With six sides the corners lie at 30, 90, 150 degrees and so on.
      body = regularPolygon(shape.sides, span * 0.7, M_PI / shape.sides);
      break;
    case Outline::Cross:
      body.addEllipse(QPointF(0, 0), hub, hub);
      break;
    default:
      break;
  }
  for (int i = 0; i < shape.arms; ++i) {
    QPainterPath arm;
    // A cross gets its shape from its arms, so they scale with the hub: 31.5 pixels for a hub
    // radius of 45. On a polygon they are thin struts of fixed width.
    const double armWidth = shape.outline == Outline::Cross ? hub * 0.7 : 12.0;
    arm.addRect(QRectF(-armWidth / 2, -span * 0.92, armWidth, span * 0.92));
    arm.addRoundedRect(QRectF(-armWidth * 0.9, -span, armWidth * 1.8, span * 0.16), 4, 4);
    body = body.united(QTransform().rotate(360.0 * i / shape.arms).map(arm));
  }
  return body.simplified();
}

// The solid stretch of the outline farthest from the centre line at height y, found by walking
// outwards: [0, half width] for a single hull, the outer hull's own width for a twin hull.
struct Stretch {
  double inner = 0.0;
  double outer = 0.0;
};

Stretch outerStretchAt(const QPainterPath& outline, double y) {
  const double limit = outline.boundingRect().right();
  Stretch stretch;
  bool inside = false;
  for (double x = 0.0; x <= limit; x += 0.5) {
    const bool solid = outline.contains(QPointF(x, y));
    // Each new entry into solid overwrites the earlier one, so the last stretch wins. Where
    // nothing is solid both values stay 0.
    if (solid && !inside) stretch.inner = x;
    if (solid) stretch.outer = x;
    inside = solid;
  }
  return stretch;
}

double halfWidthAt(const QPainterPath& outline, double y) {
  return outerStretchAt(outline, y).outer;
}

// Where a side mount sits at height y: well inside a single hull, on the middle of an outer hull.
double mountOffsetAt(const QPainterPath& outline, double y) {
  const Stretch stretch = outerStretchAt(outline, y);
  // An inner edge of 0 means that the solid part starts on the centre line. On a twin hull of beam
  // 200 the mount sits at 62 where the deck joins the hulls, and at about 84 where there is a gap.
  if (stretch.inner == 0.0) return stretch.outer * 0.62;
  return (stretch.inner + stretch.outer) / 2.0;
}

// Every half pixel across the outline at height y that lies inside it, left to right.
QVector<double> solidPointsAcross(const QPainterPath& outline, double y) {
  const double limit = outline.boundingRect().right();
  QVector<double> points;
  for (double x = -limit; x <= limit; x += 0.5) {
    if (outline.contains(QPointF(x, y))) points.append(x);
  }
  return points;
}

// The first height from y backwards at which the centre line is solid for the given depth.
double solidCentreFrom(const QPainterPath& outline, double y, double depth) {
  const double stern = outline.boundingRect().bottom();
  // Only the two ends of the depth are tested, not the points between them. On the crescent of
  // length 250 the search for the bridge starts at -45.5 and stops at 25.5, just behind the bite.
  // If no place fits, the result is at or beyond the stern.
  while (y < stern &&
         !(outline.contains(QPointF(0, y)) && outline.contains(QPointF(0, y + depth)))) {
    y += 1.0;
  }
  return y;
}

void drawGrid(QPainter& painter, const QRect& area) {
  painter.setPen(QPen(ink::Grid, 1));
  for (int x = area.left(); x <= area.right(); x += 16)
    painter.drawLine(x, area.top(), x, area.bottom());
  for (int y = area.top(); y <= area.bottom(); y += 16)
    painter.drawLine(area.left(), y, area.right(), y);
}

void drawMount(QPainter& painter, QPointF at, double angleDegrees) {
  // Saving and restoring undoes the move, the rotation, the pen and the brush, so the caller can
  // place the next mount in craft coordinates.
  painter.save();
  painter.translate(at);
  painter.rotate(angleDegrees);
  painter.setPen(QPen(ink::Mount, 2.5));
  // The barrel points to the nose at 0 degrees and turns clockwise with the angle. It is drawn
  // first so that the round base covers its inner end.
  painter.drawLine(QPointF(0, 0), QPointF(0, -11));
  painter.setPen(QPen(ink::HullLine, 1));
  painter.setBrush(ink::Mount);
  painter.drawEllipse(QPointF(0, 0), 4.5, 4.5);
  painter.restore();
}

void drawShipDetails(QPainter& painter, const HullShape& shape, const QPainterPath& outline) {
  const double l = shape.length / 2.0;

  // Frames across the hull and the keel line, kept inside the outline.
  painter.save();
  painter.setClipPath(outline);
  painter.setPen(QPen(ink::Detail, 1, Qt::DashLine));
  painter.drawLine(QPointF(0, -l), QPointF(0, l));
  painter.setPen(QPen(ink::Detail, 1));
  // Whole-number division adds one frame for each full 60 pixels: a length of 110 gives 4 frames,
  // a length of 300 gives 8.
  const int frames = 3 + shape.length / 60;
  for (int i = 1; i <= frames; ++i) {
    const double y = -l + 2.0 * l * i / (frames + 1);
    // The lines run a full beam to each side, twice as far as needed, and rely on the clip to end
    // them at the hull.
    painter.drawLine(QPointF(-shape.beam, y), QPointF(shape.beam, y));
  }
  painter.restore();

  // The bridge, a third of the way back from the nose.
  const double bridgeY = solidCentreFrom(outline, -l * 0.3 - 8, 16) + 8;
  const double bridgeHalf = std::max(4.0, halfWidthAt(outline, bridgeY) * 0.45);
  painter.setPen(QPen(ink::HullLine, 1));
  painter.setBrush(ink::Detail);
  painter.drawRoundedRect(QRectF(-bridgeHalf, bridgeY - 8, 2 * bridgeHalf, 16), 3, 3);

  // Engines spread over the solid part of the stern, each with its exhaust.
  const QVector<double> stern = solidPointsAcross(outline, l - 6);
  // Points are half a pixel apart, so 0.4 per point makes a nozzle 0.8 of its share of the solid
  // width. The limits keep it visible on a narrow stern and modest on a broad one.
  const double nozzle =
      std::clamp(0.4 * static_cast<double>(stern.size()) / shape.engines, 6.0, 14.0);
  for (int i = 0; i < shape.engines; ++i) {
    // Takes the middle point of each engine's equal share of the solid points. Gaps hold no
    // points, so two of the twin hull's four engines fall on each outer hull. With no solid point
    // they are placed on the centre line.
    const double x =
        stern.isEmpty() ? 0.0 : stern[(2 * i + 1) * stern.size() / (2 * shape.engines)];
    QPolygonF flame({QPointF(x - nozzle * 0.4, l + 6), QPointF(x + nozzle * 0.4, l + 6),
                     QPointF(x, l + 6 + nozzle * 1.8)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink::Flame);
    painter.drawPolygon(flame);
    painter.setPen(QPen(ink::HullLine, 1));
    painter.setBrush(ink::Engine);
    painter.drawRect(QRectF(x - nozzle / 2, l - 4, nozzle, 10));
  }

  // Weapon mounts in pairs along the sides, an odd one on the centre line at the nose.
  const int pairs = shape.mounts / 2;
  for (int i = 0; i < pairs; ++i) {
    // Pairs sit in the middle of equal sections between -0.55 and 0.55 of the half length. Three
    // pairs on a hull of length 270 come to -49.5, 0 and 49.5.
    const double y = -l * 0.55 + 1.1 * l * (i + 0.5) / pairs;
    const double x = mountOffsetAt(outline, y);
    // So near the centre line the two bases, each of radius 4.5, would overlap, so the pair is
    // left out. This also covers a height with no solid hull, where the offset is 0.
    if (x < 4.0) continue;
    drawMount(painter, QPointF(x, y), 0);
    drawMount(painter, QPointF(-x, y), 0);
  }
  if (shape.mounts % 2 == 1) {
    // Searches backwards in steps of 2 until the centre line is solid, but not past the middle.
    // The base then goes 10 further back, which brings the tip of the 11-pixel barrel close to the
    // point found.
    double y = -l * 0.8;
    while (!outline.contains(QPointF(0, y)) && y < 0) y += 2;
    drawMount(painter, QPointF(0, y + 10), 0);
  }
}

void drawStationDetails(QPainter& painter, const HullShape& shape, const QPainterPath& outline) {
  const double span = shape.length / 2.0;
  const double hub = shape.beam / 2.0;

  painter.save();
  painter.setClipPath(outline);
  painter.setPen(QPen(ink::Detail, 1));
  painter.setBrush(Qt::NoBrush);
  for (double r = hub * 0.35; r < span; r += 14) painter.drawEllipse(QPointF(0, 0), r, r);
  painter.restore();

  // The core and its docking lights.
  painter.setPen(QPen(ink::HullLine, 1.5));
  painter.setBrush(ink::Detail);
  painter.drawEllipse(QPointF(0, 0), hub * 0.45, hub * 0.45);
  painter.setBrush(ink::Flame);
  // On a ring the lights lie on its outer edge, elsewhere near the ends of the arms. They use the
  // same angles as the arms.
  const double lights = shape.outline == Outline::Ring ? span * 0.82 : span * 0.92;
  for (int i = 0; i < shape.arms; ++i) {
    const double angle = 2.0 * M_PI * i / shape.arms;
    painter.drawEllipse(QPointF(lights * qSin(angle), -lights * qCos(angle)), 3, 3);
  }

  // Weapon mounts evenly round the body, between the arms, pointing outwards.
  double ring = span * 0.72;  // the middle of a ring
  if (shape.outline == Outline::Cross) ring = hub * 0.8;
  // The cosine gives the distance from the centre to the middle of a flat side, which is nearer
  // than the corners. For six sides and a span of 100 that is about 60.6, and the mounts go at
  // 51.6.
  if (shape.outline == Outline::Polygon) ring = span * 0.7 * qCos(M_PI / shape.sides) - 9;
  for (int i = 0; i < shape.mounts; ++i) {
    const double degrees = 360.0 * (i + 0.5) / shape.mounts;
    const double angle = qDegreesToRadians(degrees);
    drawMount(painter, QPointF(ring * qSin(angle), -ring * qCos(angle)), degrees);
  }
}

// Ticked lines beside and under the craft that show its length and beam.
void drawMeasures(QPainter& painter, const QRectF& bounds) {
  painter.setPen(QPen(ink::Measure, 1));
  // The bounds are those of the outline alone, so nozzles, flames and mount barrels do not count
  // towards the measured size.
  const double right = bounds.right() + 14;
  const double below = bounds.bottom() + 14;
  painter.drawLine(QPointF(right, bounds.top()), QPointF(right, bounds.bottom()));
  painter.drawLine(QPointF(right - 4, bounds.top()), QPointF(right + 4, bounds.top()));
  painter.drawLine(QPointF(right - 4, bounds.bottom()), QPointF(right + 4, bounds.bottom()));
  painter.drawLine(QPointF(bounds.left(), below), QPointF(bounds.right(), below));
  painter.drawLine(QPointF(bounds.left(), below - 4), QPointF(bounds.left(), below + 4));
  painter.drawLine(QPointF(bounds.right(), below - 4), QPointF(bounds.right(), below + 4));
}

void drawLabel(QPainter& painter, const QRect& band, const QString& name) {
  painter.setPen(QPen(ink::Frame, 1));
  painter.drawLine(band.left(), band.top(), band.right(), band.top());
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  int points = 16;
  font.setPointSize(points);
  // Metrics belong to the font as it was when they were made, so they are rebuilt for each size.
  // Shrinking stops at 7 points even if the name is still too wide.
  while (points > 7 && QFontMetrics(font).horizontalAdvance(name) > band.width() - 16) {
    font.setPointSize(--points);
  }
  painter.setFont(font);
  painter.setPen(ink::Text);
  painter.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, name);
}

}  // namespace

QImage drawHullPicture(const HullShape& shape, const QString& name) {
  // QPainter cannot paint on an indexed image, so the drawing is made in 32-bit colour and
  // converted at the end.
  QImage canvas(shape.width, shape.height, QImage::Format_RGB32);
  canvas.fill(ink::Paper);
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // The right and bottom give up one pixel more because drawRect puts its outline one pixel beyond
  // the rectangle's width and height.
  const QRect inner = canvas.rect().adjusted(5, 5, -6, -6);
  const QRect drawing(inner.left(), inner.top(), inner.width(), inner.height() - LabelHeight);
  // QRect::bottom() is the last row inside the rectangle, so the band starts one below it. At a
  // height of 410 the drawing ends at row 339 and the band covers 340 to 403.
  const QRect band(inner.left(), drawing.bottom() + 1, inner.width(), LabelHeight);
  drawGrid(painter, drawing);
  painter.setPen(QPen(ink::Frame, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(inner);

  const bool station = isStation(shape.outline);
  const QPainterPath outline = station ? stationOutline(shape) : shipOutline(shape);
  painter.save();
  // The small shift left and up makes room for the measures, which lie to the right of the craft
  // and below it.
  painter.translate(QPointF(drawing.center()) + QPointF(-6, -4));
  painter.setPen(QPen(ink::HullLine, 2));
  painter.setBrush(ink::Hull);
  painter.drawPath(outline);
  if (station) {
    drawStationDetails(painter, shape, outline);
  } else {
    drawShipDetails(painter, shape, outline);
  }
  drawMeasures(painter, outline.boundingRect());
  painter.restore();

  drawLabel(painter, band, name);
  painter.end();
  // ThresholdDither picks the nearest palette colour for each pixel instead of spreading the
  // error, which keeps flat areas free of speckles.
  return canvas.convertToFormat(QImage::Format_Indexed8, blueprintPalette(), Qt::ThresholdDither);
}

}  // namespace dravolux::hullpictures
