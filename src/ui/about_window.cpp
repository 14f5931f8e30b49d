/*
 * Builds a fixed-size dialog of labels and two rules, each placed by explicit geometry with no
 * layout, and runs it modally. The constructor makes every child through two helpers that set its
 * parent, name and place, then changes only what differs from their defaults. Qt's parent
 * ownership deletes the children with the dialog, so nothing here frees them.
 */
#include "ui/about_window.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QRect>

#include "ui/main_window_layout.h"

namespace dravolux {
namespace {

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(place);
  return label;
}

QFrame* addRule(QWidget* parent, const char* name, const QRect& place, int thickness) {
  auto* rule = new QFrame(parent);
  rule->setObjectName(QLatin1String(name));
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Plain);
  // For a plain horizontal line this is the thickness drawn, so place must be at least as high or
  // the rule is clipped.
  rule->setLineWidth(thickness);
  rule->setGeometry(place);
  return rule;
}

// Sizes in pixels, as the program's look sets them, so a desktop's dpi cannot make the captions
// outgrow their labels: 12 points and 9.75 points at 96 dpi.
constexpr int TitlePixels = 16;
constexpr int VersionPixels = 13;

// Works on a copy, so the family of the base font is kept; the pixel size replaces whatever size
// it had.
QFont boldFont(const QFont& base, int pixels) {
  QFont font(base);
  font.setBold(true);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

// CustomizeWindowHint turns off the default title bar hints, leaving just the title and the close
// button that are asked for here.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About Orvanta! - Dravolux"));
  setFixedSize(toPixels(5295), toPixels(2955));
  // A dialog is a top-level window, so this is a screen position; an explicit move also stops
  // QDialog from centring itself over its parent.
  move(toPixels(3540), toPixels(3315));

  lblTitle = addLabel(this, "lblTitle", QStringLiteral("Orvanta! - Dravolux"),
                      toPixels(Twips{120, 120, 3375, 375}));
  lblTitle->setFont(boldFont(font(), TitlePixels));
  QPalette red = lblTitle->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  lblTitle->setPalette(red);

  lblVersion = addLabel(this, "lblVersion", QStringLiteral("Version: 1.0.0"),
                        toPixels(Twips{3600, 120, 1575, 375}));
  lblVersion->setFont(boldFont(font(), VersionPixels));
  lblVersion->setFrameShape(QFrame::Box);

  Line1 = addRule(this, "Line1", toPixels(Twips{0, 600, 5400, 15}), 1);
  lblMaker =
      addLabel(this, "lblMaker", QStringLiteral("A battle calculator for players of Orvanta!"),
               toPixels(Twips{120, 720, 5055, 255}));
  lblAuthor = addLabel(this, "lblAuthor", QStringLiteral("Written by the Dravolux developers"),
                       toPixels(Twips{120, 960, 5055, 255}));
  // Three pixels thick, centred on its line.
  Line2 = addRule(this, "Line2", toPixels(Twips{0, 1320 - 15, 5280, 45}), 3);

  lblWarning = addLabel(
      this, "lblWarning",
      QStringLiteral("The results are estimates drawn from random numbers.  A battle in the "
                     "game may go otherwise.  Plan with care and at your own risk."),
      toPixels(Twips{360, 1560, 4575, 1215}));
  lblWarning->setFrameShape(QFrame::Box);
  // Replaces the centring that addLabel gives every label.
  lblWarning->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblWarning->setMargin(4);
  lblWarning->setWordWrap(true);
}

void showAboutWindow(QWidget* parent) {
  // Lives on the stack: exec() blocks in its own event loop until the dialog closes, and the
  // window is destroyed on return.
  frmAbout window(parent);
  window.exec();
}

}  // namespace dravolux
