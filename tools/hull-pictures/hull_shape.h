#pragma once

// The shape of one hull's diagram: the picture's size and the proportions of the craft drawn on it.

#include <array>
#include <cstddef>

namespace dravolux::hullpictures {

enum class Outline {
  // Ships, drawn nose up.
  Wedge,
  Needle,
  Arrow,
  Hammer,
  Oval,
  Freighter,
  Twin,
  Crescent,
  Diamond,
  // Stations, which cannot move: drawn as seen from above their axis.
  Ring,
  Polygon,
  Cross,
};

struct HullShape {
  int width;  // picture size in pixels
  int height;
  Outline outline;
  int length;   // nose to stern in pixels; a station's span
  int beam;     // widest part in pixels; a station's hub
  int engines;  // nozzles at the stern (stations have none)
  int mounts;   // weapon mounts
  int arms;     // a station's docking arms or spokes (ships have none)
  int sides;    // corners of a polygonal station (others 0)
};

bool isStation(Outline outline);

inline constexpr std::size_t HullCount = 17;

// One shape per hull, in the order of the hull records of the data file.
extern const std::array<HullShape, HullCount> HullShapes;

}  // namespace dravolux::hullpictures
