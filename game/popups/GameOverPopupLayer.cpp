/*
 * Shows the result of a finished race and settles what the player earned. `init` builds the board
 * with the rating and the earned stars hidden, the first `onEnter` runs the settlement and stores
 * its outcome, and `showPopup` plays that outcome: stars, then unlocked achievements, then
 * unlocked cars, then the buttons. The popup must therefore be in a running scene before the show
 * reaches its end callback. Each stage of the show starts the next through a callback, so a stage
 * that drops its callback would leave the player without buttons.
 */
#include "game/popups/GameOverPopupLayer.h"

#include "data/ApplicationConfiguration.h"
#include "data/Utilities/FormatNumberWithThousandsSeparators.h"
#include "data/Utilities/StringHelper.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/ScreenCapture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/look/LanguageManager.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/TitleLayer.h"
#include "game/popups/ImageButton.h"
#include "game/popups/PopupFrame.h"
#include "game/popups/PopupLayer.h"
#include "game/popups/RaceFrontEndHooks.h"
#include "game/popups/UnlockedAchievementPopupLayer.h"
#include "game/popups/UnlockedCarPopupLayer.h"

using namespace engine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::Utilities::FormatNumberWithThousandsSeparators;
using QuindleStudios::Vellum2d::Client::Utilities::StringHelper;

namespace {

constexpr int PopupZ = 99999;

// Driving school is left out, so its board has no caption or result value. Code that uses
// `resultValue` has to allow for null.
bool isRaceType(const QuindleStudios::Vellum2d::Client::Model::GameType& type)
{
    using QuindleStudios::Vellum2d::Client::Model::GameType;
    return type == GameType::TimeTrial || type == GameType::Demolition || type == GameType::BurnOut
        || type == GameType::Survival;
}

} // namespace

GameOverPopupLayer* GameOverPopupLayer::create(const Size& boardSize, const std::string& title,
    const std::string& message, const Color4B& background, const GameStatistic& gameStatistic,
    const GamePlay& gamePlay, const GameType& gameType, const CarInfo& carInfo, const Level& level,
    const Stage& stage, ResultCallback callback, bool withoutRecording)
{
    return createProtected<GameOverPopupLayer>([&](GameOverPopupLayer& popup) {
        return popup.init(boardSize, title, message, background, gameStatistic, gamePlay, gameType, carInfo, level,
                          stage, std::move(callback), withoutRecording);
    });
}

