/*
 * Runs the game's main menu: it lays out the buttons, reacts to their touches and opens the other
 * screens on top of itself. Most touches pass through one shared press routine, which animates the
 * button, waits briefly and then runs the action, usually a jump to another screen. Each time the
 * scene is entered it refreshes the login button and profile picture, then either pushes the
 * lessons or plays the greeting and considers asking for a rating. The buttons and the
 * repositories set up in init are used by that entry step, so init must have succeeded first.
 */
#include "frontend/home/HomeScene.h"

#include "data/ApplicationConfiguration.h"
#include "data/Utilities/DateTime.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/plugin/AnalyticsPlugin.h"
#include "engine/plugin/SocialPlugin.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "frontend/home/RatingPopupLayer.h"
#include "frontend/lessons/DrivingSchoolScene.h"
#include "frontend/otherapps/OtherAppsScene.h"
#include "frontend/records/HighScoresScene.h"
#include "frontend/records/UnlockedAchievementsScene.h"
#include "frontend/settings/SettingsScene.h"
#include "frontend/social/FacebookPopupLayer.h"
#include "frontend/social/SocialSettings.h"
#include "frontend/wizard/WizardScene.h"
#include "game/look/SoundManager.h"
#include "game/look/VisibleRect.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/PopupFrame.h"
#include "game/popups/PopupLayer.h"

#include <ctime>
#include <exception>

using namespace engine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::Model::Configuration;
using QuindleStudios::Vellum2d::Client::Model::Rating;
using QuindleStudios::Vellum2d::Client::Model::ReminderOption;
using QuindleStudios::Vellum2d::Client::Repository::ClientConfigurationRepository;
using QuindleStudios::Vellum2d::Client::Repository::ClientGameStatisticsRepository;
using QuindleStudios::Vellum2d::Client::Repository::ClientRatingRepository;
using QuindleStudios::Vellum2d::Client::Utilities::DateTime;

namespace {

// The icon names what a tap is for, not the present state: a logged-in player sees the logout
// image.
constexpr const char* LoginImage = "icons/menu-facebook-login.png";
constexpr const char* LogoutImage = "icons/menu-facebook-logout.png";
// Games the player plays before the reminder comes (back).
constexpr int GamesBeforeNextReminder = 20;
constexpr float TransitionSeconds = 0.2f;
// Wait between lifting the finger and running the button's action, started together with the
// release animation.
constexpr float ActionDelaySeconds = 0.2f;

bool isLoggedIn() { return SocialPlugin::getInstance()->isLoggedIn(); }

} // namespace

// If the layer cannot be created, the scene is still returned, without it.
Scene* HomeScene::createScene()
{
    Scene* scene = Scene::create();
    if (HomeScene* layer = HomeScene::create())
        scene->addChild(layer);
    return scene;
}

HomeScene* HomeScene::create()
{
    return createProtected<HomeScene>([](HomeScene& scene) { return scene.init(); });
}

