#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/scene/ColorLayer.h"

#include <map>
#include <vector>

namespace engine {
class Event;
class Touch;
} // namespace engine

// A layer the player drags with one finger (gliding on after the release) and pinches with
// two to zoom about the point between them, kept within a scale range and, when pan bounds
// are set, within them. A ready piece for a scrollable map or board.
//
// The fingers are kept by touch id; with two or more down, the two lowest ids (0 and 1, the
// first and second finger) pinch.
class PanZoomLayer : public engine::ColorLayer {
public:
    static constexpr float DefaultMaxScale = 2.5f;
    static constexpr float DefaultMinScale = 1.0f;
    // Frames longer than this do not move the glide, so a stalled frame never throws the layer.
    static constexpr float LongestGlideFrame = 0.018181818f;
    static constexpr double GlideStop = 0.004;

    static PanZoomLayer* create();
    ~PanZoomLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setMaxScale(float scale) { _maxScale = scale; }
    float getMaxScale() const { return _maxScale; }
    void setMinScale(float scale) { _minScale = scale; }
    float getMinScale() const { return _minScale; }
    // The zero rectangle means unbounded. Also raises the minimum scale so the bounds fill
    // the visible area.
    void setPanBoundsRect(const engine::Rect& bounds);
    const engine::Rect& getPanBoundsRect() const { return _panBounds; }
    // While holding, touches are ignored (the glide goes on).
    void setHolding() { _holding = true; }
    void setNotHolding() { _holding = false; }
    bool isHolding() const { return _holding; }

    using engine::ColorLayer::setScale;
    // Clamped to the minimum, then the maximum scale; the bounds hold at the new scale.
    void setScale(float scale) override;
    using engine::ColorLayer::setPosition;
    // Kept within the pan bounds when there are any.
    void setPosition(const engine::Vec2& position) override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    const engine::Vec2& getPanAccumulation() const { return _panAccumulation; }
    double getGlide() const { return _glide; }
    std::size_t getNumberOfFingers() const { return _touches.size(); }

private:
    void drag(const engine::Touch* finger);
    void pinch(const engine::Touch* first, const engine::Touch* second);
    void forgetTouches();

    std::map<int, engine::Touch*> _touches; // retained
    engine::Vec2 _panAccumulation;
    engine::Vec2 _lastMove;
    double _glide = 0.0;
    engine::Rect _panBounds;
    float _maxScale = DefaultMaxScale;
    float _minScale = DefaultMinScale;
    bool _holding = false;
};
