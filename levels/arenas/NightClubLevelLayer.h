#pragma once

#include "levels/arenas/BurnOutArenaLevelLayer.h"
#include "codes/NightClubLevelCodes.h"

// The night club, a burnout arena walled by its outline; its crowd dances on the spot.
class NightClubLevelLayer : public BurnOutArenaLevelLayer, public NightClubLevelCodes {
public:
    static NightClubLevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
        const GameType& gameType, const Level& level, const CarInfo& carInfo);

    NightClubLevelLayer();
};
