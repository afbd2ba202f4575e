#pragma once
// The levels of levels.json: background (with its walls and bays drawn where the outline
// puts them), chooser icon, and the outline's physics file.

#include "assets/generator/GeneratorContext.h"
#include "assets/generator/Json.h"

namespace assetgen {

class LevelGenerator {
public:
    explicit LevelGenerator(GeneratorContext& context) : context_(context) {}
    int run();

private:
    void paintBackground(class Canvas& canvas, const JsonValue& level, const JsonValue& manifest, double band);

    GeneratorContext& context_;
};

}  // namespace assetgen
