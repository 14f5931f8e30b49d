// The six derived values of a side as the window shows them: each reads the side's controls,
// computes with the core's function, stores the field in sideValues and sets the value label's
// caption.

#include "catalogue/caption_format.h"
#include "catalogue/derived_values.h"
#include "catalogue/number_reading.h"
#include "ui/controls/tri_state_check_box.h"
#include "ui/controls/type_list.h"
#include "ui/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace dravolux {
namespace {

std::size_t at(int side) { return static_cast<std::size_t>(side); }

std::int16_t quantityIn(const QLineEdit* box) {
  return readLenientQuantity(box->text().toStdString());
}

// The catalogue value of the type selected in the list. A list whose selection lies outside the
// table (none selected) reads as 0, so a procedure can never read beyond a table.
template <class Value, std::size_t Size>
Value selectedValue(const std::array<Value, Size>& table, const TypeList* list) {
  const int position = list->selectedPosition();
  if (position < 0 || position >= static_cast<int>(Size)) return 0;
  return table[static_cast<std::size_t>(position)];
}

// The parts of one component; the type list is read only when there are parts.
template <class Value, std::size_t Size>
PartRow partRow(const QLineEdit* box, const TypeList* list, const std::array<Value, Size>& table) {
  PartRow row;
  row.quantity = quantityIn(box);
  if (row.quantity > 0) row.value = selectedValue(table, list);
  return row;
}

// The system's thousands separator; the comma where the locale has none of its own.
std::string groupSeparator() {
  const QString separator = QLocale::system().groupSeparator();
  return separator.isEmpty() ? std::string(",") : separator.toStdString();
}

void setCaption(QLabel* label, const std::string& caption) {
  label->setText(QString::fromStdString(caption));
}

using PercentageFunction = std::uint8_t (*)(std::int16_t quantity, std::int16_t typePct);
using PercentageCaption = std::string (*)(std::int16_t quantity, std::uint8_t value);

// Jammers, battle computers, capacitors and deflectors: a percentage of the selected type, stacked
// over the quantity.
template <std::size_t Size>
void showPercentage(const QLineEdit* box, const TypeList* list,
                    const std::array<std::int16_t, Size>& typePcts, PercentageFunction compute,
                    PercentageCaption caption, std::uint8_t& field, QLabel* label) {
  const std::int16_t quantity = quantityIn(box);
  const std::int16_t typePct = quantity > 0 ? selectedValue(typePcts, list) : std::int16_t{0};
  field = compute(quantity, typePct);
  setCaption(label, caption(quantity, field));
}

}  // namespace

void frmMain::CalcJammers(int side) {
  const std::size_t s = at(side);
  showPercentage(txtJammersQty[s], cboJammersType[s], catalogue.JammerTypePct, stackedPercentage,
                 percentageCaption, sideValues.JammerPct[s], lblJammersValue[s]);
}

void frmMain::CalcComputers(int side) {
  const std::size_t s = at(side);
  showPercentage(txtComputersQty[s], cboComputersType[s], catalogue.ComputerTypePct,
                 stackedPercentage, percentageCaption, sideValues.ComputerPct[s],
                 lblComputersValue[s]);
}

void frmMain::CalcDeflectors(int side) {
  const std::size_t s = at(side);
  showPercentage(txtDeflectorsQty[s], cboDeflectorsType[s], catalogue.DeflectorTypePct,
                 deflectorFactor, deflectorCaption, sideValues.DeflectorFactor[s],
                 lblDeflectorsValue[s]);
}

void frmMain::CalcCapacitors(int side) {
  const std::size_t s = at(side);
  showPercentage(txtCapacitorsQty[s], cboCapacitorsType[s], catalogue.CapacitorTypePct,
                 capacitorFactor, percentageCaption, sideValues.CapacitorFactor[s],
                 lblCapacitorsValue[s]);
}

void frmMain::CalcShields(int side) {
  const std::size_t s = at(side);
  const PartRow shields = partRow(txtShieldsQty[s], cboShieldsType[s], catalogue.ShieldValue);
  const PartRow armour = partRow(txtArmourQty[s], cboArmourType[s], catalogue.ArmourShields);
  sideValues.ShieldsPerShip[s] = shieldsPerShip(shields, armour, chkShieldsRegen[s]->value());
  setCaption(lblShieldsValue[s], shieldsCaption(sideValues.ShieldsPerShip[s], groupSeparator()));
}

void frmMain::CalcArmour(int side) {
  const std::size_t s = at(side);
  const std::int16_t hull = selectedValue(catalogue.HullArmour, cboHullType[s]);
  const PartRow armour = partRow(txtArmourQty[s], cboArmourType[s], catalogue.ArmourValue);
  const PartRow shields = partRow(txtShieldsQty[s], cboShieldsType[s], catalogue.ShieldArmour);
  sideValues.ArmourPerShip[s] = armourPerShip(hull, armour, shields, chkShieldsRegen[s]->value());
  setCaption(lblArmourValue[s], thousandsFormat(sideValues.ArmourPerShip[s], groupSeparator()));
}

}  // namespace dravolux
