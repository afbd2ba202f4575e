#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace engine {

// Frames (sprite frames of the render module, as reference-counted objects) shown one after
// another, each for `delay units × delay per unit` seconds, `loops` times.
class Animation : public Ref {
public:
    struct Frame {
        Ref* frame; // retained
        float delayUnits;
    };

    static Animation* create(const std::vector<Ref*>& frames, float delayPerUnit, unsigned int loops = 1);
    static Animation* create();

    ~Animation() override;

    // Null frames are ignored.
    void addFrame(Ref* frame, float delayUnits = 1.0f);

    const std::vector<Frame>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds; }
    unsigned int getLoops() const { return _loops; }
    void setLoops(unsigned int loops) { _loops = loops; }
    float getTotalDelayUnits() const;
    // One loop's length times the loops.
    float getDuration() const;

    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }

private:
    Animation() = default;

    std::vector<Frame> _frames;
    float _delayPerUnit = 0.0f;
    unsigned int _loops = 1;
    bool _restoreOriginalFrame = false;
};

} // namespace engine
