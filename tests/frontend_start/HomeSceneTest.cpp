// The home menu against a real database: the first-run push of the lessons, the greeting,
// the rate-the-game reminder per version, the navigation guard, quitting, the login button.
#include "tests/frontend_start/StartTestSupport.h"

#include "data/ApplicationConfiguration.h"
#include "data/Model/Configuration.h"
#include "data/Model/GameStatistic.h"
#include "data/Model/Rating.h"
#include "data/Repository/ClientConfigurationRepository.h"
#include "data/Repository/ClientGameStatisticsRepository.h"
#include "data/Repository/ClientRatingRepository.h"
#include "engine/director/TransitionScene.h"
#include "engine/ui/Layout.h"
#include "frontend/home/HomeScene.h"
#include "frontend/home/RatingPopupLayer.h"
#include "frontend/lessons/DrivingSchoolScene.h"
#include "frontend/otherapps/OtherAppsScene.h"
#include "frontend/records/HighScoresScene.h"
#include "frontend/records/UnlockedAchievementsScene.h"
#include "frontend/settings/SettingsScene.h"
#include "frontend/wizard/WizardScene.h"
#include "frontend/social/FacebookPopupLayer.h"
#include "frontend/social/SocialSettings.h"
#include "game/look/SoundManager.h"

#include <algorithm>
#include <filesystem>
#include <map>

using namespace engine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::Model::Configuration;
using QuindleStudios::Vellum2d::Client::Model::GameStatistic;
using QuindleStudios::Vellum2d::Client::Model::Rating;
using QuindleStudios::Vellum2d::Client::Model::ReminderOption;
using QuindleStudios::Vellum2d::Client::Repository::ClientConfigurationRepository;
using QuindleStudios::Vellum2d::Client::Repository::ClientGameStatisticsRepository;
using QuindleStudios::Vellum2d::Client::Repository::ClientRatingRepository;

namespace {

// The home menu with each menu screen replaced by an empty scene whose opening is counted.
class RecordingHomeScene : public HomeScene {
public:
    // Home has to be made as this subclass for the createMenuScene override below to take effect;
    // a plain HomeScene would open the real screens.
    static RecordingHomeScene* create()
    {
        return createWith<RecordingHomeScene>([](RecordingHomeScene& home) { return home.init(); });
    }
    // Openings per screen over the life of this home. Indexing a screen that was not opened gives
    // 0, so tests can compare with 0 directly.
    std::map<MenuScreen, int> opened;
    // The latest scene made for each screen, kept for comparison with the running scene. These
    // pointers own nothing, so do not use one after its scene has been popped.
    std::map<MenuScreen, Scene*> scenes;

protected:
    Scene* createMenuScene(MenuScreen screen) override
    {
        ++opened[screen];
        scenes[screen] = Scene::create();
        return scenes[screen];
    }
};

// The real home menu's own choice of screens.
class PlainHomeScene : public HomeScene {
public:
    static PlainHomeScene* create()
    {
        return createWith<PlainHomeScene>([](PlainHomeScene& home) { return home.init(); });
    }
    // Makes the protected choice of screen callable from a test. This class does not override it,
    // so the result is the game's own.
    Scene* screen(MenuScreen which) { return createMenuScene(which); }
};

// Counts the root itself and everything below it, hidden nodes included. The dynamic_cast also
// accepts classes derived from T. A root of another type with two matching children gives 0 + 1 +
// 1 = 2.
template <class T>
std::size_t countOf(Node* root)
{
    std::size_t found = dynamic_cast<T*>(root) != nullptr ? 1 : 0;
    for (Node* child : root->getChildren())
        found += countOf<T>(child);
    return found;
}

} // namespace

// Each test writes the rows it needs through the store helpers and opens home afterwards, because
// home reads its settings, games played and reminder from the database when it comes on screen.
// Results are then checked both in the scene and in the stored rows.
class HomeSceneTest : public StartScreenTest {
protected:
    void SetUp() override
    {
        StartScreenTest::SetUp();
        // The tables have to exist before a store helper writes its row.
        createTables();
    }

