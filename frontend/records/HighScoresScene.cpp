/*
 * Reads the player's statistics, levels and achievements from the device database and lays them
 * out as a scrolling list of boards. init opens the repositories, loads the statistics and builds
 * the list only if that load succeeds, so the list, needle and share button can stay null. Sharing
 * runs over several frames: a touch starts a screen capture, afterCaptured opens the Facebook
 * popup with the image, and closing the popup ends the process. _capturing spans all of it and
 * keeps a second capture from starting.
 */
#include "frontend/records/HighScoresScene.h"

#include "data/ApplicationConfiguration.h"
#include "data/Model/Level.h"
#include "data/Model/Stage.h"
#include "data/Utilities/FormatNumberWithThousandsSeparators.h"
#include "data/Utilities/TruncateToInt.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/ScreenCapture.h"
#include "engine/plugin/AnalyticsPlugin.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "frontend/social/FacebookPopupLayer.h"
#include "frontend/widgets/MenuFrame.h"
#include "game/look/ButtonPress.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/SceneTitleLayer.h"
#include "game/overlays/TitleLayer.h"
#include "game/popups/PopupLayer.h"

#include <algorithm>
#include <cstdio>
#include <exception>

using namespace engine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::Model::Level;
using QuindleStudios::Vellum2d::Client::Model::Stage;
using QuindleStudios::Vellum2d::Client::Utilities::FormatNumberWithThousandsSeparators;
using QuindleStudios::Vellum2d::Client::Utilities::TruncateToInt;
using namespace QuindleStudios::Vellum2d::Client::Repository;
namespace Model = QuindleStudios::Vellum2d::Client::Model;

namespace {

constexpr float ProgressBoardHeight = 300.0f;
constexpr float StatisticRowHeight = 70.0f;
// Serves both as the share button's resting scale and as the scale given to ButtonPress::handle,
// so the two cannot differ.
constexpr float ShareButtonScale = 0.6f;

struct ProgressEntry {
    Model::GameType type;
    const char* title;
    const char* icon;
};

// The order here is the left-to-right order on the progress board. The spacing in
// createProgressItems is tuned to four entries, so a fifth would land beyond the right edge.
const ProgressEntry ProgressEntries[] = {
    {Model::TimeTrial, "Time Trial", "icons/timetrialmode.png"},
    {Model::Survival, "Survival", "icons/survivalmode.png"},
    {Model::Demolition, "Demolition", "icons/demolitionmode.png"},
    {Model::BurnOut, "Burnout", "icons/burnoutmode.png"},
};

// The pattern must take exactly two ints. Text longer than 63 characters is cut off.
std::string format(const char* pattern, int a, int b)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

Layout* createPlaque(const Size& size)
{
    Layout* plaque = Layout::create();
    plaque->setBackgroundImageNineSliceEnabled(true);
    plaque->setBackgroundImage("icons/board-plaque.png");
    plaque->setContentSize(size);
    return plaque;
}

} // namespace

Scene* HighScoresScene::createScene() { return MenuFrame::sceneHolding(create()); }

HighScoresScene* HighScoresScene::create()
{
    return createProtected<HighScoresScene>([](HighScoresScene& scene) { return scene.init(); });
}

bool HighScoresScene::init()
{
    if (!Layer::init())
        return false;
    _homeButton = MenuFrame::addBackButton(this, [](Widget* sender, Widget::TouchEventType type) {
        if (ButtonPress::handle(sender, type, MenuFrame::BackButtonScale))
            Director::getInstance()->popScene();
    });
    _title = MenuFrame::replaceHeading(this, nullptr, "Player Stats");
    const std::string name = ApplicationConfiguration::DatabaseName();
    const std::string path = ApplicationConfiguration::PathToDatabase();
    // The repositories need the name and path before loadGameStatistics and the list builders
    // query them.
    _statisticsRepository = ClientGameStatisticsRepository(name, path);
    _levelRepository = ClientLevelRepository(name, path);
    _achievementRepository = ClientAchievementRepository(name, path);
    MenuFrame::addBackground(this);
    // A failed load still lets init succeed, so the player sees the error popup on a page with a
    // working back button.
    if (loadGameStatistics())
        createStatsPage();
    return true;
}

// Runs each time the page enters the stage, so the event and the sound belong to a visit rather
// than to the page's creation.
void HighScoresScene::onEnter()
{
    Layer::onEnter();
    AnalyticsPlugin::getInstance()->logEvent("Viewing Statistics");
    SoundManager::PlayEffect("statistics.mp3");
}

