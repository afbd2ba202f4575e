/*
 * Turns an action's progress from 0 to 1 into frame changes on a node. Creation works out when
 * each frame begins as a fraction of one loop, and starting looks up the node's display interface
 * and may remember the frame it shows. Each update then finds the frame due and sets it only when
 * it differs from the last one, and stopping puts the remembered frame back.
 */
#include "engine/actions/Animate.h"

#include "engine/actions/Animation.h"
#include "engine/scene/FrameDisplay.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <new>

namespace engine {

Animate* Animate::create(Animation* animation)
{
    if (animation == nullptr) {
        return nullptr;
    }
    Animate* action = new (std::nothrow) Animate();
    if (action == nullptr) {
        return nullptr;
    }
    animation->retain();
    action->_animation = animation;
    const float totalUnits = animation->getTotalDelayUnits();
    float accumulated = 0.0f;
    for (const Animation::Frame& frame : animation->getFrames()) {
        // Delay units 1, 1 and 2 total 4 and give starts 0, 0.25 and 0.5; when the total is 0,
        // every start is 0 rather than the result of a division by zero.
        action->_startTimes.push_back(totalUnits > 0.0f ? accumulated / totalUnits : 0.0f);
        accumulated += frame.delayUnits;
    }
    action->initWithDuration(animation->getDuration());
    action->autorelease();
    return action;
}

Animate::~Animate()
{
    if (_originalFrame != nullptr) {
        _originalFrame->release();
    }
    if (_animation != nullptr) {
        _animation->release();
    }
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _display = dynamic_cast<FrameDisplay*>(target);
    // A start that follows another without a stop between them still holds the old frame, so that
    // reference is dropped first.
    if (_originalFrame != nullptr) {
        _originalFrame->release();
        _originalFrame = nullptr;
    }
    if (_display != nullptr && _animation->getRestoreOriginalFrame()) {
        _originalFrame = _display->getDisplayFrame();
        if (_originalFrame != nullptr) {
            _originalFrame->retain();
        }
    }
    // No frame has index -1, so the first update sets a frame even when it is frame 0.
    _currentFrame = -1;
    _loopsShown = 0;
}

void Animate::update(float t)
{
    const auto& frames = _animation->getFrames();
    if (frames.empty()) {
        return;
    }
    const unsigned int loops = std::max(1u, _animation->getLoops());
    float inLoop = t;
    if (t < 1.0f) {
        const float scaled = t * static_cast<float>(loops);
        const unsigned int loop = static_cast<unsigned int>(scaled);
        // With 3 loops, t = 0.4 scales to 1.2: loop 1, at 0.2 within it. Forgetting the current
        // frame makes each new loop set its frame again, even if the index is unchanged.
        if (loop > _loopsShown) {
            _loopsShown = loop;
            _currentFrame = -1;
        }
        inLoop = std::fmod(scaled, 1.0f);
    }
    int index = 0;
    // Start times never decrease, so the last one reached wins; of several frames sharing a start,
    // the latest shows.
    for (std::size_t i = 0; i < _startTimes.size(); ++i) {
        if (_startTimes[i] <= inLoop) {
            index = static_cast<int>(i);
        }
    }
    if (t >= 1.0f) {
        index = static_cast<int>(frames.size()) - 1;
    }
    if (index != _currentFrame) {
        _currentFrame = index;
        if (_display != nullptr) {
            _display->setDisplayFrame(frames[static_cast<std::size_t>(index)].frame);
        }
    }
}

void Animate::stop()
{
    if (_display != nullptr && _originalFrame != nullptr && _target != nullptr) {
        _display->setDisplayFrame(_originalFrame);
    }
    if (_originalFrame != nullptr) {
        _originalFrame->release();
        _originalFrame = nullptr;
    }
    _display = nullptr;
    ActionInterval::stop();
}

Animate* Animate::clone() const { return create(_animation); }

Animate* Animate::reverse() const
{
    Animation* reversed = Animation::create();
    if (reversed == nullptr) {
        return nullptr;
    }
    // Each frame keeps its own delay units, and create works out new start times for the reversed
    // order.
    for (auto it = _animation->getFrames().rbegin(); it != _animation->getFrames().rend(); ++it) {
        reversed->addFrame(it->frame, it->delayUnits);
    }
    reversed->setDelayPerUnit(_animation->getDelayPerUnit());
    reversed->setLoops(_animation->getLoops());
    reversed->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(reversed);
}

} // namespace engine
