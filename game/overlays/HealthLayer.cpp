/*
 * Keeps the count of lives in step with a row of cans. The table's tags double as life counts, so
 * the can to hide is found by the number of lives left. Cans are hidden rather than removed, which
 * lets a reset bring them back by visibility alone.
 */
#include "game/overlays/HealthLayer.h"

#include "game/look/VisualizationManager.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

struct Can {
    int tag;
    const char* image;
    float x;
    float pulseSeconds;
};

// Tags must run from 1 to Lives without gaps. The differing pulse times keep the cans from beating
// together.
constexpr Can Cans[] = {
    {1, "esky/red_can.png", 0.0f, 0.9f},   {2, "esky/blue_can.png", 40.0f, 1.3f},
    {3, "esky/green_can.png", 80.0f, 1.0f}, {4, "esky/red_can.png", 120.0f, 1.2f},
    {5, "esky/blue_can.png", 160.0f, 1.1f},
};

} // namespace

HealthLayer* HealthLayer::create(const GameType& gameType)
{
    return createWith<HealthLayer>([&](HealthLayer& layer) { return layer.init(gameType); });
}

bool HealthLayer::init(const GameType& gameType)
{
    if (!initWithColor(Color4B(0, 0, 0, 0)))
        return false;
    _gameType = gameType;
    setContentSize(Size(160.0f, 50.0f));
    for (const Can& can : Cans) {
        Sprite* sprite = Sprite::create(can.image);
        if (sprite == nullptr)
            continue;
        sprite->setPosition(can.x, 25.0f);
        VisualizationManager::RunScaleUpAndScaleDownAnimationForEver(sprite, 1.2f, can.pulseSeconds);
        addChild(sprite, 0, can.tag);
    }
    reset();
    return true;
}

void HealthLayer::reset()
{
    _livesLeft = Lives;
    for (const Can& can : Cans)
        if (Node* sprite = getChildByTag(can.tag))
            sprite->setVisible(true);
}

void HealthLayer::takeLife()
{
    // From five lives the first call hides tag 5 and leaves 4; the fifth hides tag 1 and leaves 0.
    // A sixth finds no can and leaves -1. A can whose picture did not load still costs its life.
    Node* can = _livesLeft >= 1 && _livesLeft <= Lives ? getChildByTag(_livesLeft) : nullptr;
    if (can != nullptr) {
        can->setVisible(false);
        if (ParticleSystem* puff = ParticleSystem::create("disappear.plist")) {
            // Each puff removes itself when it finishes, so they do not pile up as children.
            puff->setAutoRemoveOnFinish(true);
            puff->setPosition(can->getPosition());
            addChild(puff);
            puff->resetSystem();
        }
    }
    --_livesLeft;
}
