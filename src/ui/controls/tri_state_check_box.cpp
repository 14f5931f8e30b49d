#include "ui/controls/tri_state_check_box.h"

#include <array>

namespace dravolux {
namespace {

// The box's values 0, 1, 2 against Qt's states, which number ticked and greyed the other way round.
constexpr std::array<Qt::CheckState, 3> StateOfValue = {Qt::Unchecked, Qt::Checked,
                                                        Qt::PartiallyChecked};

int valueOfState(Qt::CheckState state) {
  switch (state) {
    case Qt::Unchecked:
      return 0;
    case Qt::Checked:
      return 1;
    case Qt::PartiallyChecked:
      return 2;
  }
  return 0;
}

}  // namespace

TriStateCheckBox::TriStateCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {
  setTristate(true);
  // stateChanged, unlike toggled, also reports the steps between ticked and greyed.
  connect(this, &QCheckBox::stateChanged, this,
          [this](int state) { emit valueChanged(valueOfState(static_cast<Qt::CheckState>(state))); });
}

int TriStateCheckBox::value() const { return valueOfState(checkState()); }

bool TriStateCheckBox::isTicked() const { return checkState() == Qt::Checked; }

bool TriStateCheckBox::setValue(int value) {
  if (value < 0 || value >= static_cast<int>(StateOfValue.size())) return false;
  setCheckState(StateOfValue[static_cast<std::size_t>(value)]);
  return true;
}

void TriStateCheckBox::nextCheckState() {
  // A click never greys the box: clear and greyed go to ticked, ticked goes to clear.
  setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

}  // namespace dravolux
