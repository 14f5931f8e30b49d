/*
 * Gathers the window's input into one BattleSetup and plays the battle from it. RunBattle shows
 * the waiting state and calls readBattleSetup, which reads each side through readSide, and that
 * reads the side's weapon rows through readWeaponRow. Lists are passed on as positions, and the
 * catalogue supplies what stands behind them. The battle gets the finished setup, not the
 * controls, along with the random source and the round report.
 */
#include "ui/run_battle.h"

#include "catalogue/number_reading.h"
#include "catalogue/rounding.h"
#include "ui/controls/pointer_guard.h"
#include "ui/controls/tri_state_check_box.h"
#include "ui/controls/type_list.h"
#include "ui/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace dravolux {
namespace {

constexpr std::int16_t ButtonsOkCritical = 16;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

std::int16_t numberIn(const QLineEdit* box) { return readLenientQuantity(box->text().toStdString()); }

// A list without a selection gives a position beyond every table, which reads as an entry of zeros.
std::size_t typeIndexOf(const TypeList* list) {
  const int position = list->selectedPosition();
  return position < 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(position);
}

WeaponRowSetup readWeaponRow(const MainWindowControls& controls, const ComponentCatalogue& catalogue,
                             int slot) {
  // Narrowed before the test for zero, so the test and the row built below work from the same
  // value.
  const auto quantity = narrowClamped<std::uint8_t>(numberIn(controls.txtWeaponsQty[at(slot)]));
  // An empty row's type is not looked at: it never fires.
  if (quantity == 0) return WeaponRowSetup{};
  const TypeList* list = controls.cboWeaponsType[at(slot)];
  WeaponRowSetup row = weaponRow(catalogue, quantity, typeIndexOf(list));
  // The log quotes the weapon as the list shows it.
  row.weaponName = list->selectedText().toStdString();
  // The name is set after weaponRow, whose result makes up the whole row.
  return row;
}

SideSetup readSide(const MainWindowControls& controls, const ComponentCatalogue& catalogue, int side) {
  const std::size_t s = at(side);
  SideSetup setup;
  setup.mass = numberIn(controls.txtMass[s]);
  takeHullType(setup, catalogue, typeIndexOf(controls.cboHullType[s]));
  setup.speedPosition = controls.cboSpeed[s]->selectedPosition();
  setup.tactic = controls.cboTactics[s]->selectedPosition();
  setup.warMonger = controls.chkWarMonger[s]->isTicked();
  setup.regeneratingShields = controls.chkShieldsRegen[s]->isTicked();
  takeComputers(setup, catalogue, numberIn(controls.txtComputersQty[s]),
                typeIndexOf(controls.cboComputersType[s]));
  setup.deflectorQuantity = numberIn(controls.txtDeflectorsQty[s]);
  setup.ships = numberIn(controls.txtNumShips[s]);
  for (int row = 0; row < RowsPerSide; ++row) {
    // The weapon controls of both sides form one run, side 0 first. If RowsPerSide were 4, row 2
    // of side 1 would be slot 4 * 1 + 2 = 6.
    setup.rows[at(row)] = readWeaponRow(controls, catalogue, RowsPerSide * side + row);
  }
  return setup;
}

}  // namespace

BattleSetup readBattleSetup(const MainWindowControls& controls, const ComponentCatalogue& catalogue,
                            const SideValues& values) {
  BattleSetup setup;
  for (int side = 0; side < SideCount; ++side) setup.sides[at(side)] = readSide(controls, catalogue, side);
  // The derived values are taken as handed in, not worked out here, so they must match the
  // controls at the time of the call.
  setup.values = values;
  setup.energyDampener = controls.chkDampener->isTicked();
  setup.oneTurn = controls.optOneTurn->isChecked();
  // The catalogue's type boundaries travel in the setup, beside the rows they apply to.
  setup.FirstTorpedoType = catalogue.FirstTorpedoType;
  setup.FirstCapitalMissileType = catalogue.FirstCapitalMissileType;
  return setup;
}

void frmMain::RunBattle() {
  // The default pointer comes back on every way out, the size check's included.
  const PointerGuard hourglass;
  lblProgress->setText(QString::fromLatin1(InitializingCaption));
  // setText only schedules a paint for the event loop; repaint draws the caption at once, before
  // the battle takes over this thread.
  lblProgress->repaint();

  const BattleSetup setup = readBattleSetup(*this, catalogue, sideValues);
  // Only this outcome needs an answer here; after any other the function simply ends.
  if (battle.playBattle(setup, randomSource, roundReport) == BattleOutcome::NumberTooLarge) {
    // The length is passed along with the data, so the text needs no terminating zero.
    messages.MsgPrompt = QString::fromLatin1(NumberTooLargePrompt.data(),
                                             static_cast<qsizetype>(NumberTooLargePrompt.size()));
    messages.MsgButtons = ButtonsOkCritical;
    messages.MsgTitle = QString::fromLatin1(NumberTooLargeTitle.data(),
                                            static_cast<qsizetype>(NumberTooLargeTitle.size()));
    // Only OK can be answered; the answer is not kept.
    messages.show();
  }
}

}  // namespace dravolux
