// The car factory's codes and parked cars, and the emergency cars' lights and sirens.
#include "ObjectsTestSupport.h"

#include "tests/support/TempFolder.h"

#include "game/objects/AmbulanceCar.h"
#include "game/objects/CarFactory.h"
#include "game/objects/EffectSprite.h"
#include "game/objects/LightEffect.h"
#include "game/objects/PoliceCar.h"

#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShapeBox.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

#include <set>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::AmbulanceCar;
using QuindleStudios::Vellum2d::Client::Model::Car;
using QuindleStudios::Vellum2d::Client::Model::CarInfo;
using QuindleStudios::Vellum2d::Client::Model::PoliceCar;

// Exercises the car factory from both ends: a text code becomes a drivable car, and a car type
// becomes a parked sprite with a physics body. The cases then run the emergency cars' lights and
// sirens, letting the harness move time on and reading the recorded audio calls instead of
// listening. The factory, the error log and the file lookup are shared singletons, so the cases
// set up the quiet flag or the search paths before they call create. Cars go onto the fixture's
// background.
class CarFactoryTest : public ObjectsTest {};

TEST_F(CarFactoryTest, TheCodeDecidesTheCarWhateverItsCase)
{
    // What a code should yield: None is a null result with an error logged, Plain is a car that
    // isn't a PoliceCar, and Police is one that is.
    enum Made { None, Plain, Police };
    // The near misses matter most here. FREECAR11 begins with a good code and "FREECAR1 " merely
    // adds a space, so the whole code has to match, not its beginning. POLICECP1-4 has the police
    // form but no car behind it.
    const std::vector<std::pair<std::string, Made>> cases{
        {"FREECAR1", Plain}, {"freecar3", Plain}, {"FreeCar10", Plain}, {"AMERICANCP1-5", Plain}, {"eurocp1-2", Plain},
        {"ASIANCP1-1", Plain}, {"RACINGCP1-3", Plain}, {"POLICECP1-1", Police}, {"PoliceCP1-2", Police},
        {"policecp1-3", Police}, {"FREECAR11", None}, {"", None}, {"POLICECP1-4", None}, {"FREECAR1 ", None},
    };
    // The None rows fail on purpose. Quiet mode must still record the message, since last() is
    // read for each of those rows.
    AssetErrors::getInstance()->setQuiet(true);
    for (const auto& [code, made] : cases) {
        SCOPED_TRACE(code);
        CarInfo info = freeCar(code);
        Car* car = CarFactory::getInstance()->create(background(), nullptr, info);
        switch (made) {
        case None:
            EXPECT_EQ(car, nullptr);
            // The quotes belong to the search: without them a message about FREECAR11 would also
            // satisfy a search for FREECAR1.
            EXPECT_NE(AssetErrors::getInstance()->last().find("\"" + code + "\""), std::string::npos);
            break;
        case Plain:
            ASSERT_NE(car, nullptr);
            EXPECT_EQ(dynamic_cast<PoliceCar*>(car), nullptr);
            EXPECT_EQ(car->getParent(), background());
            break;
        case Police:
            ASSERT_NE(car, nullptr);
            EXPECT_NE(dynamic_cast<PoliceCar*>(car), nullptr);
            break;
        }
        // Clears the background for the next row. The None rows have nothing to remove.
        if (car != nullptr) car->removeFromParent();
    }
    AssetErrors::getInstance()->setQuiet(false);
}

