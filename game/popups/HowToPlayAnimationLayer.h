#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/ColorLayer.h"

#include <string>

namespace engine {
class ActionInterval;
class ScaleBy;
class Sprite;
} // namespace engine

// What the five how-to-play demonstrations share: a transparent 200 by 300 layer, centred on
// its position, showing a cartoon hand working the controls inside a television frame that
// reaches beyond the layer (it does not clip), with an optional voice line after a delay.
// The animations are finite; the layer stands on its last frame until it is removed.
class HowToPlayAnimationLayer : public engine::ColorLayer {
public:
    static constexpr float LayerWidth = 200.0f;
    static constexpr float LayerHeight = 300.0f;
    // The height of the demonstrations' row of sprites.
    static constexpr float RowY = 120.0f;

protected:
    HowToPlayAnimationLayer() = default;

    // Transparent colour layer, the television behind everything, the layer's size and
    // centre anchor. False when the colour layer cannot be set up.
    bool initFrame();

    // A sprite added to the layer (null, and nothing added, when its image is missing).
    engine::Sprite* addSprite(const std::string& file, const engine::Vec2& position, float scale);
    // The same, scaled to fit into a square of `side` points.
    engine::Sprite* addFittedSprite(const std::string& file, const engine::Vec2& position, float side);

    // The hand's press: a 0.3 s shrink to 0.8 and its reverse.
    static engine::ActionInterval* press();
    // The shrink alone, for demonstrations that move the hand between press and release.
    static engine::ScaleBy* pressDown();

    // The drag of the car across the television, twice: the hand goes to the car, presses,
    // drags it to the right and lets go. The car sprite starts turned by `carRotation`.
    void addDraggedCar(engine::Sprite*& car, engine::Sprite*& hand, float carRotation);

    // Plays the voice line once after `delay` seconds (at once for 0 or less).
    void playVoiceAfter(const std::string& file, float delay);

    static constexpr float VoiceDelay = 3.0f;
};
