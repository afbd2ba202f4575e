#pragma once

#include "engine/scene/ColorLayer.h"

#include <string>

// The heading of a menu scene: the text in "board-title.fnt" on a full-width
// "icons/board-title.png" board at the top of the screen. Covers the visible area.
class SceneTitleLayer : public engine::ColorLayer {
public:
    static SceneTitleLayer* create(const std::string& text);

    using engine::ColorLayer::init;
    virtual bool init(const std::string& text);
};
