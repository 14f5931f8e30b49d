// The handlers that keep each side's number fields consistent and its derived values current: the
// entry check of every paired text box, the write-back of every paired scroll bar, and the lists
// and check box that recompute a side directly.
//
// Setting a box or a bar runs its handler at once, nested: an accepted entry moves the bar, whose
// write-back sets the box to the plain digits, whose check finds the bar at that value already and
// so goes no further. Every check that accepts recomputes, nested ones too; each run gives the
// same result.

#include "catalogue/number_reading.h"
#include "ui/controls/vertical_scroll_bar.h"
#include "ui/main_window.h"

#include <QLabel>
#include <QLineEdit>

#include <array>
#include <cstddef>
#include <cstdint>

namespace dravolux {
namespace {

constexpr const char* QuantityPrompt = "The entry must be an integer between 0 and 99 inclusive";
constexpr const char* ShipsAndMassPrompt =
    "The entry must be an integer between 0 and 32,000 inclusive";
constexpr std::int16_t ButtonsOk = 0;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// Converts the box's text and moves the bar to it; a text that does not convert, or a value the
// bar refuses, is told under the caption of the index-0 label and replaced by "0", and the
// conversion is tried again. Returns once the bar holds the box's value.
void acceptEntry(MessageService& messages, QLineEdit* box, VerticalScrollBar* bar,
                 const QLabel* titleLabel, const char* prompt) {
  for (;;) {
    const auto value = convertEntryStrict(box->text().toStdString());
    if (value && bar->setFieldValue(*value)) return;
    messages.MsgPrompt = QString::fromLatin1(prompt);
    messages.MsgButtons = ButtonsOk;
    // Read at every message: the title is whatever the label says now.
    messages.MsgTitle = titleLabel->text();
    messages.show();
    // Runs this box's check again, nested; "0" fits every field.
    box->setText(QStringLiteral("0"));
  }
}

template <std::size_t Count>
void acceptEntry(MessageService& messages, const std::array<QLineEdit*, Count>& boxes,
                 const std::array<VerticalScrollBar*, Count>& bars, const PerSide<QLabel>& labels,
                 const char* prompt, int index) {
  acceptEntry(messages, boxes[at(index)], bars[at(index)], labels[0], prompt);
}

// The bar's value into its box as plain digits, which the entry check converts back to that value.
template <std::size_t Count>
void writeBack(const std::array<VerticalScrollBar*, Count>& bars,
               const std::array<QLineEdit*, Count>& boxes, int index) {
  boxes[at(index)]->setText(QString::number(bars[at(index)]->fieldValue()));
}

}  // namespace

void frmMain::txtArmourQty_Change(int index) {
  acceptEntry(messages, txtArmourQty, vsbArmourQty, lblArmourQty, QuantityPrompt, index);
  CalcArmour(index);
  CalcShields(index);
}

void frmMain::txtShieldsQty_Change(int index) {
  acceptEntry(messages, txtShieldsQty, vsbShieldsQty, lblShieldsQty, QuantityPrompt, index);
  CalcArmour(index);
  CalcShields(index);
}

void frmMain::txtComputersQty_Change(int index) {
  acceptEntry(messages, txtComputersQty, vsbComputersQty, lblComputersQty, QuantityPrompt, index);
  CalcComputers(index);
}

void frmMain::txtJammersQty_Change(int index) {
  acceptEntry(messages, txtJammersQty, vsbJammersQty, lblJammersQty, QuantityPrompt, index);
  CalcJammers(index);
}

void frmMain::txtCapacitorsQty_Change(int index) {
  acceptEntry(messages, txtCapacitorsQty, vsbCapacitorsQty, lblCapacitorsQty, QuantityPrompt,
              index);
  CalcCapacitors(index);
}

void frmMain::txtDeflectorsQty_Change(int index) {
  acceptEntry(messages, txtDeflectorsQty, vsbDeflectorsQty, lblDeflectorsQty, QuantityPrompt,
              index);
  CalcDeflectors(index);
}

// The weapon quantities, the number of ships and the mass feed no derived value.
void frmMain::txtWeaponsQty_Change(int index) {
  acceptEntry(messages, txtWeaponsQty, vsbWeaponsQty, lblWeaponsQty, QuantityPrompt, index);
}

void frmMain::txtNumShips_Change(int index) {
  acceptEntry(messages, txtNumShips, vsbNumShips, lblNumShips, ShipsAndMassPrompt, index);
}

void frmMain::txtMass_Change(int index) {
  acceptEntry(messages, txtMass, vsbMass, lblMass, ShipsAndMassPrompt, index);
}

void frmMain::vsbArmourQty_Change(int index) { writeBack(vsbArmourQty, txtArmourQty, index); }
void frmMain::vsbShieldsQty_Change(int index) { writeBack(vsbShieldsQty, txtShieldsQty, index); }
void frmMain::vsbComputersQty_Change(int index) {
  writeBack(vsbComputersQty, txtComputersQty, index);
}
void frmMain::vsbJammersQty_Change(int index) { writeBack(vsbJammersQty, txtJammersQty, index); }
void frmMain::vsbCapacitorsQty_Change(int index) {
  writeBack(vsbCapacitorsQty, txtCapacitorsQty, index);
}
void frmMain::vsbDeflectorsQty_Change(int index) {
  writeBack(vsbDeflectorsQty, txtDeflectorsQty, index);
}
void frmMain::vsbWeaponsQty_Change(int index) { writeBack(vsbWeaponsQty, txtWeaponsQty, index); }
void frmMain::vsbNumShips_Change(int index) { writeBack(vsbNumShips, txtNumShips, index); }
void frmMain::vsbMass_Change(int index) { writeBack(vsbMass, txtMass, index); }

// The hull feeds the armour alone; armour, shields and "Regenerating Shields" feed both armour and
// shields, a new shield type recomputing the shields first.
void frmMain::cboHullType_Click(int index) { CalcArmour(index); }

void frmMain::cboArmourType_Click(int index) {
  CalcArmour(index);
  CalcShields(index);
}

void frmMain::cboShieldsType_Click(int index) {
  CalcShields(index);
  CalcArmour(index);
}

void frmMain::chkShieldsRegen_Click(int index) {
  CalcArmour(index);
  CalcShields(index);
}

void frmMain::cboComputersType_Click(int index) { CalcComputers(index); }
void frmMain::cboJammersType_Click(int index) { CalcJammers(index); }
void frmMain::cboCapacitorsType_Click(int index) { CalcCapacitors(index); }
void frmMain::cboDeflectorsType_Click(int index) { CalcDeflectors(index); }

}  // namespace dravolux