bool HomeScene::init()
{
    if (!Layer::init())
        return false;

    if (Sprite* background = VisualizationManager::CreateMainScreenBackgroundImage()) {
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        background->setPosition(VisibleRect::center());
        addChild(background, 0);
    }

    // Kept in a field, unlike the menu buttons below, because setLoggedInImage later swaps its
    // images and stops or starts its pulse.
    loginButton = Button::create(LoginImage, LoginImage);
    loginButton->setTouchEventListener([this](Ref* sender, Widget::TouchEventType type) { onLoginTouched(sender, type); });
    loginButton->setScale(1.0f);
    loginButton->setPosition(Vec2(240, 30));
    loginButton->setRotation(3);
    addChild(loginButton, 1);

    // Stays hidden until setLoggedInImage has a profile picture to put with it. That picture
    // copies the frame's position and scale, but its skew of -17 is written out a second time
    // there, so change both together.
    profileFrame = Layout::create();
    profileFrame->setBackgroundImageNineSliceEnabled(true);
    profileFrame->setBackgroundImage("icons/board-frame.png");
    profileFrame->setPosition(Vec2(170, 55));
    profileFrame->setIgnoreAnchorPointForPosition(false);
    profileFrame->setAnchorPoint(Vec2(0.5f, 0.5f));
    profileFrame->setContentSize(Size(100, 100));
    profileFrame->setVisible(false);
    profileFrame->setSkewY(-17);
    profileFrame->setScale(0.6f);
    addChild(profileFrame, 0);

    // Each row ties an image and a position to a member function. A new menu entry needs a row
    // here and a handler with this signature.
    const struct {
        const char* image;
        Vec2 position;
        void (HomeScene::*handler)(Ref*, Widget::TouchEventType);
    } menu[] = {
        {"icons/menu-play.png", Vec2(302, 185), &HomeScene::onGoToPlayScene},
        {"icons/menu-statistics.png", Vec2(210, 130), &HomeScene::onGoToHighScoresScene},
        {"icons/menu-help.png", Vec2(80, 20), &HomeScene::onGoToDrivingSchoolScene},
        {"icons/menu-achievements.png", Vec2(412, 130), &HomeScene::onGoToUnlockedAchievementsScene},
        {"icons/menu-settings.png", Vec2(60, 235), &HomeScene::onGoToSettingsScene},
        {"icons/menu-otherapps.png", Vec2(310, 98), &HomeScene::onGoToOtherAppsScene},
        {"icons/menu-exit.png", Vec2(425, 307), &HomeScene::onQuitGame},
    };
    for (const auto& entry : menu) {
        Button* button = Button::create(entry.image, entry.image);
        // Copied out so that the lambda captures the pointer by value; the menu table is a local
        // array and is gone when a touch arrives after init.
        auto handler = entry.handler;
        button->setTouchEventListener([this, handler](Ref* sender, Widget::TouchEventType type) { (this->*handler)(sender, type); });
        button->setScale(1.0f);
        button->setPosition(entry.position);
        addChild(button, 0);
        // The play button is recognised by its handler, so it keeps the zoom animation if the rows
        // are reordered.
        if (handler == &HomeScene::onGoToPlayScene)
            VisualizationManager::RunZoomInAndOutAnimation(button, 0.8f, 1.05f);
    }

    // The three repositories are opened on the same database name and path.
    const std::string name = ApplicationConfiguration::DatabaseName();
    const std::string path = ApplicationConfiguration::PathToDatabase();
    configurationRepository = ClientConfigurationRepository(name, path);
    ratingRepository = ClientRatingRepository(name, path);
    statisticsRepository = ClientGameStatisticsRepository(name, path);

    AnalyticsPlugin::getInstance()->logEvent("GameOpened");
    return true;
}

// The login look is refreshed before the early return, so it is up to date even when the lessons
// are pushed. Clearing lastPushedScreen lets the player open the same screen again after coming
// back; without it goTo would ignore that button.
void HomeScene::onEnter()
{
    Layer::onEnter();
    setLoggedInImage(isLoggedIn());
    lastPushedScreen = MenuScreen::None;
    // With the lessons pushed, the greeting sound and the rating question are left for a later
    // entry.
    if (pushLessonsOnFirstStart())
        return;
    SoundManager::PlayGreetingMessageAtHomeScreenEffect();
    checkToDisplayRating();
}

void HomeScene::onExit()
{
    Layer::onExit();
}

// Tells onEnter whether to stop there. A configuration that cannot be read shows an error popup
// and returns false, so the home screen carries on as usual.
bool HomeScene::pushLessonsOnFirstStart()
{
    Configuration configuration;
    try {
        configuration = configurationRepository.GetConfigurationOnDevice();
    } catch (const std::exception&) {
        PopupLayer::showErrorPopup(this, "Error Loading Settings");
        return false;
    }
    // A configuration with id 0 is left alone: no lessons are pushed and nothing is written.
    if (configuration.Id() == 0 || !configuration.ShowInstructionOnStartUp())
        return false;
    // Switched off and saved before the lessons are pushed, because onEnter makes this check on
    // every entry and would otherwise find the flag still set.
    configuration.SetShowInstructionOnStartUp(false);
    try {
        configurationRepository.SaveOrCreateConfigurationOnDevice(configuration);
    } catch (const std::exception&) {
        // The lessons come again on the next start; nothing else is lost.
    }
    if (Scene* lessons = createMenuScene(MenuScreen::DrivingLessons))
        Director::getInstance()->pushScene(lessons);
    return true;
}

