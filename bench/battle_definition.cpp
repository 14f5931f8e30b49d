/*
 * Turns a battle's text description into a ready BattleSetup. Each line that is not skipped goes
 * through one dispatcher, which writes plain options straight into the set-up and keeps hull and
 * component choices apart as quantities and catalogue positions. Only after the last line are
 * those choices turned into weapon rows and per-ship values, so the lines within a side may come
 * in any order. Problems found in a line end the read with an exception giving the file and line.
 */
#include "battle_definition.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/derived_values.h"

namespace dravolux {
namespace {

// The defaults mean none of the list's first entry, so a component the file leaves out still has a
// valid position when the values are derived.
struct Part {
  std::int16_t quantity = 0;
  std::size_t type = 0;
};

// Choices that need the catalogue, and sometimes each other, before they mean anything to the
// battle.
struct SideChoices {
  std::size_t hull = 0;
  Part armour, shields, computers, jammers, capacitors, deflectors;
  std::vector<Part> weapons;
};

// Good for one read: the set-up, the current side and the line count build up in the members.
class DefinitionReader {
 public:
  DefinitionReader(const std::filesystem::path& file, const ComponentCatalogue& catalogue)
      : file_(file), catalogue_(catalogue) {}

  BattleSetup read() {
    std::ifstream in(file_);
    if (!in) throw std::runtime_error("cannot open " + file_.string());
    setup_.FirstTorpedoType = catalogue_.FirstTorpedoType;
    setup_.FirstCapitalMissileType = catalogue_.FirstCapitalMissileType;
    std::string line;
    while (std::getline(in, line)) {
      // Counted before anything is skipped, so the number in a message matches the line in the
      // file.
      ++lineNumber_;
      // Files with CRLF line ends leave a carriage return here. It goes before the empty test, or
      // a blank line would reach take and be refused.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line.front() == '#') continue;
      take(line);
    }
    // Both sides are derived even if the file names only one; the other keeps its defaults.
    for (int side = 0; side < SideCount; ++side) derive(side);
    return setup_;
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw std::runtime_error(file_.string() + " line " + std::to_string(lineNumber_) + ": " + why);
  }

  // The match is exact, including case and blanks; if a name occurs twice, the first position
  // wins.
  std::size_t position(const std::vector<std::string>& names, const std::string& name) const {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) fail("no entry named \"" + name + "\"");
    return static_cast<std::size_t>(found - names.begin());
  }

  std::int16_t number(const std::string& text) const {
    try {
      return static_cast<std::int16_t>(std::stoi(text));
    } catch (const std::exception&) {
      fail("\"" + text + "\" is not a number");
    }
  }

  // "99 Bench Plate": a quantity and a name from the list.
  Part part(const std::string& rest, const std::vector<std::string>& names) const {
    const std::size_t blank = rest.find(' ');
    if (blank == std::string::npos) fail("a quantity and a name are needed");
    // Only the first blank separates, so names may contain blanks: "99 Bench Plate" gives 99 and
    // "Bench Plate".
    return {number(rest.substr(0, blank)), position(names, rest.substr(blank + 1))};
  }

  // Whole-line options are compared first, since "war monger" would otherwise be split into a key
  // and a rest.
  void take(const std::string& line) {
    if (line == "to the death") return void(setup_.oneTurn = false);
    if (line == "one turn") return void(setup_.oneTurn = true);
    if (line == "energy dampener") return void(setup_.energyDampener = true);
    // "side A" selects index 0 and "side B" index 1; later lines belong to that side until the
    // next such line.
    if (line == "side A" || line == "side B") return void(side_ = line.back() - 'A');
    // Until a side line is read side_ is -1, which must not index the arrays below.
    if (side_ < 0) fail("a side is needed first");
    SideSetup& side = setup_.sides[side_];
    SideChoices& choices = choices_[side_];
    if (line == "war monger") return void(side.warMonger = true);
    if (line == "regenerating shields") return void(side.regeneratingShields = true);
    const std::size_t blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    // A repeated key replaces the earlier choice, except weapon, which adds a row; a weapon beyond
    // RowsPerSide falls through to the failure at the end.
    if (key == "hull") choices.hull = position(catalogue_.HullNames, rest);
    else if (key == "speed") side.speedPosition = static_cast<int>(position(catalogue_.SpeedNames, rest));
    else if (key == "tactics") side.tactic = static_cast<int>(position(catalogue_.TacticsNames, rest));
    else if (key == "mass") side.mass = number(rest);
    else if (key == "ships") side.ships = number(rest);
    else if (key == "armour") choices.armour = part(rest, catalogue_.ArmourNames);
    else if (key == "shields") choices.shields = part(rest, catalogue_.ShieldNames);
    else if (key == "computers") choices.computers = part(rest, catalogue_.ComputerNames);
    else if (key == "jammers") choices.jammers = part(rest, catalogue_.JammerNames);
    else if (key == "capacitors") choices.capacitors = part(rest, catalogue_.CapacitorNames);
    else if (key == "deflectors") choices.deflectors = part(rest, catalogue_.DeflectorNames);
    else if (key == "weapon" && choices.weapons.size() < RowsPerSide) choices.weapons.push_back(part(rest, catalogue_.WeaponNames));
    else fail("cannot read \"" + line + "\"");
  }

  void derive(int sideIndex) {
    SideSetup& side = setup_.sides[sideIndex];
    const SideChoices& c = choices_[sideIndex];
    const ComponentCatalogue& cat = catalogue_;
    const int regenerating = side.regeneratingShields ? CheckTicked : 0;
    takeHullType(side, cat, c.hull);
    takeComputers(side, cat, c.computers.quantity, c.computers.type);
    side.deflectorQuantity = c.deflectors.quantity;
    for (std::size_t row = 0; row < c.weapons.size(); ++row)
      side.rows[row] = weaponRow(cat, static_cast<std::uint8_t>(c.weapons[row].quantity), c.weapons[row].type);
    SideValues& values = setup_.values;
    // Armour and shields each take both components, because shields can add armour and armour can
    // add shields.
    values.ArmourPerShip[sideIndex] =
        armourPerShip(cat.HullArmour[c.hull], {c.armour.quantity, cat.ArmourValue[c.armour.type]},
                      {c.shields.quantity, cat.ShieldArmour[c.shields.type]}, regenerating);
    values.ShieldsPerShip[sideIndex] =
        shieldsPerShip({c.shields.quantity, cat.ShieldValue[c.shields.type]},
                       {c.armour.quantity, cat.ArmourShields[c.armour.type]}, regenerating);
    values.ComputerPct[sideIndex] = stackedPercentage(c.computers.quantity, cat.ComputerTypePct[c.computers.type]);
    values.JammerPct[sideIndex] = stackedPercentage(c.jammers.quantity, cat.JammerTypePct[c.jammers.type]);
    values.CapacitorFactor[sideIndex] = capacitorFactor(c.capacitors.quantity, cat.CapacitorTypePct[c.capacitors.type]);
    values.DeflectorFactor[sideIndex] = deflectorFactor(c.deflectors.quantity, cat.DeflectorTypePct[c.deflectors.type]);
  }

  const std::filesystem::path file_;
  const ComponentCatalogue& catalogue_;
  BattleSetup setup_;
  SideChoices choices_[SideCount];
  int side_ = -1;
  int lineNumber_ = 0;
};

}  // namespace

BattleSetup readBattleDefinition(const std::filesystem::path& file, const ComponentCatalogue& catalogue) {
  return DefinitionReader(file, catalogue).read();
}

}  // namespace dravolux
