#pragma once
// A check box with the values 0 clear, 1 ticked and 2 greyed (Qt's partially checked state). A user's
// click goes 0 to 1, 1 to 0 and 2 to 1: the greyed state is only ever set by code.

#include <QCheckBox>
#include <QString>

namespace dravolux {

class TriStateCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit TriStateCheckBox(const QString& caption, QWidget* parent = nullptr);

  // 0 clear, 1 ticked, 2 greyed.
  int value() const;
  // True only for the value 1.
  bool isTicked() const;
  // Refuses a value outside 0..2: returns false and keeps the old value. Otherwise sets it;
  // valueChanged runs at once, before this returns, when the value changed.
  [[nodiscard]] bool setValue(int value);

 signals:
  // The box's Click: its value changed, by the user or by code.
  void valueChanged(int value);

 protected:
  void nextCheckState() override;
};

}  // namespace dravolux
