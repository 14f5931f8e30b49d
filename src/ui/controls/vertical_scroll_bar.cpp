#include "ui/controls/vertical_scroll_bar.h"

namespace dravolux {

VerticalScrollBar::VerticalScrollBar(std::int16_t limit, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent) {
  // Qt's minimum sits at the top: with the range -limit..0 the top end is the field's limit.
  setRange(-limit, 0);
  setSingleStep(1);
  setPageStep(1);
  setValue(0);
  setTracking(false);
  connect(this, &QAbstractSlider::valueChanged, this,
          [this](int qtValue) { emit fieldValueChanged(-qtValue); });
}

int VerticalScrollBar::limit() const { return -minimum(); }

int VerticalScrollBar::fieldValue() const { return -value(); }

bool VerticalScrollBar::setFieldValue(int value) {
  if (value < 0 || value > limit()) return false;
  setValue(-value);
  return true;
}

}  // namespace dravolux
