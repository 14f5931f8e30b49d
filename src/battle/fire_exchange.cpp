#include "battle/fire_exchange.h"

#include <algorithm>
#include <bit>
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

constexpr std::int64_t RangeSpan = 1 << 16;
constexpr unsigned SideSlotsMask = (1u << RowsPerSide) - 1;

// The hits of a salvo rounded from its expected value, or whether every shot must be rolled
// instead: rounding a small salvo's expected hits would distort it too much.
struct ExpectedHits {
  std::int64_t hits = 0;
  bool rolled = false;
};

ExpectedHits expectedHits(std::int64_t shots, Fixed chance) {
  // A hit chance of 0 hits nothing and needs no rounding test (it would divide by the chance).
  if (chance <= Fixed::fromInt(0) || shots <= 0) return {};
  const std::int64_t hits = (chance * shots).roundToInteger();
  const Fixed ratio = Fixed::fromDouble(static_cast<double>(hits) / static_cast<double>(shots) /
                                        chance.toDouble());
  if (ratio < Fixed::fromRaw(9'000) || ratio > Fixed::fromRaw(11'000)) return {0, true};
  return {hits, false};
}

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
    const std::int64_t order = std::int64_t{state_.Initiative[side]} + state_.SlotInit[slot];
    firingKey_[slot] = order * RangeSpan + (RangeSpan / 2 - 1 - state_.SlotRange[slot]);
  }
  for (int range = 0; range < PlannedRanges; ++range) plans_[range] = planFor(range);
}

double FireControl::draw() {
  ++drawsTaken_;
  return random_.Draw();
}

// The firing order at a range is fixed for the whole battle unless two slots of different sides
// that both reach it share effective initiative and reach: only those comparisons draw.
FireControl::FiringPlan FireControl::planFor(int range) const {
  FiringPlan plan;
  for (int slot = 0; slot < SlotCount; ++slot)
    if (state_.SlotQty[slot] > 0 && state_.SlotRange[slot] >= range)
      plan.slots[plan.count++] = static_cast<std::int8_t>(slot);
  std::stable_sort(plan.slots.begin(), plan.slots.begin() + plan.count,
                   [&](int a, int b) { return firingKey_[a] > firingKey_[b]; });
  plan.drawFree = true;
  for (int i = 1; i < plan.count; ++i) {
    const int a = plan.slots[i - 1], b = plan.slots[i];
    // Sorted, equal keys stand together; A's slots before B's within them.
    if (firingKey_[a] == firingKey_[b] && sideOfSlot(a) != sideOfSlot(b)) plan.drawFree = false;
  }
  return plan;
}

std::array<std::int32_t, 3 * SideCount> FireControl::fleets() const {
  return {state_.ShipsLeft[0], state_.ShipsLeft[1], state_.FleetArmour[0],
          state_.FleetArmour[1], state_.FleetShields[0], state_.FleetShields[1]};
}

void FireControl::restoreFleets(const std::array<std::int32_t, 3 * SideCount>& saved) {
  for (int side = 0; side < SideCount; ++side) {
    state_.ShipsLeft[side] = saved[side];
    state_.FleetArmour[side] = saved[SideCount + side];
    state_.FleetShields[side] = saved[2 * SideCount + side];
  }
}

bool FireControl::sideEliminated() const { return state_.ShipsLeft[0] <= 0 || state_.ShipsLeft[1] <= 0; }

void FireControl::FireExchange(bool commit, int range) {
  const bool planned = shortcutsTaken() && range >= 0 && range < PlannedRanges;
  // Without draws a trial exchange depends on nothing but the fleets it starts from, and in one
  // round every movement step starts from the same fleets.
  TrialMemo* memo = (!commit && planned) ? &trialMemos_[range] : nullptr;
  const auto saved = fleets();
  if (memo && memo->filled && memo->fleets == saved) {
    state_.Damage = memo->damage;
    return;
  }
  drawsTaken_ = 0;
  if (!planned)
    fireByPasses(commit, range);
  else if (plans_[range].drawFree)
    fireByPlan(plans_[range], commit, range);
  else
    fireByPlannedPasses(plans_[range], commit, range);
  if (commit) return;
  for (int side = 0; side < SideCount; ++side) {
    state_.Damage[side] =
        (std::int64_t{saved[SideCount + side]} - state_.FleetArmour[side]) +
        (std::int64_t{saved[2 * SideCount + side]} - state_.FleetShields[side]);
  }
  restoreFleets(saved);
  if (memo && drawsTaken_ == 0) *memo = TrialMemo{true, saved, state_.Damage};
}