bool GameOverPopupLayer::init(const Size& size, const std::string& title, const std::string&,
    const Color4B& background, const GameStatistic& statistic, const GamePlay& play, const GameType& type,
    const CarInfo& car, const Level& playedLevel, const Stage& playedStage, ResultCallback callback,
    bool noRecording)
{
    if (!ColorLayer::initWithColor(background))
        return false;
    boardSize = size;
    resultCallback = std::move(callback);
    // The popup works on its own copies, because the settlement and the show run after the caller
    // has returned from `create`.
    gamePlay = play;
    gameType = type;
    gameStatistic = statistic;
    carInfo = car;
    level = playedLevel;
    stage = playedStage;
    withoutRecording = noRecording;

    PopupFrame::makeModal(this, [this](Touch* touch, Event* event) { return onTouch(touch, event); });
    board = PopupFrame::addBoard(this, boardSize);
    const float bw = boardSize.width;
    const float bh = boardSize.height;

    // This text holds until `settle` replaces it with the passed or failed wording. The 340 wide
    // title is drawn 272 wide at scale 0.8.
    topTitle = TitleLayer::createForSceneTitle(StringHelper::FormatWith("%s %s", level.Name(), title), 340);
    if (topTitle != nullptr) {
        topTitle->setAnchorPoint(Vec2(0.5f, 0.5f));
        topTitle->setPosition(bw / 2, bh - 20);
        topTitle->setScale(0.8f);
        board->addChild(topTitle, 11);
    }

    if (isRaceType(gameType)) {
        // Burnout is measured in donuts, the other race types in time. `resultValueText` makes the
        // same distinction, and the two must agree or the caption would not fit the value.
        const bool byDonuts = gameType == GameType::BurnOut;
        resultCaption = VisualizationManager::CreateGameOverScreenTitleLabel(byDonuts ? "Number of Donuts" : "Time");
        resultValue = VisualizationManager::CreateGameOverScreenActualScoreLabel(resultValueText(gameType, gamePlay));
        for (Label* label : {resultCaption, resultValue}) {
            if (label != nullptr) {
                label->setAlignment(TextHAlignment::Center);
                board->addChild(label, 12);
            }
        }
        if (resultCaption != nullptr)
            resultCaption->setPosition(bw / 2, bh - 80);
        if (resultValue != nullptr)
            resultValue->setPosition(bw / 2, bh / 2 + 30);
    }

    // Zero of three is a placeholder that fixes the layout. The real count is known only after
    // `settle`, and `showPopup` writes it in before the title is made visible.
    ratingTitle = TitleLayer::createForSceneTitle(LanguageManager::GrubbleFactor(0, 3), 300);
    const float ratingY = bh / 2 - 100;
    if (ratingTitle != nullptr) {
        ratingTitle->setAnchorPoint(Vec2(0.5f, 0.5f));
        ratingTitle->setPosition(bw / 2, ratingY);
        ratingTitle->setVisible(false);
        board->addChild(ratingTitle, 2);
    }

    for (std::size_t i = 0; i < starSlots.size(); ++i) {
        Sprite* slot = VisualizationManager::CreateStarRatingNotAchieved();
        if (slot == nullptr)
            continue;
        // The full width is read, but the slot is drawn at half size, so steps of `s / 2` put the
        // slots edge to edge. With a board 400 wide and `s` = 100 they are at x = 150, 200 and
        // 250, each 50 wide.
        const float s = slot->getContentSize().width;
        slot->setScale(0.5f);
        slot->setPosition(bw / 2 - s / 2 + s / 2 * static_cast<float>(i), ratingY + 60);
        board->addChild(slot, 1);
        starSlots[i] = slot;
    }
    // The earned stars wait hidden at the bottom of the board below the middle slot, and
    // `showStar` sends each one from there to its own slot. If the middle slot is missing, the
    // middle of the board is used.
    const float middleX = starSlots[1] != nullptr ? starSlots[1]->getPositionX() : bw / 2;
    for (Sprite*& star : earnedStars) {
        star = VisualizationManager::CreateStarRatingAchieved();
        if (star == nullptr)
            continue;
        star->setPosition(middleX, 0);
        star->setVisible(false);
        board->addChild(star, 1);
    }

    homeButton = ImageButton::addTo(board, "icons/home.png", Vec2(20, bh / 2 + 30), 10,
                                    [this] { onGoToHomeMenuTouched(); });
    missionMenuButton = ImageButton::addTo(board, "icons/menu.png", Vec2(20, bh / 2 - 50), 10,
                                           [this] { onGoToMissionMenuTouched(); });
    playAgainButton = ImageButton::addTo(board, "icons/play-again.png", Vec2(bw / 2, 20), 10,
                                         [this] { onPlayAgainButtonTouched(); });
    // Share and next stage are created at the origin first, since their final x depends on the
    // width of the loaded picture. A 60 wide button on a 400 wide board goes to 400 - 30 + 20 =
    // 390.
    shareButton = ImageButton::addTo(board, "icons/facebook.png", Vec2(), 10,
                                     [this] { onShareOnFacebookButtonTouched(); });
    nextStageButton = ImageButton::addTo(board, "icons/next-stage.png", Vec2(), 10,
                                         [this] { onPlayNextStageButtonTouched(); });
    if (shareButton != nullptr)
        shareButton->setPosition(bw - shareButton->getContentSize().width / 2 + 20, bh / 2 - 50);
    if (nextStageButton != nullptr)
        nextStageButton->setPosition(bw - nextStageButton->getContentSize().width / 2 + 20, 20);

    addGameTypeImage(gameType, level);

    // Created here because `settle` and the transaction helpers use it without a check. The last
    // argument is the negated flag, so a popup made without recording passes false.
    settlement = std::make_unique<GameOverSettlement>(ApplicationConfiguration::DatabaseName(),
        ApplicationConfiguration::PathToDatabase(), !withoutRecording);
    return true;
}

// Gives "12.50 seconds" for 12.5, or the donut count with thousands separators. It uses its
// parameters alone, which lets `init` call it while the board is still being built.
std::string GameOverPopupLayer::resultValueText(const GameType& gameType, const GamePlay& gamePlay)
{
    if (gameType == GameType::BurnOut)
        return FormatNumberWithThousandsSeparators(gamePlay.NumberOfDonuts);
    return StringHelper::FormatWith("%2.2f", gamePlay.TimePlayed) + " " + "seconds";
}

