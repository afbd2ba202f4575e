#include "assets/generator/VehicleShapes.h"

#include <algorithm>

namespace assetgen {

std::vector<Polygon> VehicleShapes::car(double width, double length)
{
    const double hw = width / 2;
    const double hl = length / 2;
    const double cut = std::min(width, length) * 0.16;
    return {{{-hw + cut, -hl}, {hw - cut, -hl}, {hw, -hl + cut}, {hw, hl - cut},
             {hw - cut, hl}, {-hw + cut, hl}, {-hw, hl - cut}, {-hw, -hl + cut}}};
}

std::vector<Polygon> VehicleShapes::plane(double span, double length)
{
    const double hs = span / 2;
    const double hl = length / 2;
    const double body = span * 0.1;
    const Polygon fuselage{{-body, -hl}, {body, -hl}, {body, hl - body * 2}, {0, hl}, {-body, hl - body * 2}};
    // The wings sit well ahead of the middle, so a car parked beside the plane's centre
    // (the airport's survival start between two stands) is not overlapped.
    const Polygon wings{{-hs, length * 0.18}, {hs, length * 0.18}, {hs, length * 0.27}, {body, length * 0.42},
                        {-body, length * 0.42}, {-hs, length * 0.27}};
    const Polygon tail{{-hs * 0.4, -hl}, {hs * 0.4, -hl}, {hs * 0.4, -hl + length * 0.06},
                       {body, -hl + length * 0.14}, {-body, -hl + length * 0.14}, {-hs * 0.4, -hl + length * 0.06}};
    return {fuselage, wings, tail};
}

}  // namespace assetgen
