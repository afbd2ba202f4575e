#include "levels/arenas/BurnOutArenaLevelLayer.h"

#include "engine/base/Random.h"
#include "game/objects/Car.h"
#include "game/objects/Person.h"
#include "levels/frame/MissionSetUp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

LevelFrameSettings settingsOf(const BurnOutArena& arena)
{
    LevelFrameSettings settings;
    settings.outlineFile = arena.outlineFile;
    settings.outlineBody = arena.outlineBody;
    settings.lapsRequired = LevelFrameSettings::KeepBaseLaps;
    settings.missions = LevelFrameSettings::Missions::BurnOutWhateverGameType;
    return settings;
}

constexpr const char* Title = "Burnout Mode";
constexpr const char* Description =
    "Mate, press the brake and move the car around the screen to do burnouts and as many donuts as you can";

// The burnout popup makes more room for its demonstration than the others do.
constexpr Demonstration BurnOutPopup = Demonstration::burnOut().withMessage(33.0f, 0.8f);

// The night-club crowd swells by this much, each person at its own pace.
constexpr float PulseFactor = 1.1f;
constexpr float PulseSeconds = 0.1f;
constexpr float PulseSpread = 0.2f;

// The whole part of a mass, kept inside the range of an int.
int wholeMass(double mass)
{
    if (!std::isfinite(mass)) {
        return 0;
    }
    const double limit = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<int>(std::clamp(mass, -limit, limit));
}

} // namespace

BurnOutArenaLevelLayer::BurnOutArenaLevelLayer(const BurnOutArena& arena)
    : FramedLevelLayer(settingsOf(arena))
    , _arena(arena)
{
}

void BurnOutArenaLevelLayer::createBurnOutStageRules()
{
    // Built per level, as the codes are the arena's own.
    const Mission missions[] = {
        {_arena.stage1Code, Title, literalText(Description), 0, "1111", PassTest::DonutsAtLeastLimit,
            ContactHook::None, nullptr, BurnOutPopup},
        {_arena.stage2Code, Title, literalText(Description), 0, "1111", PassTest::DonutsAtLeastLimit,
            ContactHook::None, &BurnOutArenaLevelLayer::setUpCrowd, BurnOutPopup},
    };
    addMissions(missions);
}

void BurnOutArenaLevelLayer::setUpCrowd(MissionSetUp& steps)
{
    steps.addPeople(PersonType::Pedestrian, CrowdSize);
    steps.scatter(0, CrowdSize, {0.0f, steps.w}, {0.0f, steps.h});
    if (_arena.crowd == BurnOutArena::Crowd::LooksAtCar) {
        steps.everybodyLooksAtCar();
        for (int k = 0; k < steps.peopleCount(); ++k) {
            steps.person(k)->setScale(CrowdScale);
        }
        return;
    }
    for (int k = 0; k < steps.peopleCount(); ++k) {
        Person* person = steps.person(k);
        person->setScale(CrowdScale);
        person->playWalkingAnimation();
        steps.pulse(person, PulseFactor, PulseSeconds + PulseSpread * engine::randomFloat(0.0f, 1.0f));
    }
}

void BurnOutArenaLevelLayer::reset()
{
    // The base first: it resets the car, which ends burnout mode.
    FramedLevelLayer::reset();
    if (car == nullptr) {
        return;
    }
    car->setScale(CarScale);
    car->setBurnOutMode(true);
    car->setMassOfCar(burnOutMass());
    setNormalSmokeEffectScaleSize(NormalSmokeScale);
    setBurnOutEffectScaleSize(BurnOutSmokeScale);
}

float BurnOutArenaLevelLayer::burnOutMass() const
{
    const float whole = static_cast<float>(wholeMass(carInfo.Mass()));
    const float scaled = whole * car->getScale();
    return static_cast<float>(static_cast<double>(scaled) * MassRaise);
}
