#include "battle/fire_exchange.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "battle/whole_division.h"
#include "catalogue/rounding.h"

namespace dravolux {
namespace {

constexpr std::string_view SapperEnding = "Sapper";
constexpr int otherSide(int side) { return 1 - side; }

// 0.9 to the power of the range, as a beam loses strength with every square.
double falloff(int range) {
  static const std::array<double, 10> powers = [] {
    std::array<double, 10> table{};
    for (int r = 0; r < 10; ++r) table[r] = std::pow(0.9, r);
    return table;
  }();
  return range < 10 ? powers[range] : std::pow(0.9, range);
}

// value x factor / 100, the quotient rounded half to even.
std::int64_t applyPercent(std::int64_t value, std::int64_t factor) {
  return Fixed::fromRaw(value * factor * (Fixed::Scale / 100)).roundToInteger();
}

// Accuracy with battle computers against jammers, each step in double precision; the exact
// result has at most four decimals. Kept within 0 to 1 for percentages beyond their limits.
Fixed torpedoHitChance(std::uint8_t accuracy, int computerPct, int jammerPct) {
  const double chance = std::min<int>(accuracy, 100) / 100.0;
  const int net = computerPct - jammerPct;
  double result = chance;
  if (net < 0) result = chance * (1 - std::abs(net) / 100.0);
  if (net > 0) result = 1 - (1 - chance) * (100 - net) / 100.0;
  return std::clamp(Fixed::fromDouble(result), Fixed::fromInt(0), Fixed::fromInt(1));
}

std::int32_t storeFleetValue(std::int64_t value) { return narrowClamped<std::int32_t>(value); }

}  // namespace

ExchangeRules exchangeRulesFrom(const BattleSetup& setup) {
  ExchangeRules rules;
  rules.values = setup.values;
  for (int side = 0; side < SideCount; ++side) {
    const SideSetup& sideSetup = setup.sides[side];
    rules.deflectorsFitted[side] = sideSetup.deflectorQuantity >= 1;
    for (int row = 0; row < RowsPerSide; ++row) {
      const WeaponRowSetup& rowSetup = sideSetup.rows[row];
      SlotWeapon& weapon = rules.weapons[RowsPerSide * side + row];
      weapon.name = rowSetup.weaponName;
      weapon.torpedo = rowSetup.weaponType >= setup.FirstTorpedoType;
      weapon.capitalMissile = weapon.torpedo && rowSetup.weaponType >= setup.FirstCapitalMissileType;
      weapon.sapper = !weapon.torpedo && weapon.name.ends_with(SapperEnding);
    }
  }
  return rules;
}

FireControl::FireControl(BattleState& state, BattleLog& log, const ExchangeRules& rules,
                         RandomSource& random, FiringShortcuts shortcuts)
    : state_(state), log_(log), rules_(rules), random_(random), shortcuts_(shortcuts) {
  for (int slot = 0; slot < SlotCount; ++slot) {
    const int side = sideOfSlot(slot);
    hitChance_[slot] = torpedoHitChance(state_.SlotAccuracy[slot], rules_.values.ComputerPct[side],
                                        rules_.values.JammerPct[otherSide(side)]);
  }
  const FiringKeys keys = firingKeys(state_);
  for (int range = 0; range < PlannedRanges; ++range) plans_[range] = planFiring(state_, keys, range);
}

double FireControl::draw() {
  ++drawsTaken_;
  return random_.Draw();
}

FireControl::Fleets FireControl::fleets() const {
  return {state_.ShipsLeft[0],   state_.ShipsLeft[1],    state_.FleetArmour[0],
          state_.FleetArmour[1], state_.FleetShields[0], state_.FleetShields[1]};
}

void FireControl::restoreFleets(const Fleets& saved) {
  for (int side = 0; side < SideCount; ++side) {
    state_.ShipsLeft[side] = saved[side];
    state_.FleetArmour[side] = saved[SideCount + side];
    state_.FleetShields[side] = saved[2 * SideCount + side];
  }
}

bool FireControl::sideEliminated() const { return state_.ShipsLeft[0] <= 0 || state_.ShipsLeft[1] <= 0; }

void FireControl::FireExchange(bool commit, int range) {
  const bool planned = shortcutsTaken() && range >= 0 && range < PlannedRanges;
  // In one round every movement step starts its trial exchanges from the same fleets.
  TrialMemo* memo = (!commit && planned) ? &trialMemos_[range] : nullptr;
  const Fleets saved = fleets();
  if (memo && memo->filled && memo->fleets == saved) {
    if (memo->quiet) replayDraws(plans_[range]);
    state_.Damage = memo->damage;
    return;
  }
  if (memo && quietTrial(plans_[range], range)) {
    *memo = TrialMemo{true, true, saved, state_.Damage};
    return;
  }
  drawsTaken_ = 0;
  if (!planned) {
    fireByPasses(commit, range);
  } else if (plans_[range].drawFree) {
    fireByPlan(plans_[range], commit, range);
  } else {
    runPlannedPasses(plans_[range], [this] { return draw(); }, [&](int slot) {
      fireSlot(slot, commit, range);
      return sideEliminated();
    });
  }
  if (commit) return;
  for (int side = 0; side < SideCount; ++side) {
    state_.Damage[side] = (std::int64_t{saved[SideCount + side]} - state_.FleetArmour[side]) +
                          (std::int64_t{saved[2 * SideCount + side]} - state_.FleetShields[side]);
  }
  restoreFleets(saved);
  if (memo && drawsTaken_ == 0) *memo = TrialMemo{true, false, saved, state_.Damage};
}

// The exchange as a sequence of firing passes, each a scan of all fourteen slots.
void FireControl::fireByPasses(bool commit, int range) {
  std::array<bool, SlotCount> fired{};
  // Which slots are ruled out and each slot's effective initiative cannot change within an
  // exchange, so one marking serves every pass.
  std::array<std::int32_t, SlotCount> order{};
  for (int slot = 0; slot < SlotCount; ++slot) {
    if (state_.SlotQty[slot] == 0 || state_.SlotRange[slot] < range) fired[slot] = true;
    order[slot] = state_.Initiative[sideOfSlot(slot)] + state_.SlotInit[slot];
  }
  while (true) {
    const int candidate = scanForCandidate(fired, order);
    if (candidate >= 0) {
      fired[candidate] = true;
      fireSlot(candidate, commit, range);
    }
    if (std::all_of(fired.begin(), fired.end(), [](bool f) { return f; }) || sideEliminated()) return;
  }
}

// One pass's choice of the slot that fires next, or -1 when every slot has fired.
int FireControl::scanForCandidate(const std::array<bool, SlotCount>& fired,
                                  const std::array<std::int32_t, SlotCount>& order) {
  int candidate = 0;
  for (int i = 1; i < SlotCount; ++i) {
    if (fired[i]) continue;
    if (fired[candidate]) {
      candidate = i;
    } else if (order[i] > order[candidate]) {
      candidate = i;
    } else if (order[i] == order[candidate] && state_.SlotRange[i] < state_.SlotRange[candidate]) {
      candidate = i;
    } else if (order[i] == order[candidate] && state_.SlotRange[i] == state_.SlotRange[candidate] &&
               sideOfSlot(i) != sideOfSlot(candidate)) {
      if (draw() >= 0.5) candidate = i;
    }
  }
  return fired[candidate] ? -1 : candidate;
}

void FireControl::fireByPlan(const FiringPlan& plan, bool commit, int range) {
  for (int i = 0; i < plan.count; ++i) {
    fireSlot(plan.orderedSlots[i], commit, range);
    if (sideEliminated()) return;
  }
}

// The draws of a quiet exchange's firing passes, which no salvo can end early.
void FireControl::replayDraws(const FiringPlan& plan) {
  if (plan.drawFree) return;
  runPlannedPasses(plan, [this] { return draw(); }, [](int) { return false; });
}

// A trial exchange in which, whatever the firing order, no target's shields run out and no ship
// is killed: every beam then ends in the shields, every torpedo salvo keeps its hits and strikes
// the armour with hits x half, and each such salvo lowers the armour of S ships by S x (that
// divided by S, rounded up). The losses are the same in every order, so only the firing passes
// are run, for their draws, and Damage is filled from the sums. False, with nothing changed,
// when that cannot be shown.
bool FireControl::quietTrial(const FiringPlan& plan, int range) {
  std::array<std::int64_t, SideCount> perShip{}, shieldLoss{}, armourSteps{}, largestArmourDamage{};
  for (int side = 0; side < SideCount; ++side) {
    perShip[side] = armourPerShipLeft(side);
    if (perShip[side] < 1 || state_.FleetArmour[side] != state_.ShipsLeft[side] * perShip[side]) return false;
  }
  for (int i = 0; i < plan.count; ++i) {
    const int slot = plan.orderedSlots[i];
    const int side = sideOfSlot(slot);
    const int target = otherSide(side);
    const std::int64_t damage = state_.SlotDamage[slot];
    if (damage < 0) return false;
    if (!rules_.weapons[slot].torpedo) {
      shieldLoss[target] += beamSalvo(slot, range);
      continue;
    }
    const std::int64_t shots = std::int64_t{state_.ShipsLeft[side]} * state_.SlotQty[slot];
    const ExpectedHits expected = torpedoSalvo(slot, shots);
    if (expected.rolled) return false;
    const std::int64_t half = damage / 2;
    shieldLoss[target] += (shots - expected.hits) * (damage / 8) + expected.hits * half;
    const std::int64_t armourDamage = expected.hits * half;
    const std::int64_t ships = state_.ShipsLeft[target];
    armourSteps[target] += (armourDamage + ships - 1) / ships;
    largestArmourDamage[target] = std::max(largestArmourDamage[target], armourDamage);
  }
  for (int side = 0; side < SideCount; ++side) {
    // Shields above 0 after every salvo; every salvo's armour damage below the armour per ship
    // left at its turn, however many salvos went before it.
    if (shieldLoss[side] >= state_.FleetShields[side]) return false;
    if (armourSteps[side] + largestArmourDamage[side] >= perShip[side]) return false;
  }
  for (int side = 0; side < SideCount; ++side)
    state_.Damage[side] = shieldLoss[side] + state_.ShipsLeft[side] * armourSteps[side];
  replayDraws(plan);
  return true;
}

void FireControl::fireSlot(int slot, bool commit, int range) {
  const int target = otherSide(sideOfSlot(slot));
  const std::int32_t shieldsBefore = state_.FleetShields[target];
  const std::int32_t armourBefore = state_.FleetArmour[target];
  const std::int64_t killed = rules_.weapons[slot].torpedo ? FireTorpedo(slot) : FireBeam(slot, range);
  if (!commit) return;
  const SalvoOutcome outcome{std::int64_t{shieldsBefore} - state_.FleetShields[target],
                             std::int64_t{armourBefore} - state_.FleetArmour[target], killed};
  appendFiringEntry(log_, slot, rules_.weapons[slot].name, range, outcome);
}

// The beam salvo's damage before it strikes: ships x damage x quantity, the fall-off over the
// range, the firer's capacitors and the target's deflectors.
std::int64_t FireControl::beamDamage(int slot, int range) const {
  const int side = sideOfSlot(slot);
  const int target = otherSide(side);
  std::int64_t damage = std::int64_t{state_.ShipsLeft[side]} * state_.SlotDamage[slot] * state_.SlotQty[slot];
  if (range > 0) damage = static_cast<std::int64_t>(std::floor(static_cast<double>(damage) * falloff(range)));
  if (rules_.values.CapacitorFactor[side] != 0)
    damage = applyPercent(damage, rules_.values.CapacitorFactor[side]);
  if (rules_.deflectorsFitted[target]) damage = applyPercent(damage, rules_.values.DeflectorFactor[target]);
  return damage;
}

// The beam damage, remembered with the firer's ships left it was worked out for.
std::int64_t FireControl::beamSalvo(int slot, int range) {
  if (!shortcutsTaken() || range < 0 || range >= PlannedRanges) return beamDamage(slot, range);
  const std::int32_t shipsLeft = state_.ShipsLeft[sideOfSlot(slot)];
  BeamMemo& memo = beamMemos_[slot][range];
  if (memo.shipsLeft != shipsLeft) memo = {shipsLeft, beamDamage(slot, range)};
  return memo.damage;
}

std::int64_t FireControl::FireBeam(int slot, int range) {
  const int target = otherSide(sideOfSlot(slot));
  const std::int64_t damage = beamSalvo(slot, range);

  std::int64_t shields = std::int64_t{state_.FleetShields[target]} - damage;
  std::int64_t armourDamage = 0;
  if (shields < 0) {
    armourDamage = -shields;
    shields = 0;
  }
  state_.FleetShields[target] = storeFleetValue(shields);
  if (rules_.weapons[slot].sapper) armourDamage = 0;
  return ResolveKills(target, armourDamage);
}

std::int64_t FireControl::FireTorpedo(int slot) {
  const int side = sideOfSlot(slot);
  const int target = otherSide(side);
  const std::int64_t shots = std::int64_t{state_.ShipsLeft[side]} * state_.SlotQty[slot];
  const Fixed chance = hitChance_[slot];

  const ExpectedHits expected = torpedoSalvo(slot, shots);
  const std::int64_t hits = expected.rolled ? rolledHits(shots, chance) : expected.hits;

  // Misses strike the shields alone with an eighth of the damage.
  const std::int64_t misses = shots - hits;
  std::int64_t shields = std::int64_t{state_.FleetShields[target]} -
                         misses * divideDown(state_.SlotDamage[slot], 8);
  shields = std::max<std::int64_t>(shields, 0);
  // Decided after the misses, before the hits.
  const std::int64_t factor = (shields == 0 && rules_.weapons[slot].capitalMissile) ? 2 : 1;

  // Each hit strikes shields and armour with half its damage each.
  const std::int64_t half = divideDown(state_.SlotDamage[slot], 2);
  shields -= hits * half;
  std::int64_t overflow = 0;
  if (shields < 0) {
    overflow = -shields;
    shields = 0;
  }
  state_.FleetShields[target] = storeFleetValue(shields);
  const std::int64_t armourDamage = (overflow + hits * half) * factor;

  // A hit that carries a whole ship's armour destroys one ship; what it carries beyond is lost.
  // The damage per hit, armourDamage / hits rounded down, is at least perShip exactly when
  // armourDamage is at least hits x perShip.
  const std::int64_t perShip = armourPerShipLeft(target);
  if (hits > 0 && perShip >= 1 && armourDamage >= hits * perShip)
    return finishKills(target, hits * perShip, hits);
  return ResolveKills(target, armourDamage);
}

// The expected hits, remembered with the shots they were worked out for.
FireControl::ExpectedHits FireControl::torpedoSalvo(int slot, std::int64_t shots) {
  if (!shortcutsTaken()) return expectedHits(shots, hitChance_[slot]);
  TorpedoMemo& memo = torpedoMemos_[slot];
  if (memo.shots != shots) memo = {shots, expectedHits(shots, hitChance_[slot])};
  return memo.expected;
}

// Rounding a small salvo's expected hits would distort it too much: a ratio of rounded to
// expected hits outside 0.9 to 1.1 has every shot rolled instead.
FireControl::ExpectedHits FireControl::expectedHits(std::int64_t shots, Fixed chance) {
  // A hit chance of 0 hits nothing and needs no rounding test (it would divide by the chance).
  if (chance <= Fixed::fromInt(0) || shots <= 0) return {};
  const std::int64_t hits = (chance * shots).roundToInteger();
  const Fixed ratio = Fixed::fromDouble(static_cast<double>(hits) / static_cast<double>(shots) /
                                        chance.toDouble());
  if (ratio < Fixed::fromRaw(9'000) || ratio > Fixed::fromRaw(11'000)) return {0, true};
  return {hits, false};
}

// Every shot rolled in turn: it hits when the hit chance is greater than its draw.
std::int64_t FireControl::rolledHits(std::int64_t shots, Fixed chance) {
  const double chanceValue = chance.toDouble();
  std::int64_t hits = 0;
  for (std::int64_t shot = 0; shot < shots; ++shot)
    if (chanceValue > draw()) ++hits;
  return hits;
}

std::int64_t FireControl::ResolveKills(int side, std::int64_t armourDamage) {
  const std::int64_t perShip = armourPerShipLeft(side);
  // A side without armour loses every ship that any salvo reaches.
  std::int64_t killed = state_.ShipsLeft[side];
  if (perShip >= 1) killed = (armourDamage >= 0 && armourDamage < perShip) ? 0 : divideDown(armourDamage, perShip);
  return finishKills(side, armourDamage, killed);
}

std::int64_t FireControl::finishKills(int side, std::int64_t armourDamage, std::int64_t shipsKilled) {
  shipsKilled = std::min<std::int64_t>(shipsKilled, state_.ShipsLeft[side]);
  // Damage below 0 (a negative weapon damage in the data file) raises no ships.
  shipsKilled = std::max<std::int64_t>(shipsKilled, 0);
  const std::int64_t shipsLeft = state_.ShipsLeft[side] - shipsKilled;
  const std::int64_t armour = std::int64_t{state_.FleetArmour[side]} - armourDamage;
  if (armour <= 0 || shipsLeft <= 0) {
    state_.ShipsLeft[side] = 0;
    state_.FleetArmour[side] = 0;
    return shipsKilled;
  }
  // The rest of the damage is spread evenly over the survivors; the remainder is lost. A salvo
  // that changes nothing leaves the armour per ship as it was. (Armour is capped at 32 bits
  // first for damage below 0, so the product fits.)
  const std::int64_t perShip =
      (shipsKilled == 0 && armourDamage == 0)
          ? armourPerShipLeft(side)
          : divideDown(std::min<std::int64_t>(armour, std::numeric_limits<std::int32_t>::max()), shipsLeft);
  state_.ShipsLeft[side] = static_cast<std::int32_t>(shipsLeft);
  state_.FleetArmour[side] = static_cast<std::int32_t>(shipsLeft * perShip);
  if (shortcutsTaken()) armourMemos_[side] = {state_.FleetArmour[side], state_.ShipsLeft[side], perShip};
  return shipsKilled;
}

// FleetArmour / ShipsLeft rounded down; 0 for a side without ships.
std::int64_t FireControl::armourPerShipLeft(int side) {
  if (state_.ShipsLeft[side] <= 0) return 0;
  ArmourMemo& memo = armourMemos_[side];
  if (shortcutsTaken() && memo.fleetArmour == state_.FleetArmour[side] && memo.shipsLeft == state_.ShipsLeft[side])
    return memo.perShip;
  const std::int64_t perShip = divideDown(state_.FleetArmour[side], state_.ShipsLeft[side]);
  if (shortcutsTaken()) memo = {state_.FleetArmour[side], state_.ShipsLeft[side], perShip};
  return perShip;
}

}  // namespace dravolux