// --- Settling the attempt ---------------------------------------------------------------------

void GameOverPopupLayer::onEnter()
{
    ColorLayer::onEnter();
    // A layer can enter more than once, for example when a scene pushed over it is popped. The
    // flag is set before the work starts, so the attempt is settled a single time and is not
    // counted twice.
    if (!settled) {
        settled = true;
        settle();
    }
}

void GameOverPopupLayer::settle()
{
    const GameOverSettlement::Outcome outcome = settlement->settle(gameStatistic, gamePlay, gameType, level, stage);
    // These results are kept as members because the show reads them later, after the entrance
    // animation has finished.
    achievementsUnlocked = outcome.achievements;
    carsUnlocked = outcome.cars;
    // Tells listeners elsewhere that the set of unlocked cars has changed; it is sent when at
    // least one was gained.
    if (!carsUnlocked.empty())
        Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(UnlockedCarsEvent);
    stars = outcome.stars;
    nextStageAvailable = outcome.nextStageUnlocked;
    if (!outcome.stored) {
        // Nothing of the settlement was kept: the board offers no Next Stage and shows no
        // achievement or car, and the player is told why.
        PopupLayer::showErrorPopup(getParent() != nullptr ? getParent() : this, "Error Saving Settings");
    }

    if (outcome.passed) {
        if (topTitle != nullptr)
            topTitle->setString(StringHelper::FormatWith("%s %s", level.Name(), "Stage Passed!"));
        // The saying waits 0.3 s after entering. Three stars get their own sound and fewer get a
        // random one. The flag is captured by value, so the delayed call does not depend on the
        // member.
        const bool threeStars = stars == 3;
        runAction(Sequence::create(Delay::create(0.3f), Call::create([threeStars] {
            if (threeStars)
                PopupFrame::playEffect(SoundManager::YouGrubbleSoundEffect());
            else
                SoundManager::PlayPassedStageGameRandomSaying(1.0f);
        })));
    } else {
        // A failed attempt waits a little longer, 0.8 s, and its title drops the level name.
        runAction(Sequence::create(Delay::create(0.8f),
                                   Call::create([] { SoundManager::PlayFailedStageRandomSaying(1.0f); })));
        if (topTitle != nullptr)
            topTitle->setString("Grubble Failure");
    }
}

std::vector<GameOverPopupLayer::Achievement> GameOverPopupLayer::processAnyAchievementsWhichPlayerHasJustUnlocked(
    GameStatistic statistic, GamePlay play)
{
    // Works on a by-value copy of the statistic. The copy replaces the member only if the
    // transaction succeeds; otherwise the list, which may already be filled, is emptied so that
    // nothing is reported that was not stored.
    std::vector<Achievement> unlocked;
    if (settlement->inOneTransaction([&](GameOverSettlement& joined) {
            unlocked = joined.processAnyAchievementsWhichPlayerHasJustUnlocked(statistic, play);
        }))
        gameStatistic = statistic;
    else
        unlocked.clear();
    return unlocked;
}

std::vector<GameOverPopupLayer::CarInfo> GameOverPopupLayer::processAnyCarsWhichPlayerHasJustUnlocked(
    const std::vector<Achievement>& achievements)
{
    std::vector<CarInfo> cars;
    // Same rule as for the achievements: cars collected inside a transaction that did not succeed
    // are discarded.
    if (!settlement->inOneTransaction(
            [&](GameOverSettlement& joined) { cars = joined.processAnyCarsWhichPlayerHasJustUnlocked(achievements); }))
        cars.clear();
    return cars;
}

int GameOverPopupLayer::howManyStarsDidPlayerAchieveForStage() const
{
    return GameOverSettlement::howManyStarsDidPlayerAchieveForStage(gameType, stage, gamePlay);
}

void GameOverPopupLayer::updateStageRecord(const GameType& type, Stage& record, GamePlay& play, int starCount,
    bool passed)
{
    // The changes go to a copy, and the caller's record takes them over only after a successful
    // transaction. On failure it keeps its earlier values.
    Stage updated = record;
    if (settlement->inOneTransaction(
            [&](GameOverSettlement& joined) { joined.updateStageRecord(type, updated, play, starCount, passed); }))
        record = updated;
}

