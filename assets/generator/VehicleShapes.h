#pragma once
// The outlines of the stand-in vehicles, centred on the picture's centre, pointing up, in
// points of the unscaled picture. The pictures are painted from these polygons and the
// physics bodies are traced from them, so what collides is what is drawn.

#include "assets/generator/Geometry.h"

#include <vector>

namespace assetgen {

class VehicleShapes {
public:
    // One convex octagon: a rectangle with its corners cut.
    static std::vector<Polygon> car(double width, double length);
    // Convex parts: fuselage, wings ahead of the middle, tail plane at the rear.
    static std::vector<Polygon> plane(double span, double length);
};

}  // namespace assetgen