    // Built anew for each call on the same database file, so a test reads what is stored and not a
    // copy held by the home scene.
    ClientConfigurationRepository configurations() const { return {"Database.db", databasePath}; }
    ClientRatingRepository ratings() const { return {"Database.db", databasePath}; }

    // True gives the state of a first start, in which home sends the player to the lessons. Most
    // tests pass false so that home itself stays on screen.
    void storeSettings(bool firstStart)
    {
        Configuration configuration;
        configuration.SetShowInstructionOnStartUp(firstStart);
        configurations().SaveOrCreateConfigurationOnDevice(configuration);
    }
    void storeGamesPlayed(int games)
    {
        GameStatistic statistic;
        statistic.SetNumberOfGamesPlayed(games);
        ClientGameStatisticsRepository("Database.db", databasePath).AddOrUpdatePlayersStatisticsToDevice(statistic);
    }
    void storeReminder(ReminderOption option, int threshold)
    {
        Rating rating;
        rating.SetReminderOption(option);
        // The reminder belongs to one application version. It is stored under the running one, the
        // same key that storedReminder looks up.
        rating.SetVersion(ApplicationConfiguration::ApplicationVersion());
        rating.SetNumberTimesPlayedBeforeShown(threshold);
        ratings().SaveOrCreateRatingOnDevice(rating);
    }
    Rating storedReminder() const { return ratings().GetRatingOnDevice(ApplicationConfiguration::ApplicationVersion()); }

    // The home menu as the first running scene.
    RecordingHomeScene* openHome()
    {
        // Home is added as a child of a scene, so the running scene is this holder and not home.
        // The holder keeps home alive; the member is a plain pointer to it.
        Scene* holder = Scene::create();
        home = RecordingHomeScene::create();
        holder->addChild(home);
        Director::getInstance()->replaceScene(holder);
        // Two frames pass before the pointer is returned, so tests find home already on screen and
        // its entry work begun.
        harness().step();
        harness().step();
        return home;
    }

    // Any one of the greeting sayings counts, so a test does not depend on which was picked. It
    // looks through the effects recorded so far, so a greeting from before a clearEffects is not
    // found.
    bool greeted() const
    {
        const auto& greetings = SoundManager::GreetingSayings();
        for (const std::string& file : playedEffects())
            if (std::find(greetings.begin(), greetings.end(), file) != greetings.end())
                return true;
        return false;
    }

    // Looks at home's direct children only, not at buttons inside a popup, and returns null when
    // none shows the image. openHome must have run first, since home is null until then.
    Button* menuButton(const std::string& image) const
    {
        for (Node* child : home->getChildren())
            if (auto* button = dynamic_cast<Button*>(child); button && button->getNormalImage() == image)
                return button;
        return nullptr;
    }

    void tapMenu(const std::string& image)
    {
        Button* button = menuButton(image);
        // A failed ASSERT in a helper leaves the helper and not the calling test, which carries on
        // with the failure recorded.
        ASSERT_NE(button, nullptr) << image;
        tapNode(button);
    }

    void backHome()
    {
        // Stands in for the opened screen's own way back. The check afterwards demands the same
        // home object, so a screen that replaced home instead of covering it would be caught.
        Director::getInstance()->popScene();
        harness().stepSeconds(0.1f);
        ASSERT_EQ(findInRunningScene<HomeScene>(), home);
    }

    // The real home menu, every screen it opens the real one, as the first running scene.
    Scene* openPlainHome(PlainHomeScene*& plain)
    {
        // With the first-start flag off, home does not push the lessons over itself.
        storeSettings(false);
        Scene* holder = Scene::create();
        // The home menu is handed out through the reference while the function returns its holder,
        // the scene that tests compare with the running one.
        plain = PlainHomeScene::create();
        holder->addChild(plain);
        Director::getInstance()->replaceScene(holder);
        harness().stepFrames(2);
        return holder;
    }

