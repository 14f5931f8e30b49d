// Draws the hull diagrams, one PNG per hull of the data file and in the file's order, into a
// folder:
//   hull-pictures <data file> <output folder>
// Each hull's shape comes from the table beside this program; a hull that cannot move must have
// a station's shape and a hull that moves a ship's.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdio>

#include "catalogue/catalogue_reader.h"
#include "hull_drawing.h"
#include "hull_shape.h"

namespace {

using dravolux::ComponentCatalogue;
using dravolux::hullpictures::HullShapes;

// The file name of picture n (1-based).
QString pictureFileName(std::size_t n) {
  return QStringLiteral("hull%1.png").arg(n, 2, 10, QLatin1Char('0'));
}

bool shapesMatch(const ComponentCatalogue& catalogue) {
  if (catalogue.HullNames.size() != HullShapes.size()) {
    std::fprintf(stderr, "the data file has %zu hulls; there are shapes for %zu\n",
                 catalogue.HullNames.size(), HullShapes.size());
    return false;
  }
  bool match = true;
  for (std::size_t i = 0; i < HullShapes.size(); ++i) {
    const bool fixed = catalogue.HullFixed[i] != 0;
    if (fixed != dravolux::hullpictures::isStation(HullShapes[i].outline)) {
      std::fprintf(stderr, "hull %zu (%s) %s but its shape is a %s\n", i + 1,
                   catalogue.HullNames[i].c_str(), fixed ? "cannot move" : "moves",
                   fixed ? "ship" : "station");
      match = false;
    }
  }
  return match;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: hull-pictures <data file> <output folder>\n");
    return 2;
  }
  const dravolux::CatalogueRead read = dravolux::readCatalogueFile(arguments.at(1).toStdString());
  if (read.status != dravolux::CatalogueRead::Status::Read) {
    std::fprintf(stderr, "%s\n", read.message.c_str());
    return 1;
  }
  if (!shapesMatch(read.catalogue)) return 1;

  const QDir output(arguments.at(2));
  for (std::size_t i = 0; i < HullShapes.size(); ++i) {
    const QString name = QString::fromStdString(read.catalogue.HullNames[i]);
    const QString file = output.filePath(pictureFileName(i + 1));
    if (!dravolux::hullpictures::drawHullPicture(HullShapes[i], name).save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
