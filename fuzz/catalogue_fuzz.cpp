// Arbitrary bytes as the component data file: the reader must either fill a catalogue that keeps
// every limit or report one fault, and never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalogue/catalogue_reader.h"

// Feeds the bytes to the reader from memory, "fuzz.dat" serving only as the name it is given. A
// trap ends the process, which libFuzzer records as a finding; returning 0 means the input was
// handled properly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using dravolux::CatalogueRead;
  using dravolux::ComponentCatalogue;
  const CatalogueRead read =
      dravolux::readCatalogue(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.dat");
  if (read.status != CatalogueRead::Status::Read) {
    // Refused bytes must come back as Faulty with a message; another status, or a silent refusal,
    // is a finding too.
    if (read.status != CatalogueRead::Status::Faulty || read.message.empty()) __builtin_trap();
    return 0;
  }
  const ComponentCatalogue& c = read.catalogue;
  // Speeds and tactics have only a minimum count here, the other lists a maximum as well. The
  // torpedo and capital missile positions point into the weapon list, so they must lie strictly
  // below its size.
  const bool withinLimits =
      !c.HullNames.empty() && c.HullNames.size() <= ComponentCatalogue::MaxHulls && c.SpeedNames.size() >= 2 &&
      c.TacticsNames.size() >= 3 && !c.ArmourNames.empty() && c.ArmourNames.size() <= ComponentCatalogue::MaxArmour &&
      !c.ShieldNames.empty() && c.ShieldNames.size() <= ComponentCatalogue::MaxShields && !c.ComputerNames.empty() &&
      c.ComputerNames.size() <= ComponentCatalogue::MaxComputers && c.JammerNames.size() >= 2 &&
      c.JammerNames.size() <= ComponentCatalogue::MaxJammers && !c.CapacitorNames.empty() &&
      c.CapacitorNames.size() <= ComponentCatalogue::MaxCapacitors && !c.DeflectorNames.empty() &&
      c.DeflectorNames.size() <= ComponentCatalogue::MaxDeflectors && !c.WeaponNames.empty() &&
      c.WeaponNames.size() <= ComponentCatalogue::MaxWeapons && c.FirstTorpedoType < c.WeaponNames.size() &&
      c.FirstCapitalMissileType < c.WeaponNames.size() && read.message.empty();
  if (!withinLimits) __builtin_trap();
  for (const auto fixed : c.HullFixed) {
    if (fixed != 0 && fixed != -1) __builtin_trap();
  }
  return 0;
}