// Returns null for None, which goTo takes as nothing to open. There is no default case, so a
// compiler that warns about unhandled enumerators will point here when a MenuScreen value is
// added.
Scene* HomeScene::createMenuScene(MenuScreen screen)
{
    switch (screen) {
    case MenuScreen::Play:
        return WizardScene::createScene();
    case MenuScreen::HighScores:
        return HighScoresScene::createScene();
    case MenuScreen::Achievements:
        return UnlockedAchievementsScene::createScene();
    case MenuScreen::DrivingLessons:
        return DrivingSchoolScene::createScene();
    case MenuScreen::Settings:
        return SettingsScene::createScene();
    case MenuScreen::OtherApps:
        return OtherAppsScene::createScene();
    case MenuScreen::None:
        break;
    }
    return nullptr;
}

// Actions run after a delay, so two quick taps on one button can queue two calls. The first
// records its screen, and the second finds the same value and does nothing.
void HomeScene::goTo(MenuScreen screen)
{
    if (lastPushedScreen == screen)
        return;
    Scene* scene = createMenuScene(screen);
    if (scene == nullptr)
        return;
    // Recorded only once the scene exists, so a failed creation does not block another try.
    lastPushedScreen = screen;
    Director::getInstance()->pushScene(MoveInFromBottomTransition::create(TransitionSeconds, scene));
}

// Shared by the menu buttons and the login button, but not by quit. Began plays the press
// animation, Ended plays the release animation and then runs the action, and Cancelled plays the
// release animation alone, so sliding the finger off a button before lifting it opens nothing.
void HomeScene::pressMenuButton(Ref* sender, Widget::TouchEventType type, std::function<void()> action)
{
    auto* button = dynamic_cast<Node*>(sender);
    if (button == nullptr)
        return;
    switch (type) {
    case Widget::TouchEventType::Began:
        VisualizationManager::RunButtonPressedDownAnimation(button);
        break;
    case Widget::TouchEventType::Ended:
        // The sequence runs on the layer and not on the button, so the stopAllActions call that
        // setLoggedInImage makes on the login button does not drop a waiting action.
        runAction(Sequence::create(
            Call::create([button]() { VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(button, 1.0f); }),
            Delay::create(ActionDelaySeconds), Call::create(std::move(action))));
        break;
    case Widget::TouchEventType::Cancelled:
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(button, 1.0f);
        break;
    case Widget::TouchEventType::Moved:
        break;
    }
}

// This handler and its siblings below differ only in the screen they hand to goTo. They are
// separate members because the table in init stores plain member function pointers, which cannot
// carry the screen as an extra argument.
void HomeScene::onGoToPlayScene(Ref* sender, Widget::TouchEventType type)
{
    pressMenuButton(sender, type, [this]() { goTo(MenuScreen::Play); });
}

void HomeScene::onGoToHighScoresScene(Ref* sender, Widget::TouchEventType type)
{
    pressMenuButton(sender, type, [this]() { goTo(MenuScreen::HighScores); });
}

void HomeScene::onGoToUnlockedAchievementsScene(Ref* sender, Widget::TouchEventType type)
{
    pressMenuButton(sender, type, [this]() { goTo(MenuScreen::Achievements); });
}

void HomeScene::onGoToDrivingSchoolScene(Ref* sender, Widget::TouchEventType type)
{
    pressMenuButton(sender, type, [this]() { goTo(MenuScreen::DrivingLessons); });
}

