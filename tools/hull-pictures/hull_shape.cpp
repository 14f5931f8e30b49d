/*
 * Holds the fixed table of hull shapes and the test that divides outlines into stations and ships,
 * which decides how a shape is drawn and which hulls it may stand for.
 */
#include "hull_shape.h"

namespace dravolux::hullpictures {

// Any outline not named here counts as a ship. A new station outline must be added to this test,
// or drawHullPicture would hand it to the ship code, which has no shape for it.
bool isStation(Outline outline) {
  return outline == Outline::Ring || outline == Outline::Polygon || outline == Outline::Cross;
}

// The sizes: ships 338 pixels wide, stations 337, and the largest station one pixel taller.
// width, height, outline, length, beam, engines, mounts, arms, sides
const std::array<HullShape, HullCount> HullShapes = {{
    {338, 410, Outline::Oval, 110, 60, 1, 1, 0, 0},
    {338, 410, Outline::Needle, 190, 70, 2, 2, 0, 0},
    {338, 410, Outline::Wedge, 170, 100, 2, 3, 0, 0},
    {338, 410, Outline::Arrow, 210, 150, 2, 4, 0, 0},
    {338, 410, Outline::Needle, 270, 110, 3, 5, 0, 0},
    {338, 410, Outline::Arrow, 240, 220, 3, 6, 0, 0},
    {338, 410, Outline::Diamond, 240, 170, 3, 6, 0, 0},
    {338, 410, Outline::Hammer, 270, 200, 2, 7, 0, 0},
    {338, 410, Outline::Crescent, 250, 230, 4, 8, 0, 0},
    {338, 410, Outline::Twin, 270, 200, 4, 8, 0, 0},
    {338, 410, Outline::Freighter, 290, 190, 5, 6, 0, 0},
    {338, 410, Outline::Oval, 290, 190, 4, 11, 0, 0},
    {338, 410, Outline::Wedge, 300, 240, 6, 12, 0, 0},
    {337, 410, Outline::Polygon, 200, 70, 0, 3, 3, 6},
    {337, 410, Outline::Cross, 260, 90, 0, 6, 4, 0},
    {337, 410, Outline::Ring, 280, 70, 0, 8, 6, 0},
    {337, 411, Outline::Polygon, 300, 110, 0, 10, 5, 8},
}};

}  // namespace dravolux::hullpictures