    // The first visible button under `root` showing that image, depth-first in draw order.
    static Button* visibleButton(Node* root, const std::string& image)
    {
        // A hidden node hides everything below it, so its children are not searched even if they
        // are marked visible themselves.
        if (!root->isVisible())
            return nullptr;
        if (auto* button = dynamic_cast<Button*>(root); button && button->getNormalImage() == image)
            return button;
        for (Node* child : root->getChildren())
            if (Button* found = visibleButton(child, image))
                return found;
        return nullptr;
    }

    RecordingHomeScene* home = nullptr;
};

TEST_F(HomeSceneTest, FirstStartSendsThePlayerToTheLessonsAndTheReturnGreetsAndMakesTheReminder)
{
    storeSettings(true);
    storeGamesPlayed(3);
    openHome();
    // One frame more than openHome runs, for the push of the lessons to be carried out.
    harness().step();
    EXPECT_EQ(home->opened[HomeScene::MenuScreen::DrivingLessons], 1);
    // Pushed without a transition.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), home->scenes[HomeScene::MenuScreen::DrivingLessons]);
    // The flag is cleared in the database as the lessons open. Without that, coming back would
    // count as a first start again and send the player round in a circle.
    EXPECT_FALSE(configurations().GetConfigurationOnDevice().ShowInstructionOnStartUp());
    EXPECT_FALSE(greeted());
    EXPECT_EQ(count("Rating"), 0);
    EXPECT_EQ(analytics->events(), std::vector<std::string>{"GameOpened"});

    backHome();
    // Still 1 after the return: entering home a second time does not open the lessons again.
    EXPECT_EQ(home->opened[HomeScene::MenuScreen::DrivingLessons], 1);
    EXPECT_TRUE(greeted());
    const Rating reminder = storedReminder();
    EXPECT_NE(reminder.Id(), 0);
    EXPECT_EQ(reminder.ReminderOption(), ReminderOption::RemindLater);
    // A new reminder falls due 20 games after those already played: 3 + 20 = 23. No popup is due
    // yet, as the next line checks.
    EXPECT_EQ(reminder.NumberTimesPlayedBeforeShown(), 23);
    EXPECT_EQ(home->getRatingPopup(), nullptr);
}

