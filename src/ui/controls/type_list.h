#pragma once
// A fixed-choice list of type names. Unlike a bare QComboBox it starts with no entry selected after
// entries are added (adding runs no handler), and it refuses a position outside its entries instead
// of quietly selecting none.

#include <QComboBox>
#include <QString>

namespace dravolux {

class TypeList : public QComboBox {
  Q_OBJECT

 public:
  explicit TypeList(QWidget* parent = nullptr);

  // Adds an entry at the end; the selection stays as it was (none at first) and nothing is emitted.
  void addEntry(const QString& name);
  int entryCount() const;
  // The selected position counted from 0, -1 for none.
  int selectedPosition() const;
  // Refuses a position outside 0..entryCount()-1: returns false and keeps the selection. Otherwise
  // selects it; selectionChanged runs at once, before this returns, when the position changed.
  [[nodiscard]] bool selectPosition(int position);
  // The text of the selected entry, empty when none is selected.
  QString selectedText() const;

 signals:
  // The list's Click: the user picked another entry or code selected another position.
  void selectionChanged(int position);
};

}  // namespace dravolux