void HomeScene::onGoToSettingsScene(Ref* sender, Widget::TouchEventType type)
{
    pressMenuButton(sender, type, [this]() { goTo(MenuScreen::Settings); });
}

void HomeScene::onGoToOtherAppsScene(Ref* sender, Widget::TouchEventType type)
{
    pressMenuButton(sender, type, [this]() { goTo(MenuScreen::OtherApps); });
}

void HomeScene::onLoginTouched(Ref* sender, Widget::TouchEventType type)
{
    pressMenuButton(sender, type, [this]() { openFacebookPopup(); });
}

// The facebookPopup pointer doubles as the open flag: while it is set, further taps on the login
// button are ignored.
void HomeScene::openFacebookPopup()
{
    if (facebookPopup != nullptr)
        return;
    facebookPopup = FacebookPopupLayer::create(Size(300, 270), "facebook", VisualizationManager::PopupBackgroundColor(), "",
                                               [this]() {
                                                   // The login state may have changed while the popup
                                                   // was up, so the button and the profile picture are
                                                   // refreshed. Clearing the pointer afterwards lets
                                                   // the next tap open a new popup.
                                                   setLoggedInImage(isLoggedIn());
                                                   facebookPopup = nullptr;
                                               });
    if (facebookPopup == nullptr)
        return;
    addChild(facebookPopup, PopupLayer::PopupZOrder);
    facebookPopup->showPopup();
}

// Goes without the press animation and the delay of the other buttons; only a finger lifted inside
// the button asks the question.
void HomeScene::onQuitGame(Ref*, Widget::TouchEventType type)
{
    if (type == Widget::TouchEventType::Ended)
        askToQuit();
}

void HomeScene::askToQuit()
{
    SoundManager::PlayGoingToExitGameRandomSaying(1.0f);
    PopupLayer* popup = PopupLayer::create(
        Size(250, 270), PopupLayer::PopupInformationType::Information,
        PopupLayerButtonOptions::Yes | PopupLayerButtonOptions::No, "Quit Game?",
        "Are you sure you want to quit the game?", VisualizationManager::PopupBackgroundColor(), false,
        [this](PopupLayerButtonOptions answer) {
            // Any answer but Yes leaves the menu as it was.
            if (answer != PopupLayerButtonOptions::Yes)
                return;
            // The one second delay gives the exit sound time to be heard before the director ends
            // the game.
            runAction(Sequence::create(Call::create([]() { SoundManager::PlayExitSoundEffect(1.0f); }), Delay::create(1.0f),
                                       Call::create([]() { Director::getInstance()->end(); })));
        });
    if (popup == nullptr)
        return;
    addChild(popup, PopupLayer::PopupZOrder);
    popup->showPopup();
}

// Brings the login button and the profile picture in line with the login state. Logged out, the
// picture is removed and the frame hidden. Logged in, the button shows the logout image, and the
// picture is shown if its file is on disk; if the file is absent, the button pulses instead.
void HomeScene::setLoggedInImage(bool loggedIn)
{
    // The pulse repeats forever, so it has to be stopped here; otherwise it would go on after the
    // state changed, and each further call could start another one on top.
    loginButton->stopAllActions();
    if (!loggedIn) {
        removeChildByTag(profileImageTag);
        profileFrame->setVisible(false);
        loginButton->setImages(LoginImage, LoginImage);
        return;
    }
    loginButton->setImages(LogoutImage, LogoutImage);
    const std::string picture = FacebookPopupLayer::getPathToProfileImageOnDisk();
    if (!FileUtils::getInstance()->fileExists(picture)) {
        pulseLoginButton();
        return;
    }
    // This runs on every entry, so the sprite from the last time is removed by its tag before a
    // new one is added. It is built anew from the file, not reused.
    removeChildByTag(profileImageTag);
    Sprite* sprite = Sprite::create(picture);
    if (sprite == nullptr) {
        profileFrame->setVisible(false);
        return;
    }
    sprite->setPosition(profileFrame->getPosition());
    sprite->setTag(profileImageTag);
    sprite->setSkewY(-17);
    sprite->setScale(profileFrame->getScale());
    addChild(sprite, 0);
    profileFrame->setVisible(true);
}

