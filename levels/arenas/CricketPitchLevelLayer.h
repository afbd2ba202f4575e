#pragma once

#include "levels/arenas/BurnOutArenaLevelLayer.h"
#include "codes/CricketPitchLevelCodes.h"

// The cricket pitch, a burnout arena; its crowd keeps turning to watch the car.
class CricketPitchLevelLayer : public BurnOutArenaLevelLayer, public CricketPitchLevelCodes {
public:
    static CricketPitchLevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
        const GameType& gameType, const Level& level, const CarInfo& carInfo);

    CricketPitchLevelLayer();
};
