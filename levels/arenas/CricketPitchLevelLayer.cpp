/*
 * Describes the cricket pitch to the shared burnout arena class, which does the rest.
 */
#include "levels/arenas/CricketPitchLevelLayer.h"

namespace {

// The two nulls mean no outline lies over the picture. The base class keeps its own copy of this.
const BurnOutArena Arena = {CricketPitchLevelCodes::BurnOutStage1Code, CricketPitchLevelCodes::BurnOutStage2Code, nullptr,
    nullptr, BurnOutArena::Crowd::LooksAtCar};

} // namespace

CricketPitchLevelLayer* CricketPitchLevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
    const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<CricketPitchLevelLayer>(world, color, size, gameType, level, carInfo);
}

CricketPitchLevelLayer::CricketPitchLevelLayer()
    : BurnOutArenaLevelLayer(Arena)
{
}