void GameOverPopupLayer::unlockNextStage()
{
    // The result of the transaction decides whether the Next Stage button may appear, so an unlock
    // that could not be stored is not offered.
    nextStageAvailable =
        settlement->inOneTransaction([this](GameOverSettlement& joined) { joined.unlockNextStage(stage, level, gameType); });
}

void GameOverPopupLayer::unlockLevels(const Level& finished, const GameType& type)
{
    settlement->inOneTransaction([&](GameOverSettlement& joined) { joined.unlockLevels(finished, type); });
}

// --- The show ------------------------------------------------------------------------------------

void GameOverPopupLayer::showPopup()
{
    // The callback reads `stars` when the animation ends, not when it starts, so it sees what
    // `settle` stored in `onEnter`.
    PopupFrame::runShowAnimation(this, [this] {
        if (ratingTitle != nullptr)
            ratingTitle->setString(LanguageManager::GrubbleFactor(stars, 3));
        // The test for stars is needed: with a count of 0 `animateStageThresholdStars` returns
        // without calling its callback, and the work flow would never begin.
        if (stars > 0 && gamePlay.Passed)
            animateStageThresholdStars(stars, [this] { processScreenWorkFlow(); });
        else
            processScreenWorkFlow();
    });
    SoundManager::PlaySwooshEffect(1.0f);
}

void GameOverPopupLayer::animateStageThresholdStars(int count, std::function<void()> done)
{
    if (count <= 0)
        return;
    // Each star is followed by a pause of one second, the last one included. With two stars the
    // first starts at 0 s, the second at 1 s, and `done` runs at 2 s. More than three are cut to
    // three, the number of places.
    std::vector<FiniteTimeAction*> steps;
    for (int k = 0; k < count && k < 3; ++k) {
        steps.push_back(Call::create([this, k] { showStar(k); }));
        steps.push_back(Delay::create(1.0f));
    }
    steps.push_back(Call::create(std::move(done)));
    runAction(Sequence::create(steps));
}

void GameOverPopupLayer::showStar(int index)
{
    Sprite* star = earnedStars[static_cast<std::size_t>(index)];
    Sprite* slot = starSlots[static_cast<std::size_t>(index)];
    // If either picture is missing this star is skipped, but the sequence keeps its pause and goes
    // on. The check also covers `crackStarSlot`, which uses the slot without testing it again.
    if (star == nullptr || slot == nullptr)
        return;
    star->setVisible(true);
    VisualizationManager::RunStarsSlammingIntoBoardAnimation(star, slot->getPosition(),
        Call::create([this, index] { crackStarSlot(index); }));
}

void GameOverPopupLayer::crackStarSlot(int index)
{
    Sprite* slot = starSlots[static_cast<std::size_t>(index)];
    if (Sprite* crack = VisualizationManager::CreateCrackImage()) {
        // The crack is a child of the slot, so it is placed in the slot's unscaled coordinates and
        // shrinks along with it. A slot of 100 x 100 gets it at (50, 50), although it is drawn 50
        // wide.
        const Size slotSize = slot->getContentSize();
        crack->setPosition(slotSize.width / 2, slotSize.height / 2);
        // A random turn makes the same picture look different in each slot.
        crack->setRotation(static_cast<float>(randomInt(-360, 360)));
        slot->addChild(crack);
    }
    VisualizationManager::RunShakeAnimation(board, 0.5f, 2.0f);
}

void GameOverPopupLayer::processScreenWorkFlow()
{
    // Achievements come before cars, and each popup opens when the one before it has closed. All
    // four combinations of empty and filled lists end in `animateButtons`.
    if (!achievementsUnlocked.empty()) {
        if (!carsUnlocked.empty())
            animateUnlockedAchievements(achievementsUnlocked,
                                        [this] { animateUnlockedCars(carsUnlocked, [this] { animateButtons(); }); });
        else
            animateUnlockedAchievements(achievementsUnlocked, [this] { animateButtons(); });
    } else if (!carsUnlocked.empty()) {
        animateUnlockedCars(carsUnlocked, [this] { animateButtons(); });
    } else {
        animateButtons();
    }
}

