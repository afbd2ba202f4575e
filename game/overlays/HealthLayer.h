#pragma once

#include "data/Model/GameType.h"

#include "engine/scene/ColorLayer.h"

// The five lives of a stage, shown as five pulsing cans (tags 1 to 5, left to right); a
// crash that costs a life hides the rightmost can still shown, with a puff. The lives survive
// leaving the scene (a visit to Settings); only `reset` restores them.
class HealthLayer : public engine::ColorLayer {
public:
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

    static constexpr int Lives = 5;

    static HealthLayer* create(const GameType& gameType);

    using engine::ColorLayer::init;
    virtual bool init(const GameType& gameType);

    // Hides the can whose tag is the lives left, then counts one down (the count may go
    // below 0; no can is hidden then).
    void takeLife();
    int getNumberOfLivesLeft() const { return _livesLeft; }
    // Five lives, every can shown.
    void reset();

private:
    int _livesLeft = Lives;
    int _gameType = 0;
};