// Fills _statistics, which createStatsPage then reads. An exception from the read or the write
// ends in the error popup and false.
bool HighScoresScene::loadGameStatistics()
{
    try {
        _statistics = _statisticsRepository.GetPlayerGameStatisticsOnDevice();
        // Id 0 marks a record that has not been stored. Reading again after the write picks up the
        // row as the database holds it.
        if (_statistics.Id() == 0) {
            // No play yet: the default row is stored so that the next read finds it.
            _statisticsRepository.AddOrUpdatePlayersStatisticsToDevice(_statistics);
            _statistics = _statisticsRepository.GetPlayerGameStatisticsOnDevice();
        }
        return true;
    } catch (const std::exception&) {
        PopupLayer::showErrorPopup(this, "Error Loading Game Statistics");
        return false;
    }
}

void HighScoresScene::createStatsPage()
{
    const Size visible = Director::getInstance()->getVisibleSize();
    _list = ListView::create();
    _list->setDirection(ScrollView::Direction::Vertical);
    _list->setBounceEnabled(true);
    // The list is 70 shorter than the screen and centred, leaving 35 above and below. With
    // clipping off, rows scrolling through those strips stay visible.
    _list->setClippingEnabled(false);
    _list->setScrollBarEnabled(false);
    _list->setContentSize(Size(visible.width, visible.height - 70));
    _list->setAnchorPoint(Vec2(0.5f, 0.5f));
    _list->setPosition(Vec2(visible.width / 2, visible.height / 2));
    _list->setGravity(ListView::Gravity::CenterVertical);
    _list->setItemsMargin(2);
    addChild(_list);

    const auto number = [](double value) { return FormatNumberWithThousandsSeparators(value); };
    // The progress board goes in first, which is what lets the share handler bring it into view by
    // jumping to the top.
    _list->pushBackCustomItem(createProgressItems(visible, "Progress"));
    const std::pair<const char*, std::string> rows[] = {
        {"Coin Balance", number(_statistics.CurrentTotalScore())},
        {"Number Of Games Played", number(_statistics.NumberOfGamesPlayed())},
        {"Total Time Played", formatNumberIntoTime(TruncateToInt(_statistics.TotalTimePlayed()))},
        {"Total Number Of Burn Outs", number(_statistics.NumberOfBurnOuts())},
        {"Total Number Of Donuts", number(_statistics.Revolutions())},
        {"Total Number Of Deaths", number(_statistics.NumberOfTimesKilled())},
        {"Total Number Of People Hit", number(_statistics.NumberOfPeopleHit())},
    };
    for (const auto& row : rows)
        _list->pushBackCustomItem(createStatisticItem(visible, row.first, row.second));
    _list->pushBackCustomItem(createAchievementsItem(visible));
}

// Builds the board in one pass: each game type is queried once, and its counts feed both its own
// caption and the totals behind the gauge.
Layout* HighScoresScene::createProgressItems(const Size& size, const std::string&)
{
    const float width = size.width;
    Layout* board = createPlaque(Size(width, ProgressBoardHeight));
    // Summing before dividing weights each type by its number of stages. With 5 of 10 in one type
    // and 5 of 30 in another, the gauge shows 10 / 40 = 0.25, not the average of the two shares.
    int stages = 0;
    int threeStars = 0;
    int k = 1;
    for (const ProgressEntry& entry : ProgressEntries) {
        const ThreeStarInfo info = GetThreeStarInfoForGameType(entry.type);
        stages += info.first;
        threeStars += info.second;
        Layout* item = createProgressItem(Size(100, 100), entry.title,
                                          format("Achieved\n%d of %d", info.second, info.first), entry.icon);
        // Starting k at 1 and dividing by 4.9 spreads four centres over the width: on a board 490
        // wide they lie at 100, 200, 300 and 400.
        item->setPosition(Vec2(k * width / 4.9f, ProgressBoardHeight - 100 + 10));
        board->addChild(item);
        ++k;
    }

    const float share = threeStarShare(threeStars, stages);
    if (Sprite* gauge = Sprite::create("gauge.png")) {
        gauge->setPosition(Vec2(width / 2, 82));
        gauge->setScale(0.6f);
        board->addChild(gauge);
        _needle = Sprite::create("gauge_pin.png");
        if (_needle != nullptr) {
            // Rotation turns around the anchor, so the needle swings about a point a fifth of the
            // way up its length instead of its middle.
            _needle->setAnchorPoint(Vec2(0.5f, 0.2f));
            _needle->setPosition(Vec2(gauge->getContentSize().width / 2, 10));
            _needle->setRotation(needleRotation(share));
            // As a child of the gauge the needle shares its 0.6 scale, which is why its position
            // uses the gauge's unscaled content size.
            gauge->addChild(_needle);
        }
    }
    if (TitleLayer* label = TitleLayer::createForSceneTitle(gaugeLabelText(share), 200)) {
        label->setPosition(Vec2(width / 2, 35));
        label->setScale(0.8f);
        board->addChild(label, 10);
    }
    // Inside this block the name share means the button and hides the float of the same name.
    if (Button* share = Button::create("icons/facebook.png", "icons/facebook.png")) {
        share->setNineSliceEnabled(true);
        share->setAnchorPoint(Vec2(0.5f, 0.5f));
        share->setPosition(Vec2(width - 35, 35));
        share->setScale(ShareButtonScale);
        share->setTouchEventListener(
            [this](Widget* sender, Widget::TouchEventType type) { onShareOnFacebookButtonTouched(sender, type); });
        board->addChild(share, 10);
        _shareButton = share;
    }
    return board;
}

