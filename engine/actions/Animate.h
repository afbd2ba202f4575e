#pragma once

#include "engine/actions/ActionInterval.h"

#include <vector>

namespace engine {

class Animation;
class FrameDisplay;
class Ref;

// Shows an animation's frames on a node that can display frames (see FrameDisplay); on any
// other node it only takes its time. Each frame shows from its own start time on; the last one
// stays at the end unless the animation restores the original frame.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    ~Animate() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    Animate* reverse() const override;

    Animation* getAnimation() const { return _animation; }
    int getCurrentFrameIndex() const { return _currentFrame; }

private:
    Animation* _animation = nullptr; // retained
    std::vector<float> _startTimes;  // fraction of one loop at which each frame shows
    FrameDisplay* _display = nullptr;
    Ref* _originalFrame = nullptr;   // retained while running
    int _currentFrame = -1;
    unsigned int _loopsShown = 0;
};

} // namespace engine
