// The airport: what every mission's set-up places, its aeroplanes (keys, light, a push by
// the car) and an ordered course whose start shares its point with gate "1".
#include "tests/levels/LevelTestBed.h"

#include "engine/physics/PhysicsBody.h"
#include "game/objects/AirPlane.h"
#include "game/objects/Car.h"
#include "game/objects/EffectSprite.h"
#include "game/overlays/CheckPointLayer.h"
#include "levels/arenas/AirPortLevelLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

// Where a set-up leaves the car: on the point of gate 0, in the middle of the background, or half
// way across it and 50 up from the bottom.
enum class Car { OnStart, AtCentre, AtBottom };

// One mission and what must be on the level once it is set up. The four counts are compared with
// the sizes of the level's own collections.
struct Placed {
    const char* stage;
    GameType type;
    int people;
    int gates;
    int powerUps;
    int planes;
    Car car;
    float carRotation;
};

constexpr GameType TT = GameType::TimeTrial;
constexpr GameType S = GameType::Survival;
constexpr GameType D = GameType::Demolition;

// Demolition 1 shows 0 planes only because each case builds a new level; played after another
// mission, it can have planes standing.
const Placed SetUps[] = {
    {"AIRPORT1_S1", TT, 0, 8, 8, 12, Car::OnStart, 90.0f},
    {"AIRPORT1_S2", TT, 0, 8, 8, 12, Car::OnStart, 90.0f},
    {"AIRPORT1_S3", TT, 0, 8, 8, 12, Car::OnStart, 270.0f},
    {"AIRPORT1_S4", TT, 0, 8, 8, 12, Car::OnStart, 270.0f},
    {"AIRPORT1_S5", TT, 0, 8, 8, 12, Car::OnStart, 90.0f},
    {"AIRPORT1_S6", TT, 0, 8, 8, 12, Car::OnStart, 90.0f},
    {"AIRPORT1_S7", TT, 0, 8, 8, 12, Car::OnStart, 90.0f},
    {"AIRPORT1_S8", TT, 0, 8, 8, 12, Car::OnStart, 90.0f},
    {"AIRPORT1_S9", TT, 0, 8, 8, 12, Car::OnStart, 90.0f},
    {"AIRPORT1_Survival_S1", S, 15, 0, 25, 0, Car::AtCentre, 90.0f},
    {"AIRPORT1_Survival_S2", S, 20, 0, 25, 0, Car::AtCentre, 90.0f},
    {"AIRPORT1_Survival_S3", S, 30, 0, 25, 12, Car::AtCentre, 90.0f},
    {"AIRPORT1_Survival_S4", S, 40, 0, 29, 12, Car::AtCentre, 90.0f},
    {"AIRPORT1_Survival_S5", S, 100, 0, 35, 12, Car::AtCentre, 90.0f},
    {"AIRPORT1_Survival_S6", S, 100, 0, 36, 12, Car::AtCentre, 90.0f},
    {"AIRPORT1_Demolition_S1", D, 5, 0, 20, 0, Car::AtBottom, 0.0f},
    {"AIRPORT1_Demolition_S2", D, 10, 0, 20, 12, Car::AtBottom, 0.0f},
    {"AIRPORT1_Demolition_S3", D, 30, 0, 20, 12, Car::AtBottom, 0.0f},
    {"AIRPORT1_Demolition_S4", D, 30, 0, 20, 12, Car::AtBottom, 0.0f},
    {"AIRPORT1_Demolition_S5", D, 40, 0, 25, 12, Car::AtBottom, 0.0f},
    {"AIRPORT1_Demolition_S6", D, 40, 0, 30, 12, Car::AtBottom, 0.0f},
};

class AirPortTest : public LevelTestBed {
protected:
    // Builds the airport and plays one seeded stage on it. GoogleTest's ASSERT macros need a
    // function that returns void, so this one uses EXPECT and hands back null for the caller to
    // assert on.
    AirPortLevelLayer* start(GameType type, const std::string& stageCode)
    {
        level = dynamic_cast<AirPortLevelLayer*>(createLevel(levelRow("AIRPORT1"), type));
        EXPECT_NE(nullptr, level);
        if (level != nullptr) {
            // The callback is set before the stage is played, so reports from the set-up itself
            // would be recorded too.
            level->setTimeTrialCallback([this](int done, int required) { laps.emplace_back(done, required); });
            playStage(*level, stageRow(stageCode));
        }
        return level;
    }

