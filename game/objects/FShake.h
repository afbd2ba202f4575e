#pragma once

#include "engine/actions/ActionInterval.h"

// Shakes a node around the position it had when the shake started, and puts it back exactly
// there when the shake ends. Starting a shake on a node that is already shaking stops the
// running one first (putting the node back), so shakes never pile up away from the rest
// position.
class FShake : public engine::ActionInterval {
public:
    // The tag every shake carries, by which a running one is found.
    static constexpr int ShakeActionTag = 0x5348;

    static FShake* actionWithDuration(float duration, float strength);
    static FShake* actionWithDuration(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);

    void startWithTarget(engine::Node* target) override;
    void update(float time) override;
    void stop() override;

    float getStartX() const { return _initialX; }
    float getStartY() const { return _initialY; }

protected:
    FShake() = default;

private:
    float _initialX = 0.0f;
    float _initialY = 0.0f;
    float _strengthX = 0.0f;
    float _strengthY = 0.0f;
};
