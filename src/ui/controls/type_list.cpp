#include "ui/controls/type_list.h"

#include <QSignalBlocker>

namespace dravolux {

TypeList::TypeList(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentIndexChanged, this, &TypeList::selectionChanged);
}

void TypeList::addEntry(const QString& name) {
  // QComboBox selects the first entry added, and says so; the list must keep what it had.
  const QSignalBlocker blocker(this);
  const int kept = currentIndex();
  addItem(name);
  setCurrentIndex(kept);
}

int TypeList::entryCount() const { return count(); }

int TypeList::selectedPosition() const { return currentIndex(); }

bool TypeList::selectPosition(int position) {
  if (position < 0 || position >= count()) return false;
  setCurrentIndex(position);
  return true;
}

QString TypeList::selectedText() const { return currentIndex() < 0 ? QString() : currentText(); }

}  // namespace dravolux
