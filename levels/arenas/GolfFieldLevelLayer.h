#pragma once

#include "levels/arenas/BurnOutArenaLevelLayer.h"
#include "codes/GolfFieldLevelCodes.h"

// The golf field, a burnout arena; its crowd keeps turning to watch the car.
class GolfFieldLevelLayer : public BurnOutArenaLevelLayer, public GolfFieldLevelCodes {
public:
    static GolfFieldLevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
        const GameType& gameType, const Level& level, const CarInfo& carInfo);

    GolfFieldLevelLayer();
};
