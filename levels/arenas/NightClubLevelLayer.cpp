/*
 * Describes the night club in one constant record, which the constructor passes to the burnout
 * base class that does the work.
 */
#include "levels/arenas/NightClubLevelLayer.h"

namespace {

// The outline file and the body name belong together and must change together.
const BurnOutArena Arena = {NightClubLevelCodes::BurnOutStage1Code, NightClubLevelCodes::BurnOutStage2Code,
    "physics/nightclub.plist", "nightclub", BurnOutArena::Crowd::WalksAndPulses};

} // namespace

NightClubLevelLayer* NightClubLevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
    const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<NightClubLevelLayer>(world, color, size, gameType, level, carInfo);
}

NightClubLevelLayer::NightClubLevelLayer()
    : BurnOutArenaLevelLayer(Arena)
{
}
