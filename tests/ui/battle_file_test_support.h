#pragma once
// The started window with a temporary folder for battle files, the commands that use it, and views
// of both side definitions through the named controls, for the tests of battle files, New Battle
// and Exit.

#include "print_test_support.h"
#include "ui/controls/tri_state_check_box.h"
#include "ui/controls/type_list.h"
#include "ui/controls/vertical_scroll_bar.h"
#include "window_test_support.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace dravolux::testing {

inline const QString Title = QStringLiteral("Orvanta! - Dravolux");

inline QString asText(int value) { return QString::number(value); }

// Both side definitions as the named controls hold them, in the order of the file's lines.
inline QStringList definitionsOf(const frmMain& w) {
  const auto position = [](const TypeList* list) { return asText(list->selectedPosition()); };
  QStringList items;
  for (std::size_t s = 0; s < SideCount; ++s) {
    items << w.txtShipDesc[s]->text() << position(w.cboHullType[s]) << w.txtMass[s]->text()
          << position(w.cboSpeed[s]) << position(w.cboTactics[s])
          << asText(w.chkWarMonger[s]->value()) << w.txtNumShips[s]->text()
          << w.txtArmourQty[s]->text() << position(w.cboArmourType[s]) << w.txtShieldsQty[s]->text()
          << position(w.cboShieldsType[s]) << asText(w.chkShieldsRegen[s]->value())
          << w.txtComputersQty[s]->text() << position(w.cboComputersType[s])
          << w.txtJammersQty[s]->text() << position(w.cboJammersType[s])
          << w.txtCapacitorsQty[s]->text() << position(w.cboCapacitorsType[s])
          << w.txtDeflectorsQty[s]->text() << position(w.cboDeflectorsType[s]);
    for (std::size_t row = 0; row < WeaponRowsPerSide; ++row) {
      const std::size_t slot = WeaponRowsPerSide * s + row;
      items << w.txtWeaponsQty[slot]->text() << position(w.cboWeaponsType[slot]);
    }
  }
  return items;
}

// What the handlers make of the definitions: the scroll bars, the value labels and the derived
// values.
inline QStringList derivedOf(const frmMain& w) {
  QStringList values;
  for (std::size_t s = 0; s < SideCount; ++s) {
    values << asText(w.vsbMass[s]->fieldValue()) << asText(w.vsbNumShips[s]->fieldValue())
           << asText(w.vsbArmourQty[s]->fieldValue()) << asText(w.vsbJammersQty[s]->fieldValue())
           << w.lblArmourValue[s]->text() << w.lblShieldsValue[s]->text()
           << w.lblComputersValue[s]->text() << w.lblJammersValue[s]->text()
           << w.lblCapacitorsValue[s]->text() << w.lblDeflectorsValue[s]->text()
           << asText(w.sideValues.ArmourPerShip[s]) << asText(w.sideValues.ShieldsPerShip[s])
           << asText(w.sideValues.ComputerPct[s]) << asText(w.sideValues.JammerPct[s])
           << asText(w.sideValues.CapacitorFactor[s]) << asText(w.sideValues.DeflectorFactor[s]);
  }
  for (const VerticalScrollBar* bar : w.vsbWeaponsQty) values << asText(bar->fieldValue());
  return values;
}

// A battle that differs from the start-up values wherever the small catalogue allows: the
// description has double quotes and a comma, the greyed check value 2 is on Side "B".
inline void defineKnownBattle(frmMain& w) {
  w.txtShipDesc[0]->setText(QStringLiteral("The \"Anvil\", mk 2"));
  ASSERT_TRUE(w.cboHullType[0]->selectPosition(1));
  w.txtMass[0]->setText(QStringLiteral("250"));
  ASSERT_TRUE(w.cboSpeed[0]->selectPosition(2));
  ASSERT_TRUE(w.cboTactics[0]->selectPosition(3));
  ASSERT_TRUE(w.chkWarMonger[0]->setValue(1));
  w.txtNumShips[0]->setText(QStringLiteral("12"));
  w.txtArmourQty[0]->setText(QStringLiteral("3"));
  ASSERT_TRUE(w.cboArmourType[0]->selectPosition(1));
  w.txtShieldsQty[0]->setText(QStringLiteral("4"));
  ASSERT_TRUE(w.cboShieldsType[0]->selectPosition(1));
  ASSERT_TRUE(w.chkShieldsRegen[0]->setValue(1));
  w.txtComputersQty[0]->setText(QStringLiteral("2"));
  ASSERT_TRUE(w.cboComputersType[0]->selectPosition(1));
  w.txtJammersQty[0]->setText(QStringLiteral("5"));
  ASSERT_TRUE(w.cboJammersType[0]->selectPosition(2));
  w.txtCapacitorsQty[0]->setText(QStringLiteral("6"));
  ASSERT_TRUE(w.cboCapacitorsType[0]->selectPosition(1));
  w.txtDeflectorsQty[0]->setText(QStringLiteral("7"));
  w.txtWeaponsQty[0]->setText(QStringLiteral("8"));
  ASSERT_TRUE(w.cboWeaponsType[0]->selectPosition(1));
  w.txtWeaponsQty[1]->setText(QStringLiteral("9"));
  ASSERT_TRUE(w.cboWeaponsType[1]->selectPosition(2));
  w.txtWeaponsQty[6]->setText(QStringLiteral("10"));
  ASSERT_TRUE(w.cboWeaponsType[6]->selectPosition(2));
  ASSERT_TRUE(w.chkWarMonger[1]->setValue(2));
  w.txtWeaponsQty[13]->setText(QStringLiteral("3"));
  ASSERT_TRUE(w.cboWeaponsType[13]->selectPosition(1));
}

inline QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

class BattleFileWindow : public StartedWindow {
 protected:
  QString pathOf(const QString& name) const { return folder.filePath(name); }

  void saveAs(const QString& path) {
    dialogs.answerFiles({path});
    window->mnuSaveBattleAsItem->trigger();
  }
  // With a battle file current, the save prompt's answer must be scripted first.
  void open(const QString& path) {
    dialogs.answerFiles({path});
    window->mnuOpenBattleItem->trigger();
  }

  std::vector<ScriptedDialogService::Record> records(ScriptedDialogService::Kind kind) const {
    return recordsOf(dialogs, kind);
  }

  // A battle as a calculation leaves it.
  void showResults() {
    window->optDeath->setChecked(true);
    ASSERT_TRUE(window->chkStep->setValue(1));
    ASSERT_TRUE(window->chkDampener->setValue(1));
    window->lblProgress->setText(QStringLiteral("Battle Round  7"));
    window->prbProgress->setValue(4375);
    window->lblResults[0]->setText(QStringLiteral("Side \"A\": 3"));
    window->lblResults[1]->setText(QStringLiteral("Side \"B\": 0"));
  }

  bool resultsCleared() const {
    return window->optOneTurn->isChecked() && !window->optDeath->isChecked() &&
           window->chkStep->value() == 0 && window->chkDampener->value() == 0 &&
           window->prbProgress->value() == 0 && window->lblResults[0]->text().isEmpty() &&
           window->lblResults[1]->text().isEmpty();
  }

  QTemporaryDir folder;
};

}  // namespace dravolux::testing
