// The texts built from numbers, the slang captions and the screen anchors.
#include "tests/support/GameScreenTest.h"

#include "game/look/LanguageManager.h"
#include "game/look/VisibleRect.h"

#include "engine/director/View.h"

#include <functional>

using engine::Vec2;

// Coins are grouped by thousands, so 65000 becomes 65,000. Slang numbers outside 0 to 19 fall back
// to the caption of number 0, whereas the sound manager stays silent for them.
TEST(LanguageManager, TextsBuiltFromNumbers)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {LanguageManager::CheckPointText(), "Check Point"},
        {LanguageManager::LapOneOf(0, 3), "Lap: 0 of 3"},
        {LanguageManager::LapOneOf(2, 3), "Lap: 2 of 3"},
        {LanguageManager::PageFormat(1, 4), "Page 1 of 4"},
        {LanguageManager::GrubbleFactor(3, 5), "Grubble Factor: 3/5"},
        {LanguageManager::ContinueWithPurchaseUsingAvailableCoinsText(1500, 65000),
         "You have 1,500 coins available. This item costs 65,000 coins. Continue to buy this?"},
        {LanguageManager::GetRandomSlangQuote(0), "Yeah!"},
        {LanguageManager::GetRandomSlangQuote(10), "Hooly dooley!"},
        {LanguageManager::GetRandomSlangQuote(16), "Struth"},
        {LanguageManager::GetRandomSlangQuote(19), "Howzat"},
        {LanguageManager::GetRandomSlangQuote(20), "Yeah!"},
        {LanguageManager::GetRandomSlangQuote(-1), "Yeah!"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
        // A text cut from a character buffer can carry its closing null inside its length; this
        // reports that case by itself.
        EXPECT_EQ(actual.find('\0'), std::string::npos);
    }
}

class VisibleRectTest : public GameScreenTest {};

// The visible area is 480 by 320 with its origin at the bottom left, so the centre is (240, 160)
// and top means y 320.
TEST_F(VisibleRectTest, EdgesCentreAndCornersOfTheVisibleArea)
{
    const std::vector<std::pair<Vec2, Vec2>> cases{
        {VisibleRect::left(), Vec2(0, 160)},     {VisibleRect::right(), Vec2(480, 160)},
        {VisibleRect::top(), Vec2(240, 320)},    {VisibleRect::bottom(), Vec2(240, 0)},
        {VisibleRect::center(), Vec2(240, 160)}, {VisibleRect::leftTop(), Vec2(0, 320)},
        {VisibleRect::rightTop(), Vec2(480, 320)}, {VisibleRect::leftBottom(), Vec2(0, 0)},
        {VisibleRect::rightBottom(), Vec2(480, 0)},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_FLOAT_EQ(actual.x, expected.x);
        EXPECT_FLOAT_EQ(actual.y, expected.y);
    }
    EXPECT_FLOAT_EQ(VisibleRect::getVisibleRect().size.width, 480.0f);
}

TEST_F(VisibleRectTest, FollowsAChangeOfTheView)
{
    // Reading the centre before the change means that a value kept from the first call would be
    // caught: the width of 600 must then give 300, not 240.
    EXPECT_FLOAT_EQ(VisibleRect::center().x, 240.0f);
    engine::Director::getInstance()->getView()->setDesignResolutionSize(600, 400, engine::ResolutionPolicy::ShowAll);
    EXPECT_FLOAT_EQ(VisibleRect::center().x, 300.0f);
    EXPECT_FLOAT_EQ(VisibleRect::rightTop().y, 400.0f);
}
