/*
 * Hangs two glows over the middle of a car and lets a timer of the car switch them in turn; the
 * timer captures this object, which must outlive it.
 */
#include "game/objects/EmergencyLights.h"

#include "game/objects/Glow.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr int LightZ = 100;
constexpr std::uint8_t LightOpacity = 180;
constexpr float LightScale = 3.0f;
constexpr float LightSpacing = 10.0f;

engine::Sprite* addLight(engine::Node* car, const engine::Color3B& color, float dx)
{
    engine::Sprite* light = createGlow(color, LightOpacity, engine::Node::INVALID_TAG);
    if (light == nullptr) return nullptr;
    const engine::Size size = car->getContentSize();
    light->setScale(LightScale);
    // The offset is from the car's centre in its own space: a car 40 wide gets red at x 10 and
    // blue at x 30.
    light->setPosition(size.width / 2.0f + dx, size.height / 2.0f);
    car->addChild(light, LightZ);
    return light;
}
} // namespace

void EmergencyLights::addTo(engine::Node* car)
{
    _redLight = addLight(car, engine::Color3B::RED, -LightSpacing);
    _blueLight = addLight(car, engine::Color3B::BLUE, LightSpacing);
    car->schedule([this](float) { flash(); }, FlashInterval, ScheduleKey);
}

void EmergencyLights::flash()
{
    if (_redLight == nullptr || _blueLight == nullptr) return;
    // The red light's state decides both, so from the first flash on exactly one is lit.
    const bool redWasVisible = _redLight->isVisible();
    _redLight->setVisible(!redWasVisible);
    _blueLight->setVisible(redWasVisible);
}
