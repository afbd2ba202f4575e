// The front end's screens behind the race's Settings and Share buttons.
#include "tests/game_race/SeededDatabase.h"
#include "tests/support/PopupTestSupport.h"

#include "app/start/GameStartUp.h"
#include "frontend/social/FacebookPopupLayer.h"
#include "game/popups/RaceFrontEndHooks.h"

#include <memory>

using namespace engine;

namespace {

// The hooks are static and would carry over from one test to the next, so each test has to leave
// them empty.
class RaceFrontEndHooksTest : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        database = std::make_unique<SeededDatabase>();
    }
    void TearDown() override
    {
        // Cleared so that the test expecting no hooks passes in whatever order the tests run.
        RaceFrontEndHooks::setSettingsSceneFactory(nullptr);
        RaceFrontEndHooks::setSharePopupOpener(nullptr);
        database.reset();
        PopupTest::TearDown();
    }
    std::unique_ptr<SeededDatabase> database;
};

TEST_F(RaceFrontEndHooksTest, NothingOpensUntilTheFrontEndIsInstalled)
{
    // With no hook set, a call reports that nothing opened, by null or false, and does not fail.
    EXPECT_EQ(RaceFrontEndHooks::createSettingsScene(), nullptr);
    EXPECT_FALSE(RaceFrontEndHooks::openSharePopup(scene(), Size(300, 270), "facebook", Color4B(0, 0, 0, 160), "", {}));
}

TEST_F(RaceFrontEndHooksTest, TheInstalledHooksOpenTheSettingsSceneAndTheFacebookPopup)
{
    // This call installs both hooks; without it the results would be those of the test above.
    GameStartUp::prepareGame();
    EXPECT_NE(RaceFrontEndHooks::createSettingsScene(), nullptr);

    int closed = 0;
    EXPECT_TRUE(RaceFrontEndHooks::openSharePopup(scene(), Size(300, 270), "facebook", Color4B(0, 0, 0, 160), "",
                                                  [&closed] { ++closed; }));
    // Lets the scene run for half a second before the popup is looked for.
    harness().stepSeconds(0.5f);
    EXPECT_NE(findFirst<FacebookPopupLayer>(scene()), nullptr);
}

} // namespace
