#pragma once

#include "engine/ui/Control.h"

#include <string>

namespace engine {

class Sprite;
class WidgetImage;

// A control for a value between a minimum and a maximum, drawn from three images: the
// track, the progress (the part of the track up to the value) and the thumb (at the value).
// Its box is the track; touches are taken on the track and on the thumb sticking out of it.
//
// A touch sets the value where it lands and the value follows the finger, clamped to the
// range, while it is dragged, in the slider's own space: a slider turned by -90 degrees is
// dragged up and down. Every change of value, by finger or by code, sends ValueChanged;
// values set by code are clamped to the range first. A slider does not pass its touches on,
// so a scroll or page view around it never takes a drag of the thumb over.
class Slider : public Control {
public:
    static Slider* create();
    static Slider* create(const std::string& trackImage, const std::string& progressImage,
                          const std::string& thumbImage);
    bool init() override;

    void setImages(const std::string& trackImage, const std::string& progressImage, const std::string& thumbImage);

    // Raising the minimum above the maximum (or the reverse) moves the other along.
    void setMinimumValue(float minimum);
    float getMinimumValue() const { return _minimum; }
    void setMaximumValue(float maximum);
    float getMaximumValue() const { return _maximum; }
    void setValue(float value);
    float getValue() const { return _value; }

    // The track's box plus the thumb sticking out of it.
    bool hitTest(const Vec2& worldPoint) const override;

    Sprite* getThumb() const { return _thumb; }
    Sprite* getProgress() const { return _progress; }

protected:
    bool onWidgetTouchBegan(Touch* touch) override;
    void onWidgetTouchMoved(Touch* touch) override;

private:
    void setValueFromTouch(const Touch* touch);
    float fraction() const;
    void arrangeParts();

    WidgetImage* _track = nullptr; // internal children
    Sprite* _progress = nullptr;
    Sprite* _thumb = nullptr;
    Rect _progressFullRect;
    Size _thumbSize;

    float _minimum = 0.0f;
    float _maximum = 1.0f;
    float _value = 0.0f;
};

} // namespace engine
