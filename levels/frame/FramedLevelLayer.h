#pragma once

#include "engine/base/Ref.h"
#include "game/level/LevelLayer.h"
#include "game/records/StandardCarType.h"
#include "levels/frame/BayCar.h"
#include "levels/frame/Demonstration.h"
#include "levels/frame/LapCourse.h"
#include "levels/frame/LevelFrameSettings.h"
#include "levels/frame/MissionRow.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class LightEffect;
class MissionSetUp;

// The shape every level class shares, between the level layer and the level: the nine
// initialisation steps, the mission builders by game type, the mission popup with its
// demonstration, the light that follows the car and the hand-over of lap contacts to the
// level's course. A level class supplies data (settings, mission tables, positions) and
// its own set-ups; see levels/frame/README.md.
class FramedLevelLayer : public LevelLayer {
public:
    ~FramedLevelLayer() override;

    // The nine steps: the level layer's init, the contact listener, the sprites under the
    // outline, the outline, the props, the camera following the car, the laps, the position
    // tables. False when the level layer's init fails.
    bool init(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
        const GameType& gameType, const Level& level, const CarInfo& carInfo) override;

    // Restarts the level's course, then the level layer's reset (which ends with the
    // mission's set-up). A level with more state of its own overrides it and calls this.
    void reset() override;

    // Empties the mission list, then builds the missions of the level's game type (or its
    // burnout missions, when its settings say so).
    void createStageRules() override;

    bool doesMissionStatementNeedToBeShowToPlayer() override { return true; }

    // The popup with the mission's demonstration, or the plain popup when it has none.
    void showMissionStatementToPlayer() override;

    // The level layer's frame, then the light following the car (levels with a light).
    void update(float dt) override;

    // The lap-gates hook: the level's course counts the crossing.
    void handleCrossingPhysicsBoundaryForLapMode(DirectionCarIsFacing direction, engine::PhysicsContact& contact);

    // A gate of the level's course has counted: the "Check Point" caption, the arrow at
    // entry `arrowGate` of the check-point list (when there is one) and the check-point sound.
    void showCheckPointPassed(int arrowGate);

    // Parked cars on the level's bays, made in the order given: each at its bay's point with
    // its heading, of the type given or, without one, of a random ordinary type drawn for each,
    // lit by the level's light (unlit while there is none). A bay the list lacks is skipped.
    void parkCarsOnBays(const std::vector<engine::Vec2>& bays, const std::vector<BayCar>& cars, float scale,
        std::optional<StandardCarType> type = std::nullopt);

    // The level's own light (null until made).
    LightEffect* getLevelLight() const { return _light; }

    // The demonstration the popup of a mission shows (none for a code without one).
    Demonstration demonstrationFor(const std::string& code) const;

protected:
    explicit FramedLevelLayer(const LevelFrameSettings& settings);

    // Initialisation steps of the level's own (3, 5 and 8).
    virtual void addSpritesUnderOutline() {}
    virtual void addPropsOverOutline() {}
    virtual void fillPositionTables() {}

    // The mission builders; each appends its table with addMissions.
    virtual void createTimeTrialStageRules() {}
    virtual void createDemolitionTrialStageRules() {}
    virtual void createTimeSurvivalStageRules() {}
    virtual void createBurnOutStageRules() {}

    // Appends the missions of a table, in order, with their texts made for the current stage.
    template <class LevelClass, std::size_t N>
    void addMissions(const MissionRow<LevelClass> (&rows)[N]);

    // The survivals: "Mission k - Don't let <chasers> get you", "Last a minimum of %d
    // seconds", flags 1011, passed by lasting the limit, no hook.
    template <class LevelClass, std::size_t N>
    void addSurvivalMissions(const char* chasers, const PeopleMissionRow<LevelClass> (&rows)[N]);
    // The demolitions: "Mission k - Hit Everyone", "Hit everyone within %d seconds", flags
    // 1110, passed within the limit, no hook.
    template <class LevelClass, std::size_t N>
    void addHitEveryoneMissions(const PeopleMissionRow<LevelClass> (&rows)[N]);