void FireControl::fireByPlan(const FiringPlan& plan, bool commit, int range) {
  for (int i = 0; i < plan.count; ++i) {
    fireSlot(plan.slots[i], commit, range);
    if (sideEliminated()) return;
  }
}

// The passes of the scan below, worked out from the plan. Side "A"'s slots come first in the scan
// and never draw against each other, so it ends them with A's best slot left; Side "B"'s slots
// then draw against that one, in slot order, for as long as it stays the candidate: each B slot
// of equal key takes one draw, until one wins or a B slot of greater key takes over.
void FireControl::fireByPlannedPasses(const FiringPlan& plan, bool commit, int range) {
  unsigned unfired = 0;
  for (int i = 0; i < plan.count; ++i) unfired |= 1u << plan.slots[i];
  while (unfired != 0) {
    int bestA = -1, bestB = -1;
    for (int i = 0; i < plan.count && (bestA < 0 || bestB < 0); ++i) {
      const int slot = plan.slots[i];
      if ((unfired >> slot & 1u) == 0) continue;
      int& best = sideOfSlot(slot) == 0 ? bestA : bestB;
      if (best < 0) best = slot;
    }
    int winner = bestA;
    if (bestA < 0) {
      winner = bestB;
    } else if (bestB >= 0 && firingKey_[bestB] >= firingKey_[bestA]) {
      const std::int64_t keyA = firingKey_[bestA];
      if (firingKey_[bestB] > keyA) winner = bestB;
      for (unsigned sideB = (unfired >> RowsPerSide) & SideSlotsMask; sideB != 0; sideB &= sideB - 1) {
        const int slot = RowsPerSide + std::countr_zero(sideB);
        if (firingKey_[slot] > keyA) break;
        if (firingKey_[slot] == keyA && draw() >= 0.5) {
          if (firingKey_[bestB] == keyA) winner = slot;
          break;
        }
      }
    }
    unfired &= ~(1u << winner);
    fireSlot(winner, commit, range);
    if (sideEliminated()) return;
  }
}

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
    if (std::all_of(fired.begin(), fired.end(), [](bool f) { return f; }) || sideEliminated())
      return;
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

std::int64_t FireControl::FireBeam(int slot, int range) {
  const int side = sideOfSlot(slot);
  const int target = otherSide(side);
  std::int64_t damage = 0;
  if (shortcutsTaken() && range >= 0 && range < PlannedRanges) {
    BeamMemo& memo = beamMemos_[slot][range];
    if (memo.shipsLeft != state_.ShipsLeft[side]) memo = {state_.ShipsLeft[side], beamDamage(slot, range)};
    damage = memo.damage;
  } else {
    damage = beamDamage(slot, range);
  }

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

  ExpectedHits expected;
  if (shortcutsTaken()) {
    TorpedoMemo& memo = torpedoMemos_[slot];
    if (memo.shots != shots) {
      const ExpectedHits fresh = expectedHits(shots, chance);
      memo = {shots, fresh.hits, fresh.rolled};
    }
    expected = {memo.hits, memo.rolled};
  } else {
    expected = expectedHits(shots, chance);
  }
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

  const std::int64_t damagePerHit = hits > 0 ? divideDown(armourDamage, hits) : 0;
  const std::int64_t perShip = armourPerShipLeft(target);
  // A hit that carries a whole ship's armour destroys one ship; what it carries beyond is lost.
  if (perShip >= 1 && damagePerHit >= perShip) return finishKills(target, hits * perShip, hits);
  return ResolveKills(target, armourDamage);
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
  const std::int64_t killed = perShip >= 1 ? divideDown(armourDamage, perShip) : state_.ShipsLeft[side];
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
  // The rest of the damage is spread evenly over the survivors; the remainder is lost.
  const std::int64_t perShip =
      std::min<std::int64_t>(divideDown(armour, shipsLeft), std::numeric_limits<std::int32_t>::max() / shipsLeft);
  state_.ShipsLeft[side] = static_cast<std::int32_t>(shipsLeft);
  state_.FleetArmour[side] = static_cast<std::int32_t>(shipsLeft * perShip);
  return shipsKilled;
}

// FleetArmour / ShipsLeft rounded down; 0 for a side without ships.
std::int64_t FireControl::armourPerShipLeft(int side) const {
  if (state_.ShipsLeft[side] <= 0) return 0;
  return divideDown(state_.FleetArmour[side], state_.ShipsLeft[side]);
}

}  // namespace dravolux
