#pragma once

// Draws one hull diagram: a schematic of the craft on a blueprint grid, labelled with its name.

#include <QImage>
#include <QString>

#include "hull_shape.h"

namespace dravolux::hullpictures {

// The picture in 8-bit indexed colour, of the shape's own size.
QImage drawHullPicture(const HullShape& shape, const QString& name);

}  // namespace dravolux::hullpictures
