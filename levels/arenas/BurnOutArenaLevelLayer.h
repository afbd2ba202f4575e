#pragma once

#include "levels/frame/FramedLevelLayer.h"

class MissionSetUp;

// What one burnout arena makes different from the others.
struct BurnOutArena {
    const char* stage1Code;
    const char* stage2Code;
    // The static outline over the arena's picture; null when it has none.
    const char* outlineFile = nullptr;
    const char* outlineBody = nullptr;
    // What the crowd of the second stage does once placed.
    enum class Crowd {
        LooksAtCar,     // keeps turning to the car
        WalksAndPulses, // walks on the spot and swells in time, never turning
    };
    Crowd crowd = Crowd::LooksAtCar;
};

// An arena of the burnout game type: two stages of donuts and burnouts, the first on an
// empty arena, the second among a crowd of 40 that can be run into freely. The car is made
// bigger and heavier and its smoke larger at every reset; both stages show the burnout
// demonstration in their popup. Built whatever game type the level was made with.
class BurnOutArenaLevelLayer : public FramedLevelLayer {
public:
    // The level layer's reset (which resets the car and places the crowd), then the car
    // made ready for burnouts.
    void reset() override;

    static constexpr int CrowdSize = 40;
    static constexpr float CrowdScale = 1.06f;
    static constexpr float CarScale = 1.5f;
    static constexpr double MassRaise = 1.1;
    static constexpr float NormalSmokeScale = 1.5f;
    static constexpr float BurnOutSmokeScale = 2.7f;

protected:
    explicit BurnOutArenaLevelLayer(const BurnOutArena& arena);

    void createBurnOutStageRules() override;

private:
    using Mission = MissionRow<BurnOutArenaLevelLayer>;

    void setUpCrowd(MissionSetUp& steps);
    // The car's row mass, raised for the car's present scale. Always from the row, so a
    // level played many times over never grows the mass beyond that of its first reset.
    float burnOutMass() const;

    BurnOutArena _arena;
};
