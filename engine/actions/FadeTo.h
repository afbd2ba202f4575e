#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

// Changes the node's opacity to a value, from its opacity when the action starts.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
    // None: a debug build stops, a release build gets null.
    FadeTo* reverse() const override;

protected:
    bool initWithOpacity(float duration, std::uint8_t opacity);

    std::uint8_t _end = 255;
    std::uint8_t _start = 255;
};

// Fades to full opacity (255); the reverse fades out.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

// Fades to transparent (0); the reverse fades in.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

} // namespace engine