TEST_F(CarFactoryTest, ParkedCarsByType)
{
    LightEffect* light = LightEffect::create();
    ASSERT_NE(light, nullptr);
    const std::vector<std::pair<StandardCarType, std::string>> cases{
        {StandardCarType::Car1, "cars/standard/car1.png"}, {StandardCarType::Car7, "cars/standard/car7.png"},
        {StandardCarType::PoliceCar, "cars/police/car1.png"},
    };
    for (const auto& [type, image] : cases) {
        SCOPED_TRACE(image);
        // The final false asks for a lit car. With true the factory gives a plain sprite even when
        // a light is passed, as APlainParkedCarIgnoresTheLight checks.
        Sprite* car = CarFactory::getInstance()->create(type, light, 45.0f, 0.8f, "7", false);
        ASSERT_NE(car, nullptr);
        EXPECT_NE(car->getTexture()->getPath().find(image), std::string::npos);
        auto* lit = dynamic_cast<EffectSprite*>(car);
        ASSERT_NE(lit, nullptr);
        EXPECT_EQ(lit->getEffect(), light);
        // The tag is held twice, on the sprite and on its body, and the two are checked apart
        // because setting one doesn't prove the other.
        EXPECT_EQ(car->getTag(), 50);
        EXPECT_EQ(car->getName(), "7");
        EXPECT_FLOAT_EQ(car->getRotation(), 45.0f);
        EXPECT_FLOAT_EQ(car->getScale(), 0.8f);
        PhysicsBody* body = car->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isDynamic());
        EXPECT_EQ(body->getTag(), 50);
        EXPECT_FLOAT_EQ(body->getLinearDamping(), 2.0f);
        EXPECT_FLOAT_EQ(body->getAngularDamping(), 2.0f);
        // -1 has every bit set, so the body belongs to all categories, and the same value in the
        // contact mask asks for contacts with all of them.
        EXPECT_EQ(body->getCategoryBitmask(), -1);
        EXPECT_EQ(body->getContactTestBitmask(), -1);
        // The standard cars' file: its own outline with the parked cars' material.
        ASSERT_FALSE(body->getShapes().empty());
        // This check tells the file's outline from the fallback box. The density can't, because
        // the box gets 0.05 as well.
        EXPECT_EQ(dynamic_cast<PhysicsShapeBox*>(body->getShapes()[0]), nullptr);
        EXPECT_FLOAT_EQ(body->getShapes()[0]->getDensity(), 0.05f);
    }
    // The casts make values that name no car type. The factory must answer null for them and not
    // pick some default car.
    EXPECT_EQ(CarFactory::getInstance()->create(static_cast<StandardCarType>(8), light, 0, 1, "x", false), nullptr);
    EXPECT_EQ(CarFactory::getInstance()->create(static_cast<StandardCarType>(0), light, 0, 1, "x", false), nullptr);
}

TEST_F(CarFactoryTest, APlainParkedCarIgnoresTheLight)
{
    LightEffect* light = LightEffect::create();
    Sprite* car = CarFactory::getInstance()->create(StandardCarType::Car2, light, 0.0f, 0.8f, "0", true);
    ASSERT_NE(car, nullptr);
    // Both the class and the shader state are checked, as an EffectSprite without an effect would
    // pass the second test alone.
    EXPECT_EQ(dynamic_cast<EffectSprite*>(car), nullptr);
    EXPECT_EQ(car->getShaderState(), nullptr);
    // A null light is accepted too: the car is drawn unlit.
    Sprite* unlit = CarFactory::getInstance()->create(StandardCarType::Car2, nullptr, 0.0f, 0.8f, "1", false);
    ASSERT_NE(unlit, nullptr);
    EXPECT_EQ(unlit->getShaderState(), nullptr);
}

TEST_F(CarFactoryTest, WithoutItsBodyAParkedCarGetsAnInsetBox)
{
    // The body can be missing in two ways: there is no file to load, or the file loads but
    // describes car1 and not car3. Both must end in the same box.
    for (bool withFile : {false, true}) {
        SCOPED_TRACE(withFile ? "a file without car3" : "no physics file");
        TempFolder assets;
        std::filesystem::create_directories(assets.file("cars/standard"));
        // The picture has to be there, so that the physics data is the one thing the factory can't
        // find.
        std::filesystem::copy_file(std::string(VELLUM_ASSET_DIR) + "/ipad/cars/standard/car3.png", assets.file("cars/standard/car3.png"));
        if (withFile) {
            assets.write("physics/standard-cars.plist",
                "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>metadata</key><dict><key>format</key>"
                "<integer>1</integer></dict><key>bodies</key><dict><key>car1</key><dict><key>fixtures</key><array/>"
                "</dict></dict></dict></plist>");
        }
        // Replaces the whole search list, so the real standard-cars file can't be picked up. The
        // next line proves the set-up before the factory is called.
        FileUtils::getInstance()->setSearchPaths({assets.path()});
        ASSERT_EQ(FileUtils::getInstance()->fileExists("physics/standard-cars.plist"), withFile);
        Sprite* car = CarFactory::getInstance()->create(StandardCarType::Car3, nullptr, 0.0f, 0.8f, "0", true);
        ASSERT_NE(car, nullptr);
        auto* box = dynamic_cast<PhysicsShapeBox*>(car->getPhysicsBody()->getShapes().at(0));
        ASSERT_NE(box, nullptr);
        const Size image = car->getContentSize();
        // The content size is unscaled, so the box is the picture times the 0.8 passed to create,
        // less 3 in total per axis: a picture 100 wide would give 77.
        EXPECT_NEAR(box->getSize().width, 0.8f * image.width - 3.0f, 1e-3f);
        EXPECT_NEAR(box->getSize().height, 0.8f * image.height - 3.0f, 1e-3f);
        EXPECT_FLOAT_EQ(box->getDensity(), 0.05f);
        EXPECT_EQ(car->getPhysicsBody()->getTag(), 50);
    }
}

