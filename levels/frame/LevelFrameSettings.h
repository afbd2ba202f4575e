#pragma once

// What the shared initialisation of a level class needs to know of it.
struct LevelFrameSettings {
    // The static outline laid over the level picture; null for a level without one.
    const char* outlineFile = nullptr;
    const char* outlineBody = nullptr;

    // Laps required after init; KeepBaseLaps leaves the level layer's own number.
    static constexpr int KeepBaseLaps = -1;
    int lapsRequired = 1;

    // The light that follows the car, at a fixed height.
    enum class Light {
        None,         // no light of the level's own
        CreateAndMove, // made on the first frame when missing, then moved every frame
        MoveOnly,     // moved every frame once the level has made it
    };
    Light light = Light::None;
    float lightZ = 0.0f;

    // Which missions createStageRules builds: those of the level's game type, or the
    // burnout missions whatever game type the level was made with (the burnout arenas).
    enum class Missions {
        ByGameType,
        BurnOutWhateverGameType,
    };
    Missions missions = Missions::ByGameType;
};
