#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the node to the given scale, from its scale when the action starts.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    // None: a debug build stops, a release build gets null.
    ScaleTo* reverse() const override;

private:
    float _startX = 1.0f;
    float _startY = 1.0f;
    float _endX = 1.0f;
    float _endY = 1.0f;
};

} // namespace engine