namespace {

// Opens one of the unlocked-item popups over the board; `done` (kept by the board) runs when
// the player has closed it, or at once when it cannot be shown.
template <class Popup, class Items>
void openUnlockedPopup(Node* board, const Size& size, const Items& items, const std::function<void()>& done)
{
    // `done` is captured by reference and read when the popup is closed, long after this function
    // has returned. It has to be a member of the board; a temporary passed here would be gone by
    // then.
    Popup* popup = Popup::create(size, items, VisualizationManager::PopupBackgroundColor(), [&done] {
        if (done)
            done();
    });
    // Carrying on at once keeps the chain alive, so the buttons still appear when a popup cannot
    // be made.
    if (popup == nullptr) {
        if (done)
            done();
        return;
    }
    board->addChild(popup, PopupZ);
    popup->showPopup();
}

} // namespace

void GameOverPopupLayer::animateUnlockedAchievements(const std::vector<Achievement>& achievements,
    std::function<void()> done)
{
    // Stored first, because the popup refers to the member and not to the parameter. Cars have a
    // member of their own: the achievement callback opens the car popup while it is still running,
    // and sharing one member would overwrite a function during its own call.
    afterAchievementsShown = std::move(done);
    openUnlockedPopup<UnlockedAchievementPopupLayer>(this, Size(390, 270), achievements, afterAchievementsShown);
}

void GameOverPopupLayer::animateUnlockedCars(const std::vector<CarInfo>& cars, std::function<void()> done)
{
    afterCarsShown = std::move(done);
    openUnlockedPopup<UnlockedCarPopupLayer>(this, Size(290, 255), cars, afterCarsShown);
}

void GameOverPopupLayer::animateButtons()
{
    // The delay runs on the result label when there is one, and on the popup itself for driving
    // school, which has none. The casts give both branches of the conditional the same type.
    Node* timer = resultValue != nullptr ? static_cast<Node*>(resultValue) : static_cast<Node*>(this);
    timer->runAction(Sequence::create(Delay::create(0.25f), Call::create([this] {
        // The list type is spelled out because buttons and a title have different pointer types,
        // from which the compiler could not deduce a common one.
        for (Node* node : std::initializer_list<Node*>{playAgainButton, missionMenuButton, homeButton, ratingTitle}) {
            if (node != nullptr)
                node->setVisible(true);
        }
        if (nextStageAvailable && nextStageButton != nullptr)
            nextStageButton->setVisible(true);
        if (GameOverSettlement::stageCountsAsPassed(stage, gamePlay) && shareButton != nullptr) {
            shareButton->setVisible(true);
            // Clears an earlier swell, so that showing the buttons again does not run two endless
            // scalings on top of each other.
            shareButton->stopAllActions();
            // Grows to 1.3 times the size in one second and then reverses by the same factor, so
            // each round ends at the size it began with and the button does not drift larger.
            ScaleBy* swell = ScaleBy::create(1.0f, 1.3f);
            shareButton->runAction(RepeatForever::create(Sequence::create(swell, swell->reverse())));
        }
        // Share is not in this list because it already has its own endless swell.
        for (Button* button : {playAgainButton, nextStageButton, missionMenuButton, homeButton})
            VisualizationManager::RunButtonPulseAnimation(button);
    })));
}

// --- Buttons and sharing -------------------------------------------------------------------------

void GameOverPopupLayer::onGoToMissionMenuTouched() { onGameOverCallback(GameOptions::MissionMenu, unlockedItems); }
void GameOverPopupLayer::onPlayAgainButtonTouched() { onGameOverCallback(GameOptions::PlayAgain, unlockedItems); }
void GameOverPopupLayer::onPlayNextStageButtonTouched() { onGameOverCallback(GameOptions::NextStage, unlockedItems); }
void GameOverPopupLayer::onGoToHomeMenuTouched() { onGameOverCallback(GameOptions::HomeMenu, unlockedItems); }

void GameOverPopupLayer::onGameOverCallback(const GameOptions& option, const GameUnlockedItems& items)
{
    if (!resultCallback)
        return;
    // The race scene removes (and so may free) this popup inside the callback.
    RefPtr<GameOverPopupLayer> keepAlive(this);
    // `items` may refer to a member of this popup. The callback gets copies, so it is unaffected
    // if the members change while it runs.
    const ResultCallback report = resultCallback;
    const GameUnlockedItems itemsCopy = items;
    report(option, itemsCopy);
}

