// The other-apps screen and the update notice: entering, the social page, the store list
// driven by hand (the game's own app left out, an error answer), the links a "Download" may
// open, and the version comparison.
#include "tests/frontend_start/StartTestSupport.h"

#include "engine/platform/ApplicationVersion.h"
#include "engine/scene/Label.h"
#include "engine/ui/ListView.h"
#include "frontend/otherapps/OtherAppsScene.h"
#include "frontend/otherapps/UpdateAvailableLayer.h"
#include "frontend/start/FrontEndSettings.h"

using namespace engine;
using QuindleStudios::Vellum2d::Client::Services::iTunesAppInfo;
using QuindleStudios::Vellum2d::Client::Services::iTunesAppsResult;

namespace {

// Builds one store record the way the screens receive it. The id must be numeric text, since
// std::stoi throws on anything else. Tests that do not look at the version can leave it at "1.0".
iTunesAppInfo app(const std::string& id, const std::string& name, const std::string& link, const std::string& version = "1.0")
{
    iTunesAppInfo info;
    info.trackId = std::stoi(id);
    info.trackName = name;
    info.description = "A game about " + name + ".";
    info.trackViewUrl = link;
    info.version = version;
    return info;
}

} // namespace

class OtherAppsSceneTest : public StartScreenTest {
protected:
    // Pushes the screen instead of replacing the running scene, so the stack grows from one to two
    // and the back button has a scene to return to. The step lets the director bring the pushed
    // scene in before the screen is searched for in its holder. The result is null if the holder
    // has no such node, so callers assert on it.
    OtherAppsScene* openOtherApps()
    {
        Scene* holder = OtherAppsScene::createScene();
        Director::getInstance()->pushScene(holder);
        harness().step();
        return findFirst<OtherAppsScene>(holder);
    }
};

TEST_F(OtherAppsSceneTest, EnteringLogsPlaysAndShowsTheSocialPageButton)
{
    // This instance is created but never joins a scene, which shows that the back button starts
    // disabled and becomes usable through entering.
    OtherAppsScene* created = OtherAppsScene::create();
    ASSERT_NE(created, nullptr);
    EXPECT_FALSE(created->getBackButton()->isEnabled());

    OtherAppsScene* screen = openOtherApps();
    ASSERT_NE(screen, nullptr);
    // Whole vectors are compared, so the event must be logged exactly once, and the instance
    // created above must have logged nothing.
    EXPECT_EQ(analytics->events(), std::vector<std::string>{"Viewing Other Apps"});
    EXPECT_TRUE(played("other_apps.mp3"));
    EXPECT_FALSE(screen->getLoadingLabel()->isVisible());
    EXPECT_TRUE(screen->getBackButton()->isEnabled());
    EXPECT_TRUE(showsText(screen, "Other Apps"));

    Button* page = findButton(screen, "Visit Quindle Studios Facebook Page");
    ASSERT_NE(page, nullptr);
    tapNode(page);
    harness().step();
    // One tap must open one address and nothing else, as SetUp emptied the device log.
    EXPECT_EQ(Device::getInstance()->openedUrls(), std::vector<std::string>{FrontEndSettings::SocialPage});
}

TEST_F(OtherAppsSceneTest, TheBackButtonReturnsHome)
{
    OtherAppsScene* screen = openOtherApps();
    ASSERT_NE(screen, nullptr);
    // Two scenes before the tap and one after it show that the back button pops this screen rather
    // than pushing home on top.
    ASSERT_EQ(Director::getInstance()->getSceneStackSize(), 2u);
    tapNode(screen->getBackButton());
    harness().step();
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
}

TEST_F(OtherAppsSceneTest, TheStoreListLeavesOutTheGameItself)
{
    OtherAppsScene* screen = openOtherApps();
    iTunesAppsResult result;
    // The game's own record sits between two others, so leaving it out must not end the walk
    // through the list. Three records go in, two remain, and the social page brings the list to
    // three rows; without the filter there would be four.
    result.Data = {app("111", "Parking Hero", "https://apps.apple.com/app/id111"),
                   app(FrontEndSettings::OwnStoreId, "This Game", "https://apps.apple.com/app/id0"),
                   app("222", "Tractor Pull", "https://apps.apple.com/app/id222")};
    // The answer is handed straight to the callback, so the list is built without waiting for a
    // store request.
    screen->oniTunesRecordsReturned(result);
    ASSERT_NE(screen->getListLayer(), nullptr);
    ListView* list = findFirst<ListView>(screen->getListLayer());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItems().size(), 3u); // two apps and the social page
    EXPECT_TRUE(showsText(list, "Parking Hero"));
    EXPECT_TRUE(showsText(list, "Tractor Pull"));
    EXPECT_FALSE(showsText(list, "This Game"));
    EXPECT_TRUE(screen->getBackButton()->isEnabled());
}

