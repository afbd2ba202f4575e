#pragma once
// The plain pictures of images.json, at both resolutions.

#include "assets/generator/GeneratorContext.h"

namespace assetgen {

class ImageGenerator {
public:
    explicit ImageGenerator(GeneratorContext& context) : context_(context) {}
    // Returns the number of files written.
    int run();

private:
    GeneratorContext& context_;
};

}  // namespace assetgen