void GameOverPopupLayer::onShareOnFacebookButtonTouched()
{
    // Further presses are ignored from the capture until the share popup is closed.
    // `afterCaptured` has to clear the flag on each way out, or sharing would stay blocked.
    if (shareInProgress)
        return;
    shareInProgress = true;
    // The capture completes in a later frame, possibly after the player has left the board:
    // the popup is kept alive until then and, once removed, drops the result.
    RefPtr<GameOverPopupLayer> keepAlive(this);
    ScreenCapture::captureScreen(
        [keepAlive](bool succeeded, const std::string& path) { keepAlive->afterCaptured(succeeded, path); },
        CapturedImageFile);
}

void GameOverPopupLayer::afterCaptured(bool succeeded, const std::string& filePath)
{
    // Without a parent the popup has left the board, so there is nothing to show the share popup
    // on.
    if (getParent() == nullptr) {
        shareInProgress = false;
        return;
    }
    // A failed capture still opens the share popup, only with an empty path. The flag is cleared
    // when that popup reports back, or just below if it did not open.
    const bool opened = RaceFrontEndHooks::openSharePopup(this, Size(300, 270), "facebook",
        VisualizationManager::PopupBackgroundColor(), succeeded ? filePath : std::string(),
        [this] { shareInProgress = false; });
    if (!opened)
        shareInProgress = false;
}

bool GameOverPopupLayer::onTouch(Touch*, Event*) { return true; }

// --- Cards ---------------------------------------------------------------------------------------

namespace {

// Makes a 120 x 300 card with the heading centred on the top edge and the picture in the middle,
// behind the heading. A null picture is allowed and gives a card with the heading alone.
Node* createCard(const std::string& title, Sprite* picture)
{
    Layout* card = Layout::create();
    if (card == nullptr)
        return nullptr;
    card->setContentSize(Size(120, 300));
    card->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (TitleLayer* heading = TitleLayer::create(title, 120)) {
        heading->setPosition(60, 300);
        card->addChild(heading, 2);
    }
    if (picture != nullptr) {
        picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        picture->setPosition(60, 150);
        VisualizationManager::SetScaleForNode(picture, Size(150, 150), true);
        card->addChild(picture, 1);
    }
    return card;
}

} // namespace

Node* GameOverPopupLayer::createGameTypeNode(const std::string& title, const std::string&, const std::string& image)
{
    return createCard(title, Sprite::create(image));
}

Node* GameOverPopupLayer::createGameLevelNode(const std::string& title, const std::string&, const std::string& image)
{
    Sprite* picture = Sprite::create(image);
    // A level whose picture cannot be loaded shows the board frame instead, so its card is not
    // left blank.
    if (picture == nullptr)
        picture = Sprite::create("icons/board-frame.png");
    return createCard(title, picture);
}

void GameOverPopupLayer::addGameTypeImage(const GameType& type, const Level& shownLevel)
{
    const char* name = nullptr;
    const char* image = nullptr;
    switch (type) {
    case GameType::TimeTrial: name = "Time Trial"; image = "icons/timetrialmode.png"; break;
    case GameType::Demolition: name = "Demolition"; image = "icons/demolitionmode.png"; break;
    case GameType::BurnOut: name = "Burnout"; image = "icons/burnoutmode.png"; break;
    case GameType::Survival: name = "Survival"; image = "icons/survivalmode.png"; break;
    // Driving school ends up here with `name` still null, so it gets no mode card; the level card
    // below does not depend on the type.
    default: break;
    }
    if (name != nullptr) {
        if (Node* card = createGameTypeNode(name, std::string(), image)) {
            card->setScale(0.9f);
            // The two cards tilt by the same angle in opposite directions, 50 in from either side:
            // x = 50 and 350 on a board 400 wide. Their z of 9 keeps them behind the top title at
            // 11.
            card->setRotation(-19.0f);
            card->setPosition(50, boardSize.height - 50);
            board->addChild(card, 9);
        }
    }
    if (Node* card = createGameLevelNode(shownLevel.Name(), shownLevel.Description(), shownLevel.IconUrl())) {
        card->setScale(0.9f);
        card->setRotation(19.0f);
        card->setPosition(boardSize.width - 50, boardSize.height - 50);
        board->addChild(card, 9);
    }
}
