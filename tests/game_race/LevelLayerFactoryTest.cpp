/*
 * Checks the registry that maps level codes to the functions that build their level layers. The
 * tests register recorders in place of real level classes, ask the factory to create a level, and
 * then look at which recorder was called and with what. The factory is one shared instance, so
 * registrations outlast a test unless they are removed.
 */
#include "game/level/LevelLayerFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using QuindleStudios::Vellum2d::Client::Model::CarInfo;
using QuindleStudios::Vellum2d::Client::Model::GameType;
using QuindleStudios::Vellum2d::Client::Model::Level;

namespace {

Level levelWithCode(const std::string& code)
{
    Level level;
    level.SetId(7);
    level.SetCode(code);
    return level;
}

// Records what the factory hands a level class's create.
struct CreateCall {
    std::string code;
    engine::Color4B color;
    engine::Size size;
    // Starts as a type that no test passes to create, so the Survival checked below must have come
    // from the call.
    GameType type = GameType::DrivingShool;
};

class LevelLayerFactoryTest : public ::testing::Test {
protected:
    // The recorders hold a pointer to this fixture, which is destroyed after the test, so none may
    // stay in the shared factory. Going through the whole code list also covers codes that the
    // test never registered.
    void TearDown() override
    {
        for (const char* code : LevelLayerFactory::levelCodes())
            factory->removeLevelClass(code);
    }

    // The name is copied into the creator, so each recorder reports the registration it came from.
    // It returns null, so no layer is built and nobody has to free one.
    LevelLayerFactory::Creator recorder(const std::string& name)
    {
        return [this, name](engine::PhysicsWorld*, const engine::Color4B& color, const engine::Size& size,
                   const GameType& type, const Level&, const CarInfo&) -> LevelLayer* {
            calls.push_back({name, color, size, type});
            return nullptr;
        };
    }

    LevelLayerFactory* factory = LevelLayerFactory::getInstance();
    std::vector<CreateCall> calls;
};

TEST_F(LevelLayerFactoryTest, IsOneInstanceForTheWholeRun)
{
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory, LevelLayerFactory::getInstance());
}

TEST_F(LevelLayerFactoryTest, TriesTheTwentyOneCodesInTheGamesOrder)
{
    const auto& codes = LevelLayerFactory::levelCodes();
    const std::vector<std::string> expected = {"DRIVINGSCHOOL1", "RT1", "RT2", "RT3", "RESIDENTUALT1",
        "RESIDENTUALT2", "AIRPORT1", "SERVICESTATION1", "CARPARK1", "CARPARK2", "CARPARK3", "CARPARK4",
        "CARPARK5", "CARPARK6", "CARPARK7", "BASEBALL1", "BASKETBALL1", "TRACKANDFIELD1", "GOLF1",
        "CRICKET-PITCH1", "NIGHTCLUB1"};
    // Stops here if the lengths differ, as the loop below indexes both lists.
    ASSERT_EQ(codes.size(), expected.size());
    for (std::size_t i = 0; i < codes.size(); ++i)
        EXPECT_EQ(codes[i], expected[i]) << i;
}

TEST_F(LevelLayerFactoryTest, FindsTheClassIgnoringCaseAndPassesBlackAndTheSize)
{
    ASSERT_TRUE(factory->setLevelClass("CARPARK3", recorder("carpark3 class")));
    // A second class is registered to show that the code picks between them and not merely that
    // something is called.
    ASSERT_TRUE(factory->setLevelClass("RT1", recorder("rt1 class")));

    for (const char* code : {"carpark3", "CarPark3", "CARPARK3"}) {
        EXPECT_TRUE(factory->hasLevelClass(code)) << code;
        factory->create(nullptr, engine::Size(480, 320), GameType::Survival, levelWithCode(code), CarInfo());
    }
    ASSERT_EQ(calls.size(), 3u);
    for (const CreateCall& call : calls) {
        EXPECT_EQ(call.code, "carpark3 class");
        EXPECT_EQ(call.color.r, 0);
        EXPECT_EQ(call.color.g, 0);
        EXPECT_EQ(call.color.b, 0);
        EXPECT_EQ(call.color.a, 255);
        EXPECT_FLOAT_EQ(call.size.width, 480);
        EXPECT_FLOAT_EQ(call.size.height, 320);
        EXPECT_EQ(call.type, GameType::Survival);
    }
}

TEST_F(LevelLayerFactoryTest, UnknownOrUnregisteredCodesBuildNothing)
{
    ASSERT_TRUE(factory->setLevelClass("CARPARK1", recorder("carpark1 class")));

    // These fail in different ways: CARPARK8 is not a level code, the empty text names nothing,
    // the trailing space is not trimmed, and carpark2 is a level code with no class registered.
    for (const char* code : {"CARPARK8", "", "CARPARK1 ", "carpark2"}) {
        EXPECT_FALSE(factory->hasLevelClass(code)) << code;
        EXPECT_EQ(factory->create(nullptr, engine::Size(480, 320), GameType::TimeTrial, levelWithCode(code),
                      CarInfo()),
            nullptr)
            << code;
    }
    // The null results above are not proof by themselves, since a recorder returns null too. The
    // empty call list shows that no creator ran.
    EXPECT_TRUE(calls.empty());
}

TEST_F(LevelLayerFactoryTest, RejectsCodesOfNoLevelAndEmptyClasses)
{
    EXPECT_FALSE(factory->setLevelClass("NOSUCHLEVEL", recorder("x")));
    // GOLF1 is a valid code, so it is the empty creator that is refused, and the code stays
    // unregistered.
    EXPECT_FALSE(factory->setLevelClass("GOLF1", LevelLayerFactory::Creator()));
    EXPECT_FALSE(factory->hasLevelClass("GOLF1"));
}

TEST_F(LevelLayerFactoryTest, ALaterRegistrationReplacesTheEarlierOne)
{
    // Codes that differ only in case share one entry, so the second registration takes the place
    // of the first, and a third spelling finds it.
    factory->setLevelClass("golf1", recorder("first"));
    factory->setLevelClass("GOLF1", recorder("second"));
    factory->create(nullptr, engine::Size(10, 10), GameType::BurnOut, levelWithCode("Golf1"), CarInfo());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].code, "second");

    factory->removeLevelClass("GOLF1");
    EXPECT_FALSE(factory->hasLevelClass("GOLF1"));
}

} // namespace