TEST_F(HomeSceneTest, TheReminderComesWhenDueAndEachAnswerIsStored)
{
    enum class Answer { None, Yes, NotYet, Never };
    // The popup comes when the option is RemindLater and the games have reached the threshold: 19
    // of 20 is too few, 20 is enough. Without a row one is made at games plus 20, so 5 gives 25.
    // "Not yet" counts from the games played and not from the old threshold: 25 + 20 = 45, not 40.
    // Yes and Never both store DoNotRemind and leave 20 as it was.
    const struct {
        const char* what;
        bool hasRow;
        ReminderOption option;
        int threshold;
        int games;
        bool popup;
        Answer answer;
        ReminderOption storedOption;
        int storedThreshold;
        const char* sound;
    } cases[] = {
        {"no row yet", false, ReminderOption::RemindLater, 0, 5, false, Answer::None, ReminderOption::RemindLater, 25, nullptr},
        {"below the threshold", true, ReminderOption::RemindLater, 20, 19, false, Answer::None, ReminderOption::RemindLater, 20, nullptr},
        {"declined for good", true, ReminderOption::DoNotRemind, 20, 50, false, Answer::None, ReminderOption::DoNotRemind, 20, nullptr},
        {"at the threshold: Yes", true, ReminderOption::RemindLater, 20, 20, true, Answer::Yes, ReminderOption::DoNotRemind, 20, "you_little_ripper.mp3"},
        {"at the threshold: Not yet", true, ReminderOption::RemindLater, 20, 25, true, Answer::NotYet, ReminderOption::RemindLater, 45, "cancelled_purchase.mp3"},
        {"at the threshold: Never", true, ReminderOption::RemindLater, 20, 20, true, Answer::Never, ReminderOption::DoNotRemind, 20, "see_ya.mp3"},
    };
    const std::map<Answer, std::string> captions = {
        {Answer::Yes, "Yes"}, {Answer::NotYet, "Not yet"}, {Answer::Never, "Don't remind me again"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        // Each case starts without a reminder or statistics, or the row from the case before would
        // decide whether the popup comes.
        exec("DELETE FROM Rating");
        exec("DELETE FROM GameStatistic");
        storeSettings(false);
        storeGamesPlayed(entry.games);
        if (entry.hasRow)
            storeReminder(entry.option, entry.threshold);
        // The Yes case opens the store address; clearing the log keeps that out of the cases that
        // follow.
        Device::getInstance()->clearLog();
        openHome();
        RatingPopupLayer* popup = home->getRatingPopup();
        // An ASSERT, since the rest of the case depends on it: an unexpected popup would go
        // unanswered and a missing one would skip the checks of its answer.
        ASSERT_EQ(popup != nullptr, entry.popup);
        if (popup != nullptr) {
            EXPECT_TRUE(showsText(popup, "Do you want to rate the game?"));
            harness().stepSeconds(0.5f);
            // The greeting has been played by now. Dropping it leaves the sound of the answer as
            // the one to find.
            clearEffects();
            // at() throws for an answer without a caption. None has no caption, but the cases with
            // a popup all have another answer.
            Button* button = findButton(popup, captions.at(entry.answer));
            ASSERT_NE(button, nullptr);
            tapNode(button);
            harness().step();
            EXPECT_TRUE(played(entry.sound));
            // Both are checked: home must forget its pointer, and the popup must also have left
            // the node tree.
            EXPECT_EQ(home->getRatingPopup(), nullptr);
            EXPECT_EQ(findFirst<RatingPopupLayer>(home), nullptr);
        }
        const Rating stored = storedReminder();
        EXPECT_EQ(stored.ReminderOption(), entry.storedOption);
        EXPECT_EQ(stored.NumberTimesPlayedBeforeShown(), entry.storedThreshold);
        // Answering changes the row that is there; a second row for the version would show here.
        EXPECT_EQ(count("Rating"), 1);
        const std::vector<std::string> urls = Device::getInstance()->openedUrls();
        EXPECT_EQ(urls, entry.answer == Answer::Yes ? std::vector<std::string>{SocialSettings::StoreLink}
                                                    : std::vector<std::string>{});
    }
}

TEST_F(HomeSceneTest, ASecondTapOnAButtonIsIgnoredUntilHomeIsEnteredAgain)
{
    storeSettings(false);
    openHome();
    tapMenu("icons/menu-settings.png");
    // The second tap lands while the button is still springing back, before the first has opened
    // anything, so the guard must already be set by the tap and not by the opening.
    tapMenu("icons/menu-settings.png");
    harness().stepSeconds(0.3f);
    EXPECT_EQ(home->opened[HomeScene::MenuScreen::Settings], 1);
    EXPECT_EQ(home->getLastPushedScreen(), HomeScene::MenuScreen::Settings);
    // Gives the transition time to end; the settings scene is compared with the running one only
    // after that.
    harness().stepSeconds(0.3f);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), home->scenes[HomeScene::MenuScreen::Settings]);

    backHome();
    // Entering home clears the guard. If it stayed on Settings, the tap below would be ignored and
    // the count would stay at 1.
    EXPECT_EQ(home->getLastPushedScreen(), HomeScene::MenuScreen::None);
    tapMenu("icons/menu-settings.png");
    harness().stepSeconds(0.3f);
    EXPECT_EQ(home->opened[HomeScene::MenuScreen::Settings], 2);
}