Layout* HighScoresScene::createProgressItem(const Size& size, const std::string& title, const std::string& subtitle,
                                            const std::string& imageFile)
{
    Layout* item = Layout::create();
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    item->setTouchEnabled(true);
    item->setContentSize(size);
    const float w = size.width;
    const float h = size.height;
    if (TitleLayer* heading = TitleLayer::create(title, w)) {
        heading->setPosition(Vec2(w / 2, h / 2 + 60));
        item->addChild(heading, 10);
    }
    if (Sprite* icon = Sprite::create(imageFile)) {
        icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        icon->setPosition(Vec2(w / 2, h / 2));
        const Size content = icon->getContentSize();
        // The smaller ratio fits the whole icon into 90 by 90 without distortion: 180 by 120 gives
        // min(0.5, 0.75) = 0.5, so it shows at 90 by 60. The check avoids dividing by zero for an
        // image without a size.
        if (content.width > 0 && content.height > 0)
            icon->setScale(std::min(90 / content.width, 90 / content.height));
        item->addChild(icon, 8);
    }
    if (Sprite* badge = Sprite::create("stage-3.png")) {
        badge->setPosition(Vec2(w / 2, 5));
        item->addChild(badge, 10);
    }
    if (TitleLayer* caption = TitleLayer::create(subtitle, w)) {
        caption->setPosition(Vec2(w / 2, -25));
        item->addChild(caption, 9);
    }
    return item;
}

// The name is anchored at its left edge and the value at its right, so text of differing length
// grows inwards. In a row 480 wide the name starts at 50 and the value ends at 430.
Layout* HighScoresScene::createStatisticItem(const Size& size, const std::string& name, const std::string& value)
{
    const float width = size.width;
    Layout* row = createPlaque(Size(width, StatisticRowHeight));
    if (Label* caption = VisualizationManager::CreateHeading1TitleLabelUsingBitMapFont(name)) {
        // The anchor set next affects the position only when it is not ignored.
        caption->setIgnoreAnchorPointForPosition(false);
        caption->setAnchorPoint(Vec2(0.0f, 0.5f));
        caption->setAlignment(TextHAlignment::Left);
        caption->setPosition(Vec2(50, 35));
        row->addChild(caption);
    }
    if (Label* shown = VisualizationManager::CreateHeading1TitleLabelUsingBitMapFont(value)) {
        shown->setIgnoreAnchorPointForPosition(false);
        shown->setAnchorPoint(Vec2(1.0f, 0.5f));
        shown->setAlignment(TextHAlignment::Right);
        shown->setPosition(Vec2(width - 50, 35));
        row->addChild(shown);
    }
    return row;
}

Layout* HighScoresScene::createAchievementsItem(const Size& size)
{
    const std::pair<int, int> counts = GetNumberOfAchievementsForGame();
    // The pair holds all achievements first and the player's second, while the text names the
    // player's first: (20, 5) reads "Unlocked 5 of 20".
    return createStatisticItem(size, "Unlocked Achievements", format("Unlocked %d of %d", counts.second, counts.first));
}

