#pragma once
// Printing pictures of a window on a printer, one page per picture.

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

class QPrinter;

namespace dravolux {

// Where a picture goes in the printable area: as large as its proportions allow, at the top and
// centred across.
QRect fittedPlace(const QSize& picture, const QRect& area);

// Prints each image on a page of its own, in its fitted place. false when the printer cannot be
// started or refuses a page (no printer, a file that cannot be written, a printer fault).
bool printImages(QPrinter& printer, const QList<QImage>& pages);

}  // namespace dravolux