TEST_F(HomeSceneTest, EveryMenuButtonOpensItsScreenAfterItsSpringBack)
{
    storeSettings(false);
    // The exit button is left out, because it asks in a popup instead of opening a screen.
    const struct {
        const char* image;
        HomeScene::MenuScreen screen;
    } buttons[] = {
        {"icons/menu-play.png", HomeScene::MenuScreen::Play},
        {"icons/menu-statistics.png", HomeScene::MenuScreen::HighScores},
        {"icons/menu-achievements.png", HomeScene::MenuScreen::Achievements},
        {"icons/menu-help.png", HomeScene::MenuScreen::DrivingLessons},
        {"icons/menu-settings.png", HomeScene::MenuScreen::Settings},
        {"icons/menu-otherapps.png", HomeScene::MenuScreen::OtherApps},
    };
    openHome();
    for (const auto& entry : buttons) {
        SCOPED_TRACE(entry.image);
        clearEffects();
        tapMenu(entry.image);
        // After 0.1 seconds the sound has been heard but the screen is not made yet. With 0.15
        // more, 0.25 after the tap, it has been opened and its transition is running.
        harness().stepSeconds(0.1f);
        EXPECT_TRUE(played("button.mp3"));
        EXPECT_EQ(home->opened[entry.screen], 0);
        harness().stepSeconds(0.15f);
        EXPECT_EQ(home->opened[entry.screen], 1);
        EXPECT_TRUE(Director::getInstance()->isInTransition());
        // The transition has to finish before backHome pops the screen.
        harness().stepSeconds(0.3f);
        backHome();
    }
}

TEST_F(HomeSceneTest, TheHomeMenuOpensTheScreensThatExist)
{
    storeSettings(false);
    // This home is not put on screen. Each screen is made by a direct call, so a failure points at
    // the choice of screen and not at buttons or transitions.
    PlainHomeScene* plain = PlainHomeScene::create();
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->screen(HomeScene::MenuScreen::Play), nullptr);
    EXPECT_NE(plain->screen(HomeScene::MenuScreen::HighScores), nullptr);
    EXPECT_NE(plain->screen(HomeScene::MenuScreen::Achievements), nullptr);
    EXPECT_NE(plain->screen(HomeScene::MenuScreen::DrivingLessons), nullptr);
    EXPECT_NE(plain->screen(HomeScene::MenuScreen::Settings), nullptr);
    EXPECT_NE(plain->screen(HomeScene::MenuScreen::OtherApps), nullptr);
}

