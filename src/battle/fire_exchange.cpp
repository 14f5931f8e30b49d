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
  for (int i = 0; i < plan.count; ++i) {
    const int slot = plan.slots[i];
    const int side = sideOfSlot(slot);
    plan.bySide[side][plan.countBySide[side]++] = static_cast<std::int8_t>(slot);
  }
  plan.drawFree = true;
  for (int i = 0; i < plan.countBySide[0]; ++i) {
    const int slotA = plan.bySide[0][i];
    for (int j = 0; j < plan.countBySide[1]; ++j) {
      const int slotB = plan.bySide[1][j];
      const auto rowBit = static_cast<std::uint8_t>(1u << (slotB - RowsPerSide));
      if (firingKey_[slotB] == firingKey_[slotA]) {
        plan.equalRowsB[slotA] |= rowBit;
        plan.drawFree = false;
      }
      if (firingKey_[slotB] > firingKey_[slotA]) plan.greaterRowsB[slotA] |= rowBit;
    }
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
// and never draw against each other, so they leave A's best slot as the candidate, and A's slots
// fire in their plan order. Side "B"'s slots then meet that candidate in slot order: each B slot of
// equal key takes one draw, until one wins (it becomes the candidate) or a B slot of greater key
// takes over; from then on only B slots meet, without draws, and B's best of them wins.
void FireControl::fireByPlannedPasses(const FiringPlan& plan, bool commit, int range) {
  unsigned unfiredB = 0;
  for (int i = 0; i < plan.countBySide[1]; ++i) unfiredB |= 1u << (plan.bySide[1][i] - RowsPerSide);
  int nextA = 0;
  int nextB = 0;
  while (nextA < plan.countBySide[0] || unfiredB != 0) {
    while (nextB < plan.countBySide[1] && (unfiredB >> (plan.bySide[1][nextB] - RowsPerSide) & 1u) == 0) ++nextB;
    const int bestB = nextB < plan.countBySide[1] ? plan.bySide[1][nextB] : -1;
    int winner = bestB;
    if (nextA < plan.countBySide[0]) {
      const int bestA = plan.bySide[0][nextA];
      const unsigned greater = plan.greaterRowsB[bestA] & unfiredB;
      unsigned equal = plan.equalRowsB[bestA] & unfiredB;
      // Only the equal B slots before the first greater one meet A's candidate.
      if (greater != 0) equal &= (greater & (0u - greater)) - 1;
      winner = greater != 0 ? bestB : bestA;
      for (; equal != 0; equal &= equal - 1) {
        if (draw() < 0.5) continue;
        if (greater == 0) winner = RowsPerSide + std::countr_zero(equal);
        break;
      }
      if (winner == bestA) ++nextA;
    }
    if (winner >= RowsPerSide) unfiredB &= ~(1u << (winner - RowsPerSide));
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
    if (memo.shots != shots) memo = {shots, expectedHits(shots, chance)};
    expected = memo.expected;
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

  // A hit that carries a whole ship's armour destroys one ship; what it carries beyond is lost.
  // The damage per hit, armourDamage / hits rounded down, is at least perShip exactly when
  // armourDamage is at least hits x perShip.
  const std::int64_t perShip = armourPerShipLeft(target);
  if (hits > 0 && perShip >= 1 && armourDamage >= hits * perShip)
    return finishKills(target, hits * perShip, hits);
  return ResolveKills(target, armourDamage);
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
