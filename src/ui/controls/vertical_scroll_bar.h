#pragma once
// A vertical scroll bar for a number field: 0 at the bottom end, the limit at the top end, so the up
// arrow, wheel-up and a click above the thumb raise the value. Arrow and trough clicks move it by 1, a
// thumb drag counts only when released, and a value outside 0..limit is refused instead of clamped.
//
// QScrollBar puts its minimum at the top, so the bar runs Qt's range -limit..0 and the field value is
// the negated Qt value. Use fieldValue/setFieldValue/fieldValueChanged, never QScrollBar::value.

#include <QScrollBar>

#include <cstdint>

namespace dravolux {

class VerticalScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  // limit: 0..32767.
  explicit VerticalScrollBar(std::int16_t limit, QWidget* parent = nullptr);

  int limit() const;
  int fieldValue() const;
  // Refuses a value outside 0..limit: returns false and keeps the old value, emitting nothing.
  // Otherwise sets it; fieldValueChanged runs at once, before this returns, when the value changed.
  [[nodiscard]] bool setFieldValue(int value);

 signals:
  // The bar's Change: emitted only when the value really changes, by the user or by code.
  void fieldValueChanged(int value);
};

}  // namespace dravolux