TEST_F(HomeSceneTest, TheRealScreensOpenFromHomeAndTheirBackButtonsReturnToIt)
{
    PlainHomeScene* plain = nullptr;
    Scene* holder = openPlainHome(plain);
    const struct {
        const char* image;
        // Each row needs findFirst with another type, so the check is a plain function pointer;
        // the lambdas capture nothing and convert to it.
        bool (*isScreen)(Scene*);
    } screens[] = {
        {"icons/menu-settings.png", [](Scene* s) { return findFirst<SettingsScene>(s) != nullptr; }},
        {"icons/menu-otherapps.png", [](Scene* s) { return findFirst<OtherAppsScene>(s) != nullptr; }},
        {"icons/menu-play.png", [](Scene* s) { return findFirst<WizardScene>(s) != nullptr; }},
        {"icons/menu-help.png", [](Scene* s) { return findFirst<DrivingSchoolScene>(s) != nullptr; }},
        {"icons/menu-statistics.png", [](Scene* s) { return findFirst<HighScoresScene>(s) != nullptr; }},
        {"icons/menu-achievements.png", [](Scene* s) { return findFirst<UnlockedAchievementsScene>(s) != nullptr; }},
    };
    for (const auto& entry : screens) {
        SCOPED_TRACE(entry.image);
        Button* button = nullptr;
        for (Node* child : plain->getChildren())
            if (auto* candidate = dynamic_cast<Button*>(child); candidate && candidate->getNormalImage() == entry.image)
                button = candidate;
        ASSERT_NE(button, nullptr);
        tapNode(button);
        // Covers both the spring-back and the transition, so the running scene is the opened
        // screen itself.
        harness().stepSeconds(0.8f);
        Scene* running = Director::getInstance()->getRunningScene();
        ASSERT_NE(running, holder);
        EXPECT_TRUE(entry.isScreen(running));
        // Popped directly here, so this loop checks opening alone; the next loop goes back by the
        // button.
        Director::getInstance()->popScene();
        harness().stepSeconds(0.3f);
        EXPECT_EQ(Director::getInstance()->getRunningScene(), holder);
    }
    // The other-apps and settings screens go back by their own back buttons too.
    for (const char* image : {"icons/menu-settings.png", "icons/menu-otherapps.png"}) {
        SCOPED_TRACE(image);
        for (Node* child : plain->getChildren())
            if (auto* candidate = dynamic_cast<Button*>(child); candidate && candidate->getNormalImage() == image)
                tapNode(candidate);
        harness().stepSeconds(0.8f);
        Scene* running = Director::getInstance()->getRunningScene();
        Button* back = nullptr;
        // The back button is looked for exactly two levels down, as a child of one of the scene's
        // layers. A screen that nests it deeper would fail the check for null below.
        for (Node* layer : running->getChildren())
            for (Node* child : layer->getChildren())
                if (auto* candidate = dynamic_cast<Button*>(child); candidate && candidate->getNormalImage() == "icons/back.png")
                    back = candidate;
        ASSERT_NE(back, nullptr);
        tapNode(back);
        harness().stepSeconds(0.5f);
        EXPECT_EQ(Director::getInstance()->getRunningScene(), holder);
    }
}

TEST_F(HomeSceneTest, ClicksOnABackButtonInOneFrameGoBackOnceAndNeverPastHome)
{
    PlainHomeScene* plain = nullptr;
    Scene* holder = openPlainHome(plain);
    // The starting point: home's holder is alone on the stack, so an opened screen makes it two
    // and one step back must leave one.
    ASSERT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
    for (const char* image : {"icons/menu-settings.png", "icons/menu-otherapps.png", "icons/menu-statistics.png",
                              "icons/menu-achievements.png", "icons/menu-play.png"}) {
        SCOPED_TRACE(image);
        Button* open = visibleButton(plain, image);
        ASSERT_NE(open, nullptr);
        tapNode(open);
        harness().stepSeconds(0.8f);
        Scene* running = Director::getInstance()->getRunningScene();
        ASSERT_NE(running, holder);
        Button* back = visibleButton(running, "icons/back.png");
        ASSERT_NE(back, nullptr);
        // Worked out once, before the first click, so all three clicks hit the same point whatever
        // the first one does to the button or the scene.
        const Vec2 at = centreOnScreen(back);
        for (int click = 0; click < 3; ++click)
            harness().tapInOneFrame(at, click);
        harness().stepSeconds(0.5f);
        // With two scenes on the stack, a second pop would take home away as well. The three
        // checks together tell one step back from two or three.
        EXPECT_FALSE(Director::getInstance()->hasEnded());
        EXPECT_EQ(Director::getInstance()->getRunningScene(), holder);
        EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
    }
}

TEST_F(HomeSceneTest, QuitAsksFirstAndYesEndsTheGameASecondLater)
{
    storeSettings(false);
    openHome();
    tapMenu("icons/menu-exit.png");
    harness().step();
    PopupLayer* popup = popupTitled("Quit Game?");
    ASSERT_NE(popup, nullptr);
    harness().stepSeconds(0.5f);
    // No must close the popup and leave the game running; the menu then has to accept the exit
    // button again, which the second half relies on.
    tapNode(findButton(popup, "No"));
    harness().step();
    EXPECT_EQ(popupTitled("Quit Game?"), nullptr);
    EXPECT_FALSE(Director::getInstance()->hasEnded());

    tapMenu("icons/menu-exit.png");
    harness().stepSeconds(0.5f);
    popup = popupTitled("Quit Game?");
    ASSERT_NE(popup, nullptr);
    // Clears the sounds made so far, so that the farewell found below belongs to the Yes.
    clearEffects();
    tapNode(findButton(popup, "Yes"));
    harness().stepSeconds(0.5f);
    EXPECT_TRUE(played("see_ya.mp3"));
    EXPECT_FALSE(Director::getInstance()->hasEnded());
    // Half a second after the Yes the game still runs; 0.5 + 0.7 = 1.2 seconds is past the
    // one-second delay, so it must have ended.
    harness().stepSeconds(0.7f);
    EXPECT_TRUE(Director::getInstance()->hasEnded());
}