TEST_F(OtherAppsSceneTest, AFailedStoreAnswerShowsTheErrorAndNoList)
{
    OtherAppsScene* screen = openOtherApps();
    iTunesAppsResult result;
    // A failed answer is one that carries an error text; Data stays empty here.
    result.Error.Message = "no answer";
    screen->oniTunesRecordsReturned(result);
    EXPECT_NE(popupTitled("Unexpected Error"), nullptr);
    // The list layer is still null because none was built, which differs from a layer holding an
    // empty list.
    EXPECT_EQ(screen->getListLayer(), nullptr);
    EXPECT_FALSE(screen->getLoadingLabel()->isVisible());
}

TEST_F(OtherAppsSceneTest, DownloadOpensOnlyWebAndStoreLinks)
{
    const struct {
        const char* link;
        const char* opened; // null: nothing opened
    } cases[] = {
        {"https://apps.apple.com/app/id111", "itms-apps://apps.apple.com/app/id111"},
        {"http://apps.apple.com/app/id222", "itms-apps://apps.apple.com/app/id222"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"", nullptr},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.link);
        // Each case works on a freshly pushed screen, popped again at the end of the loop, so no
        // list or stack entry carries over to the next link.
        OtherAppsScene* screen = openOtherApps();
        iTunesAppsResult result;
        result.Data = {app("111", "Parking Hero", entry.link)};
        screen->oniTunesRecordsReturned(result);
        harness().step();
        // Cleared after the list is up and before the tap, so only addresses opened by Download
        // are counted.
        Device::getInstance()->clearLog();
        Button* download = findButton(screen->getListLayer(), "Download");
        ASSERT_NE(download, nullptr);
        tapNode(download);
        harness().step();
        const std::vector<std::string> urls = Device::getInstance()->openedUrls();
        // For a null entry the expected vector is empty, so a refused link must leave no trace at
        // all in the log.
        EXPECT_EQ(urls, entry.opened ? std::vector<std::string>{entry.opened} : std::vector<std::string>{});
        Director::getInstance()->popScene();
        harness().step();
    }
}

TEST_F(OtherAppsSceneTest, TheUpdateNoticeComparesEachVersionNumberOnItsOwn)
{
    // Equal versions do not count as newer, and a store text without version numbers gives false
    // rather than an error.
    const struct {
        const char* running;
        const char* store;
        bool newer;
    } cases[] = {
        {"1.2.0", "1.3.0", true},
        {"2.0.0", "1.5.0", true},
        {"1.3.0", "1.3.0", false},
        {"1.3.1", "1.3.0", false},
        {"1.0.0", "not a version", false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(UpdateAvailableLayer::isStoreVersionNewer(entry.running, entry.store), entry.newer)
            << entry.running << " against " << entry.store;
}

TEST_F(OtherAppsSceneTest, TheUpdateNoticeShowsAndPulsesOnlyForOneNewerStoreVersion)
{
    UpdateAvailableLayer* notice = UpdateAvailableLayer::create();
    ASSERT_NE(notice, nullptr);
    scene()->addChild(notice);
    ASSERT_NE(notice->getButton(), nullptr);
    // The button exists from creation but stays hidden until a store answer justifies it.
    EXPECT_FALSE(notice->getButton()->isVisible());

    iTunesAppsResult two;
    // Both records carry the same high version as the single one below, so the number of records
    // alone keeps the button hidden.
    two.Data = {app("1", "a", "", "99.0.0"), app("2", "b", "", "99.0.0")};
    notice->onStoreVersionReturned(two);
    EXPECT_FALSE(notice->getButton()->isVisible());

    iTunesAppsResult one;
    one.Data = {app("1", "a", "", "99.0.0")};
    notice->onStoreVersionReturned(one);
    EXPECT_TRUE(notice->getButton()->isVisible());
    // The pulse is seen as at least one action running on the button itself, so moving the
    // animation to a parent node would fail here.
    EXPECT_GT(Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(notice->getButton()), 0u);
}

TEST_F(OtherAppsSceneTest, TheScreenDraws)
{
    OtherAppsScene* screen = OtherAppsScene::create();
    scene()->addChild(screen);
    harness().step();
    // The value returned for the saved picture has to exceed 480 * 320 = 153600.
    EXPECT_GT(saveScreen("other-apps-scene"), 480 * 320);
}