// One round shrinks the button to 0.9 and back in 0.1 seconds, then rests for 5 seconds, so it
// twitches about every 5.1 seconds until setLoggedInImage stops it.
void HomeScene::pulseLoginButton()
{
    loginButton->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.05f, 0.9f), ScaleTo::create(0.05f, 1.0f), Delay::create(5.0f))));
}

// Decides whether to ask for a rating on this visit. The rating and the statistic are kept in
// fields because onRatingAnswered works on them later; if either cannot be read, the question is
// skipped without a message.
void HomeScene::checkToDisplayRating()
{
    try {
        rating = ratingRepository.GetRatingOnDevice(ApplicationConfiguration::ApplicationVersion());
        statistic = statisticsRepository.GetPlayerGameStatisticsOnDevice();
    } catch (const std::exception&) {
        return;
    }
    // With no stored rating yet, only a reminder is saved and nobody is asked on this visit. A
    // player with 7 games gets a threshold of 27, so the question can first appear at the 27th
    // game.
    if (rating.Id() == 0) {
        Rating reminder(0, ReminderOption::RemindLater, ApplicationConfiguration::ApplicationVersion(),
                        DateTime::FromTimeAsLocalTime(std::time(nullptr)),
                        statistic.NumberOfGamesPlayed() + GamesBeforeNextReminder);
        try {
            ratingRepository.SaveOrCreateRatingOnDevice(reminder);
        } catch (const std::exception&) {
            // Asked again on the next visit.
        }
        return;
    }
    // DoNotRemind wins over any game count. Otherwise reaching the threshold exactly is enough:
    // with 27 stored, 26 games return here and 27 go on to the popup.
    if (rating.ReminderOption() == ReminderOption::DoNotRemind ||
        statistic.NumberOfGamesPlayed() < rating.NumberTimesPlayedBeforeShown())
        return;
    ratingPopup = RatingPopupLayer::create(Size(250, 270), "Do you want to rate the game?",
                                           "We would appreciate if you shared your thoughts.",
                                           VisualizationManager::PopupBackgroundColor(),
                                           [this](RatingPopupLayerButtonOptions option) { onRatingAnswered(option); });
    if (ratingPopup == nullptr)
        return;
    addChild(ratingPopup, PopupLayer::PopupZOrder);
    ratingPopup->showPopup();
}

// Changes the rating that checkToDisplayRating loaded and saves it once at the end, so it relies
// on that method having run before. Ok and Never both turn the reminder off for good; Cancel
// postpones it.
void HomeScene::onRatingAnswered(RatingPopupLayerButtonOptions option)
{
    // The popup removes itself once it has answered.
    ratingPopup = nullptr;
    switch (option) {
    case RatingPopupLayerButtonOptions::Ok:
        SoundManager::PlayEffect(SoundManager::YouLittleRipperSoundEffect());
        rating.SetReminderOption(ReminderOption::DoNotRemind);
        Device::getInstance()->openUrl(SocialSettings::StoreLink);
        break;
    case RatingPopupLayerButtonOptions::Cancel:
        SoundManager::PlayEffect("cancelled_purchase.mp3");
        rating.SetReminderOption(ReminderOption::RemindLater);
        // Counted from the games played when the question came up, not from the old threshold:
        // cancelling at 30 games moves it to 50.
        rating.SetNumberTimesPlayedBeforeShown(statistic.NumberOfGamesPlayed() + GamesBeforeNextReminder);
        break;
    case RatingPopupLayerButtonOptions::Never:
        SoundManager::PlayExitSoundEffect(1.0f);
        rating.SetReminderOption(ReminderOption::DoNotRemind);
        break;
    }
    try {
        ratingRepository.SaveOrCreateRatingOnDevice(rating);
    } catch (const std::exception&) {
        // The reminder comes again; nothing else depends on the answer.
    }
}