    // The course the lap-gates hook feeds; the level owns it.
    void useLapCourse(LapCourse* course) { _course = course; }

    // Makes the level's light when there is none yet, and returns it.
    LightEffect* ensureLevelLight();
    // Moves the level's light to the car (made first when the settings allow it).
    void updateLightSourceOnLevel();

private:
    using SetUpCall = std::function<void(MissionSetUp&)>;
    using HookCall = std::function<bool(DirectionCarIsFacing, engine::PhysicsContact&)>;

    void addMission(const char* code, const char* title, const MissionText& description, int numberOfPeople,
        const MissionFlags& flags, PassTest passTest, ContactHook hook, HookCall ownHook, SetUpCall setUp,
        const Demonstration& demonstration);
    HookCall sharedHook(ContactHook hook);
    template <class LevelClass>
    void addRow(const MissionRow<LevelClass>& row);

    LevelFrameSettings _settings;
    LapCourse* _course = nullptr;
    LightEffect* _light = nullptr;
    std::vector<std::pair<std::string, Demonstration>> _demonstrations;
};

template <class LevelClass>
void FramedLevelLayer::addRow(const MissionRow<LevelClass>& row)
{
    LevelClass* self = static_cast<LevelClass*>(this);
    HookCall ownHook;
    if (row.hook.kind == ContactHook::LevelOwn && row.hook.own != nullptr) {
        const auto own = row.hook.own;
        ownHook = [self, own](DirectionCarIsFacing direction, engine::PhysicsContact& contact) {
            return (self->*own)(direction, contact);
        };
    }
    SetUpCall setUp;
    if (row.setUp != nullptr) {
        const auto step = row.setUp;
        setUp = [self, step](MissionSetUp& steps) { (self->*step)(steps); };
    }
    addMission(row.code, row.title, row.description, row.numberOfPeople, row.flags, row.passTest, row.hook.kind,
        std::move(ownHook), std::move(setUp), row.demonstration);
}

template <class LevelClass, std::size_t N>
void FramedLevelLayer::addMissions(const MissionRow<LevelClass> (&rows)[N])
{
    for (const MissionRow<LevelClass>& row : rows) {
        addRow(row);
    }
}

template <class LevelClass, std::size_t N>
void FramedLevelLayer::addSurvivalMissions(const char* chasers, const PeopleMissionRow<LevelClass> (&rows)[N])
{
    int k = 1;
    for (const PeopleMissionRow<LevelClass>& row : rows) {
        const std::string title = "Mission " + std::to_string(k++) + " - Don't let " + chasers + " get you";
        addRow(MissionRow<LevelClass>{row.code, title.c_str(), withPassRequirement("Last a minimum of %d seconds"),
            row.numberOfPeople, "1011", PassTest::LastedLimit, ContactHook::None, row.setUp});
    }
}

template <class LevelClass, std::size_t N>
void FramedLevelLayer::addHitEveryoneMissions(const PeopleMissionRow<LevelClass> (&rows)[N])
{
    int k = 1;
    for (const PeopleMissionRow<LevelClass>& row : rows) {
        const std::string title = "Mission " + std::to_string(k++) + " - Hit Everyone";
        addRow(MissionRow<LevelClass>{row.code, title.c_str(), withPassRequirement("Hit everyone within %d seconds"),
            row.numberOfPeople, "1110", PassTest::WithinLimit, ContactHook::None, row.setUp});
    }
}

// A level class's `create`: a new level with its own members at their start values, then
// its init; the level on success (handed to the engine's reference counting), else null.
template <class LevelClass>
LevelClass* createFramedLevel(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
    const LevelLayer::GameType& gameType, const LevelLayer::Level& level, const LevelLayer::CarInfo& carInfo)
{
    return engine::createWithInit<LevelClass>(world, color, size, gameType, level, carInfo);
}
