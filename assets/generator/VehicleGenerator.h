#pragma once
// Cars and aeroplanes of vehicles.json: picture and flat normal map at both resolutions,
// and each family's physics file with one dynamic body per vehicle.

#include "assets/generator/GeneratorContext.h"

namespace assetgen {

class VehicleGenerator {
public:
    explicit VehicleGenerator(GeneratorContext& context) : context_(context) {}
    int run();

private:
    GeneratorContext& context_;
};

}  // namespace assetgen
