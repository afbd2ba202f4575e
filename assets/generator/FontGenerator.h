#pragma once
// Fonts of fonts.json in fonts/ipadhd and fonts/ipad: the TrueType font copied under the
// game's name, and bitmap fonts (text .fnt with one page image beside it) rendered from
// the label font, white with a dark outline so that tints and any background work.

#include "assets/generator/GeneratorContext.h"

#include <string>

namespace assetgen {

class FontGenerator {
public:
    explicit FontGenerator(GeneratorContext& context) : context_(context) {}
    int run();

private:
    void bitmapFont(const std::string& folder, double scale, const std::string& file, const std::string& page,
                    double sizePoints, int first, int last);

    GeneratorContext& context_;
};

}  // namespace assetgen
