#pragma once

namespace engine {

class Ref;

// A node that shows one frame of an animation at a time (a sprite showing sprite frames).
// The `Animate` action drives it; frames are reference-counted objects of the render module.
class FrameDisplay {
public:
    virtual ~FrameDisplay() = default;

    virtual void setDisplayFrame(Ref* frame) = 0;
    virtual Ref* getDisplayFrame() const = 0;
};

} // namespace engine
