/*
 * Reads the main window's controls and battle data into the JSON events of the replay. Tables of
 * member pointers fix which controls are read and in what order, and small readers turn one side's
 * controls into an array. The start-up and opened events share the description of both sides; the
 * message and end events share the progress reading. Nothing here changes the window, so an event
 * shows its state at the moment of the call.
 */
#include "window_events.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/controls/tri_state_check_box.h"
#include "ui/controls/type_list.h"
#include "ui/controls/vertical_scroll_bar.h"
#include "ui/main_window.h"
#include "ui/main_window_layout.h"

namespace dravolux::replay {
namespace {

using Controls = MainWindowControls;
using Members = std::vector<std::pair<std::string_view, JsonValue>>;

// One side's controls of each kind, in the order of the event's arrays; the weapon rows follow.
constexpr std::array<PerSide<QLabel> Controls::*, 6> ValueLabels = {
    &Controls::lblArmourValue,  &Controls::lblShieldsValue,    &Controls::lblComputersValue,
    &Controls::lblJammersValue, &Controls::lblCapacitorsValue, &Controls::lblDeflectorsValue};
// Array positions are the only labels these values have in the events, so reordering a table or
// inserting into it changes what a position means. With the seven weapon rows appended, a side has
// 9 + 7 = 16 texts.
constexpr std::array<PerSide<QLineEdit> Controls::*, 9> TextBoxes = {
    &Controls::txtShipDesc,   &Controls::txtMass,          &Controls::txtNumShips,
    &Controls::txtArmourQty,  &Controls::txtShieldsQty,    &Controls::txtComputersQty,
    &Controls::txtJammersQty, &Controls::txtCapacitorsQty, &Controls::txtDeflectorsQty};
constexpr std::array<PerSide<VerticalScrollBar> Controls::*, 8> ScrollBars = {
    &Controls::vsbMass,          &Controls::vsbNumShips,     &Controls::vsbArmourQty,
    &Controls::vsbShieldsQty,    &Controls::vsbComputersQty, &Controls::vsbJammersQty,
    &Controls::vsbCapacitorsQty, &Controls::vsbDeflectorsQty};
// Runs parallel to SideListNames: typeLists pairs the two by index, so a change to one needs the
// same change in the other.
constexpr std::array<PerSide<TypeList> Controls::*, 9> SideLists = {
    &Controls::cboHullType,    &Controls::cboSpeed,          &Controls::cboTactics,
    &Controls::cboArmourType,  &Controls::cboShieldsType,    &Controls::cboComputersType,
    &Controls::cboJammersType, &Controls::cboCapacitorsType, &Controls::cboDeflectorsType};
constexpr std::array<PerSide<TriStateCheckBox> Controls::*, 2> CheckBoxes = {&Controls::chkWarMonger,
                                                                             &Controls::chkShieldsRegen};

// The names under which the start-up event lists Side "A"'s type lists, the weapon rows last.
constexpr std::array<std::string_view, 9> SideListNames = {
    "Hull", "Speed", "Tactics", "Armour", "Shields", "Computers", "Jammers", "Capacitors", "Deflectors"};

// The table entry is a pointer to a member of the window's controls. Applying it to the window
// gives the pair for both sides, from which side, 0 or 1, picks one.
template <class Control>
const Control& at(const frmMain& window, PerSide<Control> Controls::*controls, int side) {
  return *(window.*controls).at(static_cast<std::size_t>(side));
}

// Weapon controls of both sides lie in one run, side 0 first: with seven rows a side, side 1 row 2
// is at 7 * 1 + 2 = 9.
const TypeList& weaponList(const frmMain& window, int side, int row) {
  return *window.cboWeaponsType.at(static_cast<std::size_t>(WeaponRowsPerSide * side + row));
}

// One side's controls of a kind, then the same kind in its seven weapon rows, each read as a value.
template <class Control, std::size_t Count, class Read>
JsonValue sideThenRows(const frmMain& window, int side,
                       const std::array<PerSide<Control> Controls::*, Count>& controls,
                       PerSlot<Control> Controls::*rows, Read read) {
  std::vector<JsonValue> items;
  for (auto control : controls) items.push_back(read(at(window, control, side)));
  for (int row = 0; row < WeaponRowsPerSide; ++row) {
    // Same layout as in weaponList, so side 1 starts right after the last row of side 0.
    items.push_back(read(*(window.*rows).at(static_cast<std::size_t>(WeaponRowsPerSide * side + row))));
  }
  return JsonValue::array(items);
}

// Calls sideValue for side 0 and then side 1, so position 0 in a pair is always side 0.
JsonValue bothSides(const auto& sideValue) { return JsonValue::array({sideValue(0), sideValue(1)}); }

JsonValue sideValues(const frmMain& window, int side) {
  const SideValues& values = window.sideValues;
  const auto s = static_cast<std::size_t>(side);
  // Same order as ValueLabels, so each number can be held against the caption at the same
  // position. The braces refuse a narrowing conversion: a field changed to floating point would
  // stop the build instead of losing its fraction.
  return JsonValue::numbers(
      std::array<std::int64_t, 6>{values.ArmourPerShip[s], values.ShieldsPerShip[s], values.ComputerPct[s],
                                  values.JammerPct[s], values.CapacitorFactor[s], values.DeflectorFactor[s]});
}

// The text the labels show, as opposed to the numbers behind it in sideValues.
JsonValue valueCaptions(const frmMain& window, int side) {
  return JsonValue::arrayOf(ValueLabels,
                            [&](auto labels) { return JsonValue::string(at(window, labels, side).text()); });
}

JsonValue texts(const frmMain& window, int side) {
  return sideThenRows(window, side, TextBoxes, &Controls::txtWeaponsQty,
                      [](const QLineEdit& box) { return JsonValue::string(box.text()); });
}

JsonValue bars(const frmMain& window, int side) {
  return sideThenRows(window, side, ScrollBars, &Controls::vsbWeaponsQty, [](const VerticalScrollBar& bar) {
    // The explicit std::int64_t chooses the integer overload of number; a plain int would be
    // ambiguous between it and double.
    return JsonValue::number(std::int64_t{bar.fieldValue()});
  });
}

JsonValue selected(const frmMain& window, int side) {
  return sideThenRows(window, side, SideLists, &Controls::cboWeaponsType, [](const TypeList& list) {
    return JsonValue::number(std::int64_t{list.selectedPosition()});
  });
}

// Written as numbers, not true or false, so that a third state stays distinct.
JsonValue checks(const frmMain& window, int side) {
  return JsonValue::arrayOf(
      CheckBoxes, [&](auto box) { return JsonValue::number(std::int64_t{at(window, box, side).value()}); });
}

JsonValue entries(const TypeList& list) {
  std::vector<JsonValue> items;
  for (int i = 0; i < list.entryCount(); ++i) items.push_back(JsonValue::string(list.itemText(i)));
  return JsonValue::array(items);
}

// Reads side 0 only, and for weapons only its first row; the entries of the other lists are not
// reported.
JsonValue typeLists(const frmMain& window) {
  Members members;
  for (std::size_t i = 0; i < SideLists.size(); ++i)
    members.emplace_back(SideListNames[i], entries(at(window, SideLists[i], 0)));
  members.emplace_back("Weapons", entries(weaponList(window, 0, 0)));
  return JsonValue::object(members);
}

// The tables are written whole, under their field names. The two First... members are single
// numbers, not arrays.
JsonValue catalogueTables(const ComponentCatalogue& c) {
  return JsonValue::object({
      {"HullArmour", JsonValue::numbers(c.HullArmour)},
      {"HullInit", JsonValue::numbers(c.HullInit)},
      {"HullFixed", JsonValue::numbers(c.HullFixed)},
      {"ArmourValue", JsonValue::numbers(c.ArmourValue)},
      {"ArmourShields", JsonValue::numbers(c.ArmourShields)},
      {"ShieldValue", JsonValue::numbers(c.ShieldValue)},
      {"ShieldArmour", JsonValue::numbers(c.ShieldArmour)},
      {"ComputerTypePct", JsonValue::numbers(c.ComputerTypePct)},
      {"ComputerTypeInit", JsonValue::numbers(c.ComputerTypeInit)},
      {"JammerTypePct", JsonValue::numbers(c.JammerTypePct)},
      {"CapacitorTypePct", JsonValue::numbers(c.CapacitorTypePct)},
      {"DeflectorTypePct", JsonValue::numbers(c.DeflectorTypePct)},
      {"WeaponDamage", JsonValue::numbers(c.WeaponDamage)},
      {"WeaponInit", JsonValue::numbers(c.WeaponInit)},
      {"WeaponRange", JsonValue::numbers(c.WeaponRange)},
      {"WeaponAccuracy", JsonValue::numbers(c.WeaponAccuracy)},
      {"FirstTorpedoType", JsonValue::number(std::int64_t{c.FirstTorpedoType})},
      {"FirstCapitalMissileType", JsonValue::number(std::int64_t{c.FirstCapitalMissileType})},
  });
}

Members sideDefinitions(std::string_view event, const frmMain& window) {
  // Takes a plain function, so a reader with the signature (window, side) can be added to the list
  // below by name alone.
  const auto per = [&](JsonValue (*field)(const frmMain&, int)) {
    return bothSides([&](int side) { return field(window, side); });
  };
  return {{"event", JsonValue::fromUtf8(event)},
          {"caption", JsonValue::string(window.windowTitle())},
          {"values", per(sideValues)},
          {"captions", per(valueCaptions)},
          {"texts", per(texts)},
          {"bars", per(bars)},
          {"selected", per(selected)},
          {"checks", per(checks)}};
}

// The progress label, the bar in percent and both result labels.
struct Progress {
  // Finished JSON values, which the events move out; a Progress therefore serves one event.
  JsonValue caption;
  JsonValue bar;
  JsonValue results;
};

// A message can come before there is a window. The result then keeps its shape, with an empty
// caption, a bar of 0 and two empty results, so the event has the same members either way.
Progress progressOf(const frmMain* window) {
  if (window == nullptr) {
    return {JsonValue::string(QString()), JsonValue::number(std::int64_t{0}),
            JsonValue::array({JsonValue::string(QString()), JsonValue::string(QString())})};
  }
  // The bar counts in steps finer than a percent. Dividing as double keeps the fraction: were
  // there 4 steps to a percent, 25 steps would give 6.25, where integer division gives 6.
  return {JsonValue::string(window->lblProgress->text()),
          JsonValue::number(window->prbProgress->value() / static_cast<double>(ProgressStepsPerPercent)),
          bothSides([&](int side) {
            return JsonValue::string(window->lblResults.at(static_cast<std::size_t>(side))->text());
          })};
}

}  // namespace

// The window may be null; progressOf supplies the blanks.
JsonValue messageEvent(const MessageRequest& request, const frmMain* window) {
  Progress progress = progressOf(window);
  return JsonValue::object({{"event", JsonValue::fromUtf8("message")},
                            {"buttons", JsonValue::number(std::int64_t{request.buttons})},
                            {"title", JsonValue::string(request.title)},
                            {"prompt", JsonValue::string(request.prompt)},
                            {"progress", std::move(progress.caption)},
                            {"bar", std::move(progress.bar)},
                            {"results", std::move(progress.results)}});
}

// Lists and catalogue are added after the shared members, so the start-up event begins with the
// same fields in the same order as the opened event.
JsonValue startupEvent(const frmMain& window) {
  Members members = sideDefinitions("startup", window);
  members.emplace_back("lists", typeLists(window));
  members.emplace_back("catalogue", catalogueTables(window.catalogue));
  return JsonValue::object(members);
}

JsonValue openedEvent(const frmMain& window) { return JsonValue::object(sideDefinitions("opened", window)); }

// Combines what the window shows with the battle's own state and log number. The log text is left
// out: the caller may append it as a last member by cutting off the closing brace, so this must
// stay an object with at least one member.
JsonValue endEvent(const frmMain& window) {
  Progress progress = progressOf(&window);
  Members members = {{"event", JsonValue::fromUtf8("end")},
                     {"caption", JsonValue::string(window.windowTitle())},
                     {"progress", std::move(progress.caption)},
                     {"bar", std::move(progress.bar)},
                     {"results", std::move(progress.results)}};
  const BattleState& state = window.battle.state();
  const BattleLog& log = window.battle.log();
  members.emplace_back("logNo", JsonValue::number(std::int64_t{log.LogNo}));
  members.emplace_back("shipsLeft", JsonValue::numbers(state.ShipsLeft));
  members.emplace_back("fleetArmour", JsonValue::numbers(state.FleetArmour));
  members.emplace_back("fleetShields", JsonValue::numbers(state.FleetShields));
  return JsonValue::object(members);
}

// Carries only the window title, read after the save action has run.
JsonValue savedEvent(const frmMain& window) {
  return JsonValue::object(
      {{"event", JsonValue::fromUtf8("saved")}, {"caption", JsonValue::string(window.windowTitle())}});
}

}  // namespace dravolux::replay