TEST_F(CarFactoryTest, RandomTypesAreTheSevenOrdinaryCars)
{
    harness().seedRandom(3);
    std::set<int> drawn;
    // The set keeps one of each value drawn. With 500 draws over seven types a missing one is all
    // but impossible, and the exact comparison also fails if a value outside 1 to 7 turns up.
    for (int i = 0; i < 500; ++i) drawn.insert(static_cast<int>(CarFactory::generateRandomCarType()));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(CarFactoryTest, PoliceLightsAlternateAndTheSirenRunsWithTheEngine)
{
    Car* car = CarFactory::getInstance()->create(background(), nullptr, freeCar("POLICECP1-2"));
    auto* police = dynamic_cast<PoliceCar*>(car);
    ASSERT_NE(police, nullptr);
    Sprite* red = police->lights().red();
    Sprite* blue = police->lights().blue();
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(red->getLocalZOrder(), 100);
    EXPECT_EQ(red->getColor(), Color3B::RED);
    EXPECT_EQ(blue->getColor(), Color3B::BLUE);
    EXPECT_EQ(red->getOpacity(), 180);
    // Both lamps show until the first switch, so the alternation can be checked from the first 0.2
    // s step onward.
    EXPECT_TRUE(red->isVisible() && blue->isVisible());
    harness().stepSeconds(0.2f);
    EXPECT_NE(red->isVisible(), blue->isVisible());
    // Which lamp goes out first is left open. The test remembers the state and asks that it flips
    // at the next step.
    const bool redAfterFirst = red->isVisible();
    harness().stepSeconds(0.2f);
    EXPECT_NE(red->isVisible(), redAfterFirst);
    EXPECT_NE(red->isVisible(), blue->isVisible());

    police->startEngine();
    const auto plays = playedEffects();
    // The order counts: the idle sound starts first and the siren second, and the indexes below
    // rely on it.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].file, "engine_idle.mp3");
    EXPECT_EQ(plays[1].file, "policecar.mp3");
    EXPECT_TRUE(plays[1].loop);
    EXPECT_FLOAT_EQ(plays[1].pitch, 1.0f);
    EXPECT_FLOAT_EQ(plays[1].gain, 0.8f);

    // A reset stops the engine, the emergency car's way: the siren goes quiet too.
    police->reset();
    // A set, because neither the order of the stops nor a repeated stop matters. It must hold the
    // idle and siren ids and no others.
    std::set<SoundId> stopped;
    for (const AudioCall& stop : audio().calls(AudioPlayerKind::Effects, AudioOp::Stop)) stopped.insert(stop.id);
    EXPECT_EQ(stopped, (std::set<SoundId>{plays[0].id, plays[1].id}));
}

TEST_F(CarFactoryTest, TheAmbulanceSirenRepeatsByItsPitch)
{
    // From pitch 1 up the interval is 10 divided by the pitch: 10 / 2 = 5 and 10 / 1.25 = 8. Below
    // 1 that rule doesn't hold: 0.5 gives 5, not 20, and 0 gives 10 with no division by zero.
    const std::vector<std::pair<double, float>> cases{{2.0, 5.0f}, {0.5, 5.0f}, {1.0, 10.0f}, {1.25, 8.0f}, {0.0, 10.0f}};
    for (const auto& [pitch, seconds] : cases) {
        SCOPED_TRACE(pitch);
        EXPECT_FLOAT_EQ(AmbulanceCar::sirenInterval(pitch), seconds);
    }

    CarInfo info = freeCar();
    info.SetPitch(2.0);
    AmbulanceCar* ambulance = AmbulanceCar::createAndAddToParent(background(), nullptr, info);
    ASSERT_NE(ambulance, nullptr);
    ambulance->startEngine();
    // Counts the ambulance sound among all effects played so far, so the number is a running total
    // and leaves out the engine's idle sound.
    auto sirens = [this] {
        int n = 0;
        for (const AudioCall& call : playedEffects()) n += call.file == "ambulance.mp3";
        return n;
    };
    EXPECT_EQ(sirens(), 1);
    // Pitch 2 means a siren every 5 s. The extra 0.05 s gets past the first repeat without nearing
    // the second, due at 10 s.
    harness().stepSeconds(5.05f);
    EXPECT_EQ(sirens(), 2);
    ambulance->stopEngine();
    // Long enough for two more repeats, so a timer that outlived stopEngine would raise the count.
    harness().stepSeconds(10.0f);
    EXPECT_EQ(sirens(), 2);
}
