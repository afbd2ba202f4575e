#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Multiplies the node's scale by a factor over the duration; the reverse divides by it.
// Relative: overlapping scale-bys on one node multiply, so a press animation started twice
// still brings the node back to the scale it had.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

private:
    float _factorX = 1.0f;
    float _factorY = 1.0f;
    float _startX = 1.0f;
    float _startY = 1.0f;
    float _previousX = 1.0f;
    float _previousY = 1.0f;
};

} // namespace engine
