#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <string>

namespace engine {

enum class ResolutionPolicy {
    // The whole design area stays visible at its aspect ratio; the rest is letterboxed.
    ShowAll,
};

// The window (or the headless stand-in for one): its frame size in pixels, the design
// resolution the game lays out in, and the mapping between the two.
class View : public Ref {
public:
    // Twice the default design size, the desktop window's size, when only a title is given.
    static constexpr float DEFAULT_FRAME_WIDTH = 960.0f;
    static constexpr float DEFAULT_FRAME_HEIGHT = 640.0f;

    static View* create(const Size& frameSize, const std::string& title);
    static View* create(const std::string& title);
    View(const Size& frameSize, std::string title);

    const Size& getFrameSize() const { return _frameSize; }
    void setFrameSize(const Size& frameSize);
    const std::string& getTitle() const { return _title; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    // Under show-all: the design size and origin (0, 0), whatever the window.
    Size getVisibleSize() const { return _designSize; }
    Vec2 getVisibleOrigin() const { return Vec2(); }
    Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
    // The window in design points.
    Size getWindowSizeInPoints() const { return _designSize; }

    // Pixels per design point, and the letterboxed area of the frame in pixels (top-left origin).
    float getScale() const { return _scale; }
    Rect getViewportInPixels() const { return _viewport; }

    // A frame position in pixels (origin top-left, y down) to design points (origin
    // bottom-left, y up); positions in the letterbox map outside the design area.
    Vec2 convertFramePointToDesign(float pixelX, float pixelY) const;

private:
    void updateMapping();

    Size _frameSize;
    std::string _title;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::ShowAll;
    float _scale = 1.0f;
    Rect _viewport;
};

} // namespace engine
