// The HUD's numbers and emphasis, the lives, and the title boards.
#include "tests/support/GameScreenTest.h"

#include "game/overlays/HealthLayer.h"
#include "game/overlays/HUDLayer.h"
#include "game/overlays/SceneTitleLayer.h"
#include "game/overlays/TitleLayer.h"

#include "engine/scene/Label.h"
#include "engine/ui/Layout.h"

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::GameType;

// Drives the HUD, the row of lives and the title boards through their public calls and reads the
// result back from their child nodes. A layer is created, added to the test scene where time or
// drawing order matters, changed by update calls, and then its labels, visibility, scale or size
// are compared. Pulses and puffs run on the harness clock, so those tests step time by hand and
// depend on the order of change, step and check. HUD and health each have a fixture with a small
// helper, while the title tests build their boards directly.
class HudTest : public GameScreenTest {
protected:
    // The null check is a non-fatal EXPECT because googletest's ASSERT macros can only be used in
    // functions that return void. The HUD is returned as a plain pointer and is kept alive by the
    // scene.
    HUDLayer* addHud(GameType type)
    {
        HUDLayer* hud = HUDLayer::create(type);
        EXPECT_NE(hud, nullptr);
        scene()->addChild(hud);
        return hud;
    }
};

TEST_F(HudTest, ScoreIsShownWithThousandsSeparators)
{
    HUDLayer* hud = addHud(GameType::TimeTrial);
    // A one-digit score is padded with a leading space, and commas appear from 1000 on, so 1234567
    // reads "1,234,567". The score is passed as a double but is shown without decimals.
    const std::vector<std::pair<double, std::string>> cases{
        {0, " 0"}, {7, " 7"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"},
    };
    for (const auto& [score, text] : cases) {
        hud->updateScore(score);
        EXPECT_EQ(hud->getScoreLabel()->getString(), text);
    }
    hud->updateDonuts(12);
    EXPECT_EQ(hud->getDonutsLabel()->getString(), "12");
}

TEST_F(HudTest, HitsAndLapFollowTheGameType)
{
    struct Case {
        GameType type;
        std::string hits;
        bool lapShown;
    };
    // All types get the same updateHits(3, 10). Demolition shows both numbers, Survival shows only
    // the second, and the other types leave the label at "0". The lap label is visible for
    // TimeTrial alone.
    const std::vector<Case> cases{
        {GameType::Demolition, "3/10", false},
        {GameType::Survival, "10", false},
        {GameType::TimeTrial, "0", true},
        {GameType::BurnOut, "0", false},
        {GameType::DrivingShool, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        HUDLayer* hud = addHud(c.type);
        hud->updateHits(3, 10);
        EXPECT_EQ(hud->getHitsLabel()->getString(), c.hits);
        EXPECT_EQ(hud->getLapLabel()->isVisible(), c.lapShown);
        if (c.lapShown) {
            // Before the first updateLapInfo the label already holds zeros rather than being
            // blank.
            EXPECT_EQ(hud->getLapLabel()->getString(), "Lap: 0 of 0");
            hud->updateLapInfo(1, 3);
            EXPECT_EQ(hud->getLapLabel()->getString(), "Lap: 1 of 3");
        }
        // The HUD is taken off so that the next game type starts without an earlier one on the
        // scene.
        hud->removeFromParent();
    }
}

TEST_F(HudTest, ANumberChangingDuringItsPulseIsShownButPulsedOnce)
{
    HUDLayer* hud = addHud(GameType::TimeTrial);
    harness().stepSeconds(5.0f); // the reset's own emphases end
    // The pulse scales the icon child of the score item, not the label, so the icon is what must
    // be measured.
    Node* icon = hud->getScoreItem()->getChildByTag(HUDLayer::IconTag);
    ASSERT_NE(icon, nullptr);
    // The resting scale is read only after the start-up emphases have ended; read earlier, it
    // could be a value from the middle of a pulse.
    const float rest = icon->getScale();
    hud->updateScore(100);
    harness().stepSeconds(0.2f);
    // The second change comes 0.2 s into the pulse. The text must follow at once, yet the icon
    // must still run a single action, since a second one would compete for the same scale.
    hud->updateScore(200);
    EXPECT_EQ(hud->getScoreLabel()->getString(), "200");
    EXPECT_EQ(icon->getNumberOfRunningActions(), 1u);
    // Counted from the first change this is 0.5 s, the peak at 1.5 times the resting scale. A
    // pulse restarted by the second change would be only 0.3 s old here and miss it.
    harness().stepSeconds(0.3f);
    EXPECT_NEAR(icon->getScale(), rest * 1.5f, 0.02f) << "at the top of the one pulse";
    // 0.2 + 0.3 + 0.55 gives 1.05 s, just past the end of a single pulse.
    harness().stepSeconds(0.55f);
    EXPECT_NEAR(icon->getScale(), rest, 1e-3);
    EXPECT_EQ(icon->getNumberOfRunningActions(), 0u);
    hud->updateScore(300);
    EXPECT_EQ(icon->getNumberOfRunningActions(), 1u) << "a later change pulses again";
}

TEST_F(HudTest, ResetShowsZerosAndPutsThePulsingIconsBack)
{
    HUDLayer* hud = addHud(GameType::Demolition);
    Node* icon = hud->getHitsItem()->getChildByTag(HUDLayer::IconTag);
    harness().stepSeconds(5.0f);
    const float rest = icon->getScale();
    hud->updateScore(5000);
    hud->updateHits(4, 9);
    // Stops in the middle of the pulse started by updateHits, so that reset meets an icon that is
    // larger than at rest.
    harness().stepSeconds(0.25f);
    hud->reset();
    EXPECT_EQ(hud->getScoreLabel()->getString(), " 0");
    EXPECT_EQ(hud->getHitsLabel()->getString(), "0/0");
    EXPECT_EQ(hud->getDonutsLabel()->getString(), "0");
    // Leaves time for the emphases that reset starts itself. Had reset taken the enlarged scale as
    // the resting one, the icon would settle too large.
    harness().stepSeconds(1.5f);
    EXPECT_NEAR(icon->getScale(), rest, 1e-3);
}

class HealthTest : public GameScreenTest {
protected:
    // Reads the cans by their tags 1 to 5, so index 0 in the result is tag 1 and the last index is
    // the can that goes first. All five tags must exist, because the child is used without a null
    // check.
    std::vector<bool> cansShown(const HealthLayer* health) const
    {
        std::vector<bool> shown;
        for (int tag = 1; tag <= 5; ++tag)
            shown.push_back(health->getChildByTag(tag)->isVisible());
        return shown;
    }
};

TEST_F(HealthTest, EachLifeTakenHidesTheRightmostCanAndTheCountMayGoBelowZero)
{
    HealthLayer* health = HealthLayer::create(GameType::TimeTrial);
    ASSERT_NE(health, nullptr);
    scene()->addChild(health);
    EXPECT_EQ(health->getNumberOfLivesLeft(), 5);
    health->takeLife();
    EXPECT_EQ(cansShown(health), (std::vector<bool>{true, true, true, true, false}));
    for (int i = 0; i < 4; ++i)
        health->takeLife();
    EXPECT_EQ(health->getNumberOfLivesLeft(), 0);
    EXPECT_EQ(cansShown(health), std::vector<bool>(5, false));
    // No time has been stepped, so this count holds the five cans and the puffs still on the
    // layer. Taking a life with no can left must not change it.
    const std::size_t children = health->getChildrenCount();
    health->takeLife();
    health->takeLife();
    EXPECT_EQ(health->getNumberOfLivesLeft(), -2);
    EXPECT_EQ(health->getChildrenCount(), children) << "no puff without a can";
    for (Node* child : health->getChildren()) {
        // The cans carry tags 1 to 5, so a lower tag marks a puff. Hiding children without regard
        // to the tag would hide puffs too.
        if (child->getTag() < 1) {
            EXPECT_TRUE(child->isVisible()) << "the puffs are left alone";
        }
    }
    health->reset();
    EXPECT_EQ(health->getNumberOfLivesLeft(), 5);
    EXPECT_EQ(cansShown(health), std::vector<bool>(5, true));
    harness().stepSeconds(10.0f);
    EXPECT_EQ(health->getChildrenCount(), 5u) << "each puff removes itself when done";
}

TEST_F(HealthTest, LeavingTheSceneKeepsTheLives)
{
    HealthLayer* health = HealthLayer::create(GameType::TimeTrial);
    scene()->addChild(health);
    health->takeLife();
    health->takeLife();
    // Pushing an empty scene and popping it makes the layer leave the stage and return, with a
    // frame run after each change. A layer that reset itself on entering or leaving would show
    // five lives again instead of three.
    Director::getInstance()->pushScene(Scene::create());
    harness().step();
    Director::getInstance()->popScene();
    harness().step();
    EXPECT_EQ(health->getNumberOfLivesLeft(), 3);
    EXPECT_EQ(cansShown(health), (std::vector<bool>{true, true, true, false, false}));
}

class TitleTest : public GameScreenTest {};

TEST_F(TitleTest, DefaultTitleWrapsWithinItsWidthOnAHalfSizeFont)
{
    TitleLayer* title = TitleLayer::create("Mission accomplished", 200.0f);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isDefaultTitle());
    EXPECT_FLOAT_EQ(title->getContentSize().width, 200.0f);
    EXPECT_FLOAT_EQ(title->getTextLabel()->getScale(), 0.5f);
    EXPECT_EQ(title->getTextLabel()->getString(), "Mission accomplished");
    // The board takes its height from the wrapped text plus 10, so it grows with the number of
    // lines. The scene style below adds 20 instead.
    EXPECT_FLOAT_EQ(title->getBoard()->getContentSize().height, title->getTextLabel()->getContentSize().height + 10);
    EXPECT_EQ(title->getBoard()->getBackgroundImageFile(), "icons/board-title.png");
    EXPECT_EQ(title->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(TitleTest, WrappedLinesStayCentredOnTheBoardInBothStyles)
{
    // The text box is measured in other units than the drawn lines (half-size font, or the
    // TrueType font): the lines are centred in it, so they sit in the middle of the board.
    for (TitleLayer* title : {TitleLayer::create("Unlocked at Demolition Grubble Rookie achievement", 150.0f),
                              TitleLayer::createForSceneTitle("Have you finished practicing?", 250.0f)}) {
        ASSERT_NE(title, nullptr);
        engine::Label* label = title->getTextLabel();
        // With a single line the test would say little about wrapping, so both texts are long
        // enough for their width to give at least two lines.
        ASSERT_GT(label->getStringNumLines(), 1) << label->getString();
        // The rectangle is in the label's own space, and the label may be scaled by half. Both
        // middles are therefore converted to world space before they are compared.
        const engine::Rect lines = label->getTextRect();
        const engine::Vec2 middle = label->convertToWorldSpace(engine::Vec2(lines.getMidX(), lines.getMidY()));
        const engine::Vec2 board = title->getBoard()->convertToWorldSpace(
            engine::Vec2(title->getBoard()->getContentSize().width / 2, title->getBoard()->getContentSize().height / 2));
        EXPECT_NEAR(middle.y, board.y, 0.5f) << label->getString();
        EXPECT_NEAR(middle.x, board.x, 0.5f) << label->getString();
    }
}

TEST_F(TitleTest, SetStringKeepsTheStyleItWasMadeWith)
{
    TitleLayer* scenic = TitleLayer::createForSceneTitle("Settings", 300.0f);
    ASSERT_NE(scenic, nullptr);
    EXPECT_FALSE(scenic->isDefaultTitle());
    scenic->setString("High Scores");
    EXPECT_FALSE(scenic->isDefaultTitle());
    EXPECT_EQ(scenic->getTextLabel()->getString(), "High Scores");
    EXPECT_FLOAT_EQ(scenic->getTextLabel()->getScale(), 1.0f);
    // The line width for a board 300 wide is 270, and it must survive setString together with the
    // full-size scale.
    EXPECT_FLOAT_EQ(scenic->getTextLabel()->getMaxLineWidth(), 270.0f);
    EXPECT_FLOAT_EQ(scenic->getBoard()->getContentSize().height, scenic->getTextLabel()->getContentSize().height + 20);
    // Counts the labels that sit directly on the title. A setString that added a new label without
    // removing the old one would give 2.
    std::size_t labels = 0;
    for (Node* child : scenic->getChildren())
        if (dynamic_cast<Label*>(child) != nullptr)
            ++labels;
    EXPECT_EQ(labels, 1u) << "the old text is gone";

    TitleLayer* plain = TitleLayer::create("Paused", 200.0f);
    plain->setString("Paused again");
    EXPECT_TRUE(plain->isDefaultTitle());
    EXPECT_FLOAT_EQ(plain->getTextLabel()->getScale(), 0.5f);
}

TEST_F(TitleTest, SceneHeadingSpansTheTopOfTheScreen)
{
    SceneTitleLayer* heading = SceneTitleLayer::create("Choose a level");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->getContentSize(), Size(480, 320));
    EXPECT_EQ(heading->getPosition(), Vec2(240, 160));
    // The board is found by its type; if there were several layouts, the last would be taken.
    Layout* board = nullptr;
    for (Node* child : heading->getChildren())
        if (auto* layout = dynamic_cast<Layout*>(child))
            board = layout;
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(board->getContentSize().width, 480.0f);
    EXPECT_GT(board->getPositionY(), 240.0f);
}
