/*
 * Builds the hull diagram dialog at a fixed size and runs it modally: showHullDiagram puts a
 * frmHull on the stack, hands its label the picture for the number and blocks in exec until the
 * dialog closes.
 */
#include "ui/hull_window.h"

#include <QLabel>

#include "ui/hull_image_list.h"
#include "ui/main_window_layout.h"

namespace dravolux {
namespace {

// The window's client area, and the picture holder that fills it, at their sizes in twips.
constexpr Twips WindowPlace{3570, 1590, 5145, 6240};
constexpr Twips PicturePlace{0, 0, 5130, 6210};

}  // namespace

frmHull::frmHull(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      imgHull(new QLabel(this)) {
  setObjectName(QStringLiteral("frmHull"));
  setWindowTitle(QStringLiteral("Hull Diagram"));
  const QRect window = toPixels(WindowPlace);
  setFixedSize(window.size());
  move(window.topLeft());
  imgHull->setObjectName(QStringLiteral("imgHull"));
  imgHull->setGeometry(toPixels(PicturePlace));
  imgHull->setFrameShape(QFrame::Box);
  imgHull->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void showHullDiagram(QWidget* parent, int number) {
  frmHull window(parent);
  // A number outside 1..17 gives a null pixmap, so the dialog still opens, with an empty frame.
  window.imgHull->setPixmap(hullPicture(number));
  window.exec();
}

}  // namespace dravolux
