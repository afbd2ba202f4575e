/*
 * Defines the golf field purely as data: the constructor hands one constant record to the burnout
 * base class, and create builds the layer through createFramedLevel.
 */
#include "levels/arenas/GolfFieldLevelLayer.h"

namespace {

// The two nulls mean this arena names no outline file or body.
const BurnOutArena Arena = {GolfFieldLevelCodes::BurnOutStage1Code, GolfFieldLevelCodes::BurnOutStage2Code, nullptr, nullptr,
    BurnOutArena::Crowd::LooksAtCar};

} // namespace

GolfFieldLevelLayer* GolfFieldLevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
    const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<GolfFieldLevelLayer>(world, color, size, gameType, level, carInfo);
}

GolfFieldLevelLayer::GolfFieldLevelLayer()
    : BurnOutArenaLevelLayer(Arena)
{
}
