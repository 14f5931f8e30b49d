#include "ui/application_look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyle>

#include <array>

namespace dravolux {
namespace {

// The font's files as the Debian package installs them; loaded by path so the font is there even
// where fontconfig's own list leaves it out.
constexpr std::array<const char*, 2> LookFontFiles = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
};

}  // namespace

void applyApplicationLook() {
  static const bool fontsLoaded = [] {
    for (const char* file : LookFontFiles)
      QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    return true;
  }();
  (void)fontsLoaded;
  if (QApplication::style()->name() != QLatin1String("fusion")) {
    QApplication::setStyle(QStringLiteral("Fusion"));
  }
  QFont font(QString::fromLatin1(LookFontFamily));
  font.setPixelSize(LookFontPixelSize);
  QApplication::setFont(font);
}

}  // namespace dravolux
