#pragma once

#include "data/Model/GameStatistic.h"
#include "data/Model/Rating.h"
#include "data/Repository/ClientConfigurationRepository.h"
#include "data/Repository/ClientGameStatisticsRepository.h"
#include "data/Repository/ClientRatingRepository.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>

namespace engine {
class Button;
class Layout;
class Ref;
class Scene;
} // namespace engine

class FacebookPopupLayer;
class RatingPopupLayer;
enum class RatingPopupLayerButtonOptions : int;

// The main menu, at the bottom of the scene stack for the whole run: every other menu screen
// is pushed over it and popped back to it. On the first start it sends the player straight
// to the driving lessons; on later visits it greets the player and, when due, asks for a
// rating of this version of the game.
class HomeScene : public engine::Layer {
public:
    // The menu screens, by the code the navigation guard keeps.
    enum class MenuScreen : int { None = 0, Play = 1, HighScores = 2, Achievements = 3, DrivingLessons = 4,
                                  Settings = 6, OtherApps = 7 };

    static constexpr int profileImageTag = 999;

    static engine::Scene* createScene();
    static HomeScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shows the login state on the login button, with the profile picture when one is saved.
    void setLoggedInImage(bool loggedIn);
    // Asks for a rating when this version's reminder is due; makes the reminder on the first visit.
    void checkToDisplayRating();

    MenuScreen getLastPushedScreen() const { return lastPushedScreen; }
    engine::Button* getLoginButton() const { return loginButton; }
    engine::Layout* getProfileFrame() const { return profileFrame; }
    RatingPopupLayer* getRatingPopup() const { return ratingPopup; }
    FacebookPopupLayer* getFacebookPopup() const { return facebookPopup; }
    const QuindleStudios::Vellum2d::Client::Model::Rating& getRating() const { return rating; }

protected:
    HomeScene() = default;

    // The scene a menu button opens, or null when there is none to open.
    virtual engine::Scene* createMenuScene(MenuScreen screen);

    void onGoToPlayScene(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onGoToHighScoresScene(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onGoToUnlockedAchievementsScene(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onGoToDrivingSchoolScene(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onGoToSettingsScene(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onGoToOtherAppsScene(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onLoginTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onQuitGame(engine::Ref* sender, engine::Widget::TouchEventType type);

    void onRatingAnswered(RatingPopupLayerButtonOptions option);

private:
    // Shrink on touch, spring back with the button sound on release, then act 0.2 s later.
    void pressMenuButton(engine::Ref* sender, engine::Widget::TouchEventType type, std::function<void()> action);
    // Pushes the screen over the home menu, once until the menu is entered again.
    void goTo(MenuScreen screen);
    void openFacebookPopup();
    void askToQuit();
    // On the first start: clears the first-start flag and sends the player to the lessons.
    // True when it did; a settings row that cannot be read shows the error and counts as a
    // later start.
    bool pushLessonsOnFirstStart();
    void pulseLoginButton();

    FacebookPopupLayer* facebookPopup = nullptr; // child while open
    QuindleStudios::Vellum2d::Client::Model::Rating rating;
    QuindleStudios::Vellum2d::Client::Model::GameStatistic statistic;
    RatingPopupLayer* ratingPopup = nullptr; // child while shown
    QuindleStudios::Vellum2d::Client::Repository::ClientConfigurationRepository configurationRepository;
    QuindleStudios::Vellum2d::Client::Repository::ClientGameStatisticsRepository statisticsRepository;
    QuindleStudios::Vellum2d::Client::Repository::ClientRatingRepository ratingRepository;
    MenuScreen lastPushedScreen = MenuScreen::None;
    engine::Button* loginButton = nullptr;  // child
    engine::Layout* profileFrame = nullptr; // child
};
