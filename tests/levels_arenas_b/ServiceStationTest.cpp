// The service station's bins, pushed by the car and laid again by every race; its building;
// and the parked cars of the second race track, each on its bay at a random whole rotation.
#include "tests/levels/LevelTestBed.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/ui/Layout.h"
#include "engine/scene/Sprite.h"
#include "game/objects/Car.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "levels/arenas/RaceTrack2LevelLayer.h"
#include "levels/arenas/ServiceStationLevelLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
using GameState = QuindleStudios::Vellum2d::Client::Model::GameState;

// Holds the level as its concrete type, so the tests can reach getBins and the other members that
// the base class does not offer.
class ServiceStationTest : public LevelTestBed {
protected:
    // Fatal assertions need a function returning void, so the level is handed over through the
    // member and not as a return value.
    void start(GameType type, const std::string& stageCode)
    {
        level = dynamic_cast<ServiceStationLevelLayer*>(createLevel(levelRow("SERVICESTATION1"), type));
        ASSERT_NE(nullptr, level);
        playStage(*level, stageRow(stageCode));
    }

    // The keys keep the iteration order of getBins, and the tests compare them as an ordered list.
    std::vector<int> binKeys() const
    {
        std::vector<int> keys;
        for (const auto& entry : level->getBins()) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    ServiceStationLevelLayer* level = nullptr;
};

TEST_F(ServiceStationTest, TheRacesLayTwoPushableBinsAndAReplayLeavesExactlyTwo)
{
    start(GameType::TimeTrial, "SERVICESTATION1_S1");
    EXPECT_EQ((std::vector<int>{0, 1}), binKeys());
    for (const auto& [key, bin] : level->getBins()) {
        EXPECT_EQ(11, bin->getTag());
        EXPECT_EQ(3, bin->getLocalZOrder());
        EXPECT_EQ(level->background, bin->getParent());
        ASSERT_NE(nullptr, bin->getPhysicsBody());
        EXPECT_TRUE(bin->getPhysicsBody()->isDynamic());
        // The damping slows a pushed bin down again, both in its sliding and in its spin.
        EXPECT_FLOAT_EQ(2.0f, bin->getPhysicsBody()->getLinearDamping());
        EXPECT_FLOAT_EQ(2.0f, bin->getPhysicsBody()->getAngularDamping());
    }
    EXPECT_EQ(engine::Vec2(230.0f, 480.0f), level->getBins().at(0)->getPosition());
    EXPECT_EQ(engine::Vec2(302.0f, 480.0f), level->getBins().at(1)->getPosition());

    level->reset(); // played again
    EXPECT_EQ((std::vector<int>{0, 1}), binKeys());
    // The keys alone would still read 0 and 1 if the old sprites had stayed on the background, so
    // the sprites are counted by their tag as well.
    EXPECT_EQ(2u, harness().findAllByTag(11, level->background).size());
}

TEST_F(ServiceStationTest, TheCarPushesABinOutOfItsWay)
{
    start(GameType::TimeTrial, "SERVICESTATION1_S1");
    harness().step();
    level->setCurrentGameState(GameState::Playing);
    // The car left of the first bin, then a finger leading it through where the bin stands.
    level->setStartingPositionForCar(engine::Vec2(150.0f, 520.0f), 0.0f);
    harness().step();
    engine::Sprite* bin = level->getBins().at(0);
    // A copy of the position, so it keeps the old place while the bin moves.
    const engine::Vec2 before = bin->getPosition();

    engine::Vec2 finger = level->car->getPosition();
    // Positions are kept in the background's space but touches arrive in world space, so the
    // finger is converted afresh for each event.
    harness().touchBegan(level->background->convertToWorldSpace(finger));
    harness().step();
    const engine::Vec2 target(235.0f, 485.0f);
    // Moves the finger at most 3 units a frame. From 150, 520 the target is about 91.9 away:
    // thirty full steps leave 1.9, and the shortened last one lands on it. With a fixed step of 3
    // the finger would jump back and forth across the target and never come within 0.5.
    while (finger.distance(target) > 0.5f) {
        const engine::Vec2 towards = target - finger;
        finger = finger + towards.getNormalized() * std::min(3.0f, towards.length());
        harness().touchMoved(level->background->convertToWorldSpace(finger));
        harness().step();
    }
    // The finger rests on the target for 30 frames so that the car can catch up, and 30 more pass
    // after it lifts before the bin is measured.
    harness().stepFrames(30);
    harness().touchEnded(level->background->convertToWorldSpace(finger));
    harness().stepFrames(30);

    EXPECT_GT(bin->getPosition().distance(before), 10.0f);
}

TEST_F(ServiceStationTest, TakingTheBinsAwayStartsTheirKeysAgain)
{
    start(GameType::TimeTrial, "SERVICESTATION1_S4");
    // Without bins to begin with, the empty checks below would prove nothing.
    ASSERT_EQ(2u, level->getBins().size());
    level->removeObjectsFromBackground();
    EXPECT_TRUE(level->getBins().empty());
    EXPECT_TRUE(harness().findAllByTag(11, level->background).empty());
    // The keys start from 0 again.
    level->createBinAndAddToBackground(0.0f, engine::Vec2(100.0f, 100.0f), 1.0f);
    // A key counter that ran on after the removal would give 2 here.
    EXPECT_EQ((std::vector<int>{0}), binKeys());
}

TEST_F(ServiceStationTest, TheBuildingStandsOverTheOutline)
{
    start(GameType::Survival, "SERVICESTATION1_Survival_S1");
    bool found = false;
    for (engine::Node* child : level->background->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // The bins share z order 3, so it is the exact point that singles the building out.
        if (sprite != nullptr && sprite->getPosition() == engine::Vec2(278.0f, 430.0f) && child->getLocalZOrder() == 3) {
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ServiceStationTest, TheThirdRaceShowsTheDragDemonstrationAndTheFourthThePlainPopup)
{
    const struct {
        const char* stage;
        float boardHeight;
    } cases[] = {{"SERVICESTATION1_S3", 310.0f}, {"SERVICESTATION1_S4", 270.0f}};
    start(GameType::TimeTrial, cases[0].stage);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        playStage(*level, stageRow(c.stage));
        level->showMissionStatementToPlayer();
        InstructionsPopupLayer* popup = nullptr;
        // The popup hangs on the level itself, not on the background. The last match wins, and
        // each pass dismisses its popup so that the next one finds its own.
        for (engine::Node* child : level->getChildren()) {
            if (auto* found = dynamic_cast<InstructionsPopupLayer*>(child)) {
                popup = found;
            }
        }
        ASSERT_NE(nullptr, popup);
        EXPECT_FLOAT_EQ(c.boardHeight, popup->getLayout()->getContentSize().height);
        harness().stepSeconds(1.0f);
        EXPECT_GT(saveScreen(std::string("levels_popup_") + c.stage), 1000);
        dismissMissionPopup(*level);
    }
}

// Uses the plain test bed, because start() above casts to the service station.
TEST_F(LevelTestBed, RaceTrackTwoParksNineCarsOnItsBaysAtRandomWholeRotations)
{
    auto* level = dynamic_cast<RaceTrack2LevelLayer*>(createLevel(levelRow("RT2"), GameType::Demolition));
    ASSERT_NE(nullptr, level);
    const std::set<std::pair<float, float>> bays = {{56, 271}, {73, 363}, {110, 446}, {90, 530}, {200, 490},
        {685, 530}, {721, 450}, {738, 150}, {704, 54}};
    // The second attempt shows that the cars are laid afresh: leftovers would make eighteen.
    for (int attempt = 0; attempt < 2; ++attempt) {
        playStage(*level, stageRow("RT2_Demolition_S1"));
        ASSERT_EQ(9u, level->standardCars.size());
        std::set<std::pair<float, float>> used;
        for (const auto& entry : level->standardCars) {
            engine::Sprite* car = entry.second;
            used.insert({car->getPositionX(), car->getPositionY()});
            EXPECT_FLOAT_EQ(0.8f, car->getScale());
            const float rotation = car->getRotation();
            EXPECT_GE(rotation, 0.0f);
            EXPECT_LE(rotation, 360.0f);
            EXPECT_FLOAT_EQ(std::round(rotation), rotation);
        }
        // Two cars on one bay would collapse into a single entry, so nine cars and equal sets mean
        // one car to each bay.
        EXPECT_EQ(bays, used);
    }
}

} // namespace
