/*
 * Moves a node to a random point around its rest position on each update and returns it there on
 * stop. startWithTarget() records the rest position, which update() and stop() both rely on.
 * Offsets are taken from that record and not from the current position, so they do not add up from
 * step to step.
 */
#include "game/objects/FShake.h"

#include "engine/scene/Node.h"

#include <cstdlib>

namespace {

// Uniform in [low, high) from the C library's 48-bit generator.
float randomBetween(float low, float high)
{
    constexpr double Range = 2147483648.0; // lrand48 draws from [0, 2^31)
    // A draw of 1073741824 is half the range, so between -5 and 5 it gives 0.
    return low + static_cast<float>((high - low) * (static_cast<double>(lrand48()) / Range));
}

} // namespace

FShake* FShake::actionWithDuration(float duration, float strength)
{
    return actionWithDuration(duration, strength, strength);
}

FShake* FShake::actionWithDuration(float duration, float strengthX, float strengthY)
{
    return engine::createProtected<FShake>(
        [&](FShake& shake) { return shake.initWithDuration(duration, strengthX, strengthY); });
}

bool FShake::initWithDuration(float duration, float strengthX, float strengthY)
{
    if (!ActionInterval::initWithDuration(duration)) return false;
    _strengthX = strengthX;
    _strengthY = strengthY;
    setTag(ShakeActionTag);
    return true;
}

void FShake::startWithTarget(engine::Node* target)
{
    // A shake already running would hand us its jittered point as the rest position.
    if (target != nullptr) {
        // The lookup may return this very action, which must not stop itself, and is repeated
        // because stopping one shake can reveal another.
        for (engine::Action* running = target->getActionByTag(ShakeActionTag); running != nullptr && running != this;
             running = target->getActionByTag(ShakeActionTag)) {
            target->stopAction(running);
        }
    }
    ActionInterval::startWithTarget(target);
    if (target != nullptr) {
        _initialX = target->getPositionX();
        _initialY = target->getPositionY();
    }
}

void FShake::update(float)
{
    engine::Node* target = getTarget();
    if (target == nullptr) return;
    // With a rest x of 100 and a strength of 5, x runs from 95 up to 105; a strength of 0 holds
    // that axis still.
    const float x = _initialX + randomBetween(-_strengthX, _strengthX);
    const float y = _initialY + randomBetween(-_strengthY, _strengthY);
    target->setPosition(x, y);
}

void FShake::stop()
{
    // The target is read before the base class stops the action, so the node is put back whatever
    // that call does to the target.
    if (engine::Node* target = getTarget()) target->setPosition(_initialX, _initialY);
    ActionInterval::stop();
}
