/*
 * Holds the frames and timing that Animate plays, keeping one reference to each frame from the
 * moment it is added until the animation is destroyed.
 */
#include "engine/actions/Animation.h"

#include <new>

namespace engine {

Animation* Animation::create()
{
    Animation* animation = new (std::nothrow) Animation();
    if (animation != nullptr) {
        animation->autorelease();
    }
    return animation;
}

Animation* Animation::create(const std::vector<Ref*>& frames, float delayPerUnit, unsigned int loops)
{
    Animation* animation = create();
    if (animation == nullptr) {
        return nullptr;
    }
    for (Ref* frame : frames) {
        animation->addFrame(frame);
    }
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

Animation::~Animation()
{
    // Needs no null check, because addFrame is the one place that stores frames and it turns null
    // away.
    for (Frame& f : _frames) {
        f.frame->release();
    }
}

void Animation::addFrame(Ref* frame, float delayUnits)
{
    if (frame == nullptr) {
        return;
    }
    frame->retain();
    // Negative units are stored as 0, so the total never shrinks as frames are added.
    _frames.push_back(Frame{frame, delayUnits > 0.0f ? delayUnits : 0.0f});
}

float Animation::getTotalDelayUnits() const
{
    float total = 0.0f;
    for (const Frame& f : _frames) {
        total += f.delayUnits;
    }
    return total;
}

// Units totalling 4 at 0.1 seconds each, looped twice, last 0.8 seconds; zero loops give 0.
float Animation::getDuration() const { return getTotalDelayUnits() * _delayPerUnit * static_cast<float>(_loops); }

} // namespace engine
