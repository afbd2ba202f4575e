#pragma once
// Sprite sheets of sheets.json: one texture per resolution and its frame list (format 2,
// frames unrotated and untrimmed, rectangles in the texture's pixels).

#include "assets/generator/GeneratorContext.h"

namespace assetgen {

class SheetGenerator {
public:
    explicit SheetGenerator(GeneratorContext& context) : context_(context) {}
    int run();

private:
    GeneratorContext& context_;
};

}  // namespace assetgen