    void pass(int gate) { touch(*level, carShape(*level), gateShape(level->checkPoints.at(gate))); }

    AirPortLevelLayer* level = nullptr;
    std::vector<std::pair<int, int>> laps;
};

class AirPortSetUps : public AirPortTest, public ::testing::WithParamInterface<Placed> {};

TEST_P(AirPortSetUps, PlaceWhatTheMissionSays)
{
    const Placed& row = GetParam();
    ASSERT_NE(nullptr, start(row.type, row.stage));
    ASSERT_EQ(row.stage, level->getStageRuleByCode(row.stage).code);
    EXPECT_EQ(row.people, static_cast<int>(level->people.size()));
    // Fatal, since the OnStart case below reads gates 0 and 1 by index.
    ASSERT_EQ(row.gates, static_cast<int>(level->checkPoints.size()));
    EXPECT_EQ(row.powerUps, static_cast<int>(level->powerUps.size()));
    EXPECT_EQ(row.planes, static_cast<int>(level->getPlanes().size()));
    // Keys are handed out from 0 without gaps, so the next free key equals the number of planes:
    // twelve planes use 0 to 11 and leave 12.
    EXPECT_EQ(row.planes, level->getNextPlaneKey());
    EXPECT_FLOAT_EQ(row.carRotation, level->car->getRotation());
    EXPECT_EQ(1, level->lapsRequired);
    const engine::Size size = level->background->getContentSize();
    switch (row.car) {
    case Car::OnStart:
        EXPECT_EQ(level->checkPoints.at(0)->getPosition(), level->car->getPosition());
        // The car stands on gate 0, so the first gate to look for is gate 1.
        EXPECT_EQ(level->checkPoints.at(1), level->arrowTarget);
        break;
    case Car::AtCentre: EXPECT_EQ(engine::Vec2(size.width / 2.0f, size.height / 2.0f), level->car->getPosition()); break;
    case Car::AtBottom: EXPECT_EQ(engine::Vec2(size.width / 2.0f, 50.0f), level->car->getPosition()); break;
    }
    // The planes must come in ascending key order with no gaps. The key ties three things
    // together: the place in the sequence, the name as text and the index into the plane
    // positions. Plane 5 is named "5" and stands on position 5.
    int key = 0;
    for (const auto& [planeKey, plane] : level->getPlanes()) {
        EXPECT_EQ(key, planeKey);
        EXPECT_EQ(std::to_string(key), plane->getName());
        EXPECT_EQ(LevelLayer::ObstacleTag, plane->getTag());
        EXPECT_EQ(3, plane->getLocalZOrder());
        EXPECT_EQ(level->getPlanePositions().at(static_cast<std::size_t>(key)), plane->getPosition());
        ++key;
    }
}

// The stage code becomes the name of the case. That works because these codes hold only letters,
// digits and underscores, which is what GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Missions, AirPortSetUps, ::testing::ValuesIn(SetUps),
    [](const ::testing::TestParamInfo<Placed>& info) { return std::string(info.param.stage); });

TEST_F(AirPortTest, ANullPlaneKeepsItsKeyAndRemovalStartsTheKeysAgain)
{
    // This mission lays no planes on a new level, so the keys can be watched from 0.
    ASSERT_NE(nullptr, start(GameType::Demolition, "AIRPORT1_Demolition_S1"));
    EXPECT_EQ(0, level->getNextPlaneKey());
    // No plane comes back for type 9, and the key must not be used up. The next plane made
    // therefore gets the name "0" and not "1".
    EXPECT_EQ(nullptr, level->createAirPlaneForUseOnLevelAndAddLightSourceToIt(
                           static_cast<AirPlaneType>(9), 0.0f, engine::Vec2(100.0f, 100.0f), 1.0f, nullptr));
    EXPECT_EQ(0, level->getNextPlaneKey());
    AirPlane* plane = level->createAirPlaneForUseOnLevelAndAddLightSourceToIt(
        AirPlaneType::Plane2, 0.0f, engine::Vec2(100.0f, 100.0f), 1.0f, nullptr);
    ASSERT_NE(nullptr, plane);
    EXPECT_EQ("0", plane->getName());
    EXPECT_EQ(1, level->getNextPlaneKey());
    // Removal must empty the collection and also put the key back to 0. Otherwise the next twelve
    // planes would be keyed from 1 and no longer match their positions.
    level->removePlanesAddedToLevel();
    EXPECT_EQ(0, level->getNextPlaneKey());
    EXPECT_TRUE(level->getPlanes().empty());
    // Demolition 1 keeps the aeroplanes of the mission before; demolition 2 lays its own.
    playStage(*level, stageRow("AIRPORT1_Demolition_S2"));
    EXPECT_EQ(12u, level->getPlanes().size());
    playStage(*level, stageRow("AIRPORT1_Demolition_S1"));
    // The count is the same as before because this mission neither adds planes nor clears those
    // already there.
    EXPECT_EQ(12u, level->getPlanes().size());
}