// Counts by walking the stages of each level of the type. The counters live inside the try, so a
// failure midway discards partial counts and returns (0, 0), which adds nothing to the gauge
// totals.
HighScoresScene::ThreeStarInfo HighScoresScene::GetThreeStarInfoForGameType(GameType type)
{
    try {
        int stages = 0;
        int threeStars = 0;
        for (const Level& level : _levelRepository.GetLevelsForGameTypeOnDevice(type)) {
            for (const Stage& stage : _levelRepository.GetStagesForLevelOnDevice(level, type)) {
                ++stages;
                if (stage.Rating() == 3)
                    ++threeStars;
            }
        }
        return {stages, threeStars};
    } catch (const std::exception&) {
        return {0, 0};
    }
}

std::pair<int, int> HighScoresScene::GetNumberOfAchievementsForGame()
{
    int all = 0;
    int owned = 0;
    try {
        // The player's count is read first, so it survives if reading the full list then fails.
        owned = static_cast<int>(_achievementRepository.GetPlayerAchievementsOnDevice().size());
        all = static_cast<int>(_achievementRepository.GetAchievementsOnDevice().size());
    } catch (const std::exception&) {
        // The count that could not be read, and any not read yet, stay 0.
    }
    return {all, owned};
}

std::string HighScoresScene::formatNumberIntoTime(int seconds)
{
    char text[96];
    // Each unit is reduced by the next larger one: 90061 seconds are 25 hours, 1 minute and 1
    // second, shown as "1 hours, 1 minutes, 1 seconds".
    std::snprintf(text, sizeof text, "%d hours, %d minutes, %d seconds", (seconds / 3600) % 24, (seconds / 60) % 60,
                  seconds % 60);
    return text;
}

float HighScoresScene::threeStarShare(int threeStarStages, int stages)
{
    // No stages at all reads as no progress rather than as a needle pointing nowhere.
    if (stages <= 0)
        return 0.0f;
    // The casts come before the division because dividing the ints would give 0 for any share
    // below one.
    return static_cast<float>(threeStarStages) / static_cast<float>(stages);
}

// Maps 0 to 1 onto a half turn with the middle upright: 0.25 gives -45 and 0.5 gives 0.
float HighScoresScene::needleRotation(float share) { return share * 180.0f - 90.0f; }

std::string HighScoresScene::gaugeLabelText(float share)
{
    char text[64];
    // No digits after the point means rounding to a whole percent, so 0.256 prints as "26%
    // Grubble"; the doubled sign prints a single one.
    std::snprintf(text, sizeof text, "%0.f%% Grubble", static_cast<double>(share) * 100.0);
    return text;
}

// Goes on only when ButtonPress::handle reports a completed press; the other touch phases end
// here.
void HighScoresScene::onShareOnFacebookButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    auto* button = dynamic_cast<Widget*>(sender);
    if (button == nullptr || !ButtonPress::handle(button, type, ShareButtonScale))
        return;
    // The progress board is the first item, so jumping to the top puts it in the captured picture.
    if (_list != nullptr)
        _list->jumpToTop();
    // Stays set until the popup closes, so presses during the capture or while the popup is open
    // take no second picture.
    if (_capturing)
        return;
    _capturing = true;
    // The capture completes in a later frame, possibly after the page was left: the page is
    // kept alive until then and, once off the screen, drops the result.
    RefPtr<HighScoresScene> keepAlive(this);
    ScreenCapture::captureScreen(
        [keepAlive](bool succeeded, const std::string& path) { keepAlive->afterCaptured(succeeded, path); },
        CapturedImageFile);
}

// Second half of sharing. Each path out of it must clear _capturing, directly or through the
// popup's close callback, or the share button would stay dead for the rest of the page's life.
void HighScoresScene::afterCaptured(bool succeeded, const std::string& outputFile)
{
    if (getParent() == nullptr) {
        _capturing = false;
        return;
    }
    // A failed capture still opens the popup, but with an empty path instead of the file name.
    FacebookPopupLayer* popup =
        FacebookPopupLayer::create(Size(300, 270), "facebook", VisualizationManager::PopupBackgroundColor(),
                                   succeeded ? outputFile : std::string(), [this] { _capturing = false; });
    if (popup == nullptr) {
        _capturing = false;
        return;
    }
    addChild(popup, PopupLayer::PopupZOrder);
    popup->showPopup();
}