TEST_F(HomeSceneTest, SettingsThatCannotBeReadShowTheErrorAndHomeStillGreets)
{
    // Written as plain SQL, past the repository. The row asks for the lessons with its flag at 1,
    // so the zero openings below show that a flag from settings that failed to load is not
    // followed.
    exec("INSERT INTO Configuration (Language, ShowInstructionOnStartUp) VALUES ('', 1)");
    openHome();
    EXPECT_NE(popupTitled("Error Loading Settings"), nullptr);
    EXPECT_EQ(home->opened[HomeScene::MenuScreen::DrivingLessons], 0);
    EXPECT_TRUE(greeted());
    // The reminder does not depend on the settings: its row is made although they could not be
    // read.
    EXPECT_EQ(count("Rating"), 1);
}

TEST_F(HomeSceneTest, AMissingDatabaseShowsTheErrorWithoutCrashing)
{
    // The file goes after the set-up made it and before home opens, so home's first read already
    // fails. With no reminder to be read, no rating popup may come either.
    std::filesystem::remove(databasePath);
    openHome();
    EXPECT_NE(popupTitled("Error Loading Settings"), nullptr);
    EXPECT_EQ(home->getRatingPopup(), nullptr);
}

TEST_F(HomeSceneTest, LoggedInWithoutAProfilePictureTheLoginButtonPulses)
{
    storeSettings(false);
    // Set before home opens, because the button's picture is expected to be right as soon as home
    // is on screen.
    social->setLoggedIn(true);
    openHome();
    Button* login = home->getLoginButton();
    EXPECT_EQ(login->getNormalImage(), "icons/menu-facebook-logout.png");
    // The pulse is seen as a running action on the button; its absence after the logout below is
    // checked the same way.
    EXPECT_GT(Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(login), 0u);
    EXPECT_FALSE(home->getProfileFrame()->isVisible());

    // Home is told of the logout by a direct call here, so the picture and the end of the pulse
    // are checked without going through the social popup.
    social->setLoggedIn(false);
    home->setLoggedInImage(false);
    EXPECT_EQ(login->getNormalImage(), "icons/menu-facebook-login.png");
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(login), 0u);
}

TEST_F(HomeSceneTest, LoginOpensOneSocialPopup)
{
    storeSettings(false);
    openHome();
    tapNode(home->getLoginButton());
    harness().stepSeconds(0.3f);
    ASSERT_NE(home->getFacebookPopup(), nullptr);
    FacebookPopupLayer* first = home->getFacebookPopup();
    // The popup is still open at this tap, so the button's handler has to notice it and make no
    // other.
    tapNode(home->getLoginButton());
    harness().stepSeconds(0.3f);
    EXPECT_EQ(home->getFacebookPopup(), first);
    // The pointer alone would not show a second popup that was added without being stored, so the
    // nodes are counted too.
    EXPECT_EQ(countOf<FacebookPopupLayer>(home), 1u);
}

TEST_F(HomeSceneTest, TheHomeMenuDraws)
{
    // Without this row home would have no settings to read, and an error popup could cover the
    // menu that is to be drawn.
    storeSettings(false);
    scene()->addChild(RecordingHomeScene::create());
    EXPECT_GT(saveScreen("home-scene"), 480 * 320);
}