TEST_F(AirPortTest, TheFirstSetUpsPlanesAreUnlitAndLaterOnesLit)
{
    ASSERT_NE(nullptr, start(GameType::TimeTrial, "AIRPORT1_S1"));
    // This is read before any step has run, while the planes still have no effect on their
    // sprites.
    EXPECT_EQ(nullptr, level->getPlanes().at(0)->getSprite()->getEffect());
    harness().step();
    ASSERT_NE(nullptr, level->getLevelLight());
    // The reset comes after the level has its light, and plane 0 is looked up afresh afterwards,
    // since the one seen earlier may not be the one standing now.
    level->reset();
    EXPECT_EQ(level->getLevelLight(), level->getPlanes().at(0)->getSprite()->getEffect());
    harness().stepSeconds(0.2f);
    EXPECT_GT(saveScreen("airport-time-trial-1"), 0);
}

TEST_F(AirPortTest, TheCarPushesAPlane)
{
    ASSERT_NE(nullptr, start(GameType::TimeTrial, "AIRPORT1_S1"));
    AirPlane* plane = level->getPlanes().at(5);
    const engine::Vec2 stand = plane->getPosition();
    // The car is put 110 to the left of plane 5 at the same height and turned to 90, in line with
    // the rightward velocity given below.
    level->car->setPosition(stand.x - 110.0f, stand.y);
    level->car->setRotation(90.0f);
    harness().step();
    for (int frame = 0; frame < 90; ++frame) {
        // The velocity is set again before every step, so that what the car loses on contact does
        // not end the push early.
        level->car->getPhysicsBody()->setVelocity(engine::Vec2(250.0f, 0.0f));
        harness().step();
    }
    // A shift of more than 5 is asked for, so that a slight settling of the bodies does not pass
    // as a push.
    EXPECT_GT(plane->getPosition().x, stand.x + 5.0f);
}

TEST_F(AirPortTest, LayoutNineCountsGateOneOnlyOnANewContactAfterTheStart)
{
    ASSERT_NE(nullptr, start(GameType::TimeTrial, "AIRPORT1_S9"));
    // "start", gate "1" and the finish stand on one point, where the car starts.
    EXPECT_EQ(level->checkPoints.at(0)->getPosition(), level->checkPoints.at(1)->getPosition());
    EXPECT_EQ(level->checkPoints.at(0)->getPosition(), level->checkPoints.at(7)->getPosition());
    EXPECT_EQ(level->car->getPosition(), level->checkPoints.at(1)->getPosition());
    // The finish is touched out of turn, and the course must stay on tag 1000. The car standing on
    // gate 1 since the set-up has not moved it on either.
    pass(7);
    EXPECT_EQ(1000, level->getCourse().currentCheckPointTag());
    // Gates 1 to 6 are passed in order without a report. Only the finish, gate 7, then gives (1,
    // 1), one lap of one.
    for (int k = 1; k <= 6; ++k) {
        pass(k);
    }
    EXPECT_TRUE(laps.empty());
    pass(7);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 1}}), laps);
    // A fresh GamePlay meets the mission once the course is done, and a single obstacle crash is
    // enough to fail it.
    LevelLayer::GamePlay play;
    EXPECT_TRUE(level->didPlayerSatisfyTheStageMissionObjectives(play));
    play.NumberOfObstacleCrashes = 1;
    EXPECT_FALSE(level->didPlayerSatisfyTheStageMissionObjectives(play));
}

} // namespace
