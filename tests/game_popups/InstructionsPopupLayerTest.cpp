// The mission board: its message, stars and "Ok", remove-on-close, and a demonstration in its
// board with the message moved up and re-wrapped.
#include "tests/support/PopupTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "game/popups/PlayDragCarAnimationLayer.h"

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::Stage;

namespace {

// Shows the mission board for stages with different ids and ratings and follows it from opening to
// answer. The fixture creates the board, adds it to the scene, opens it and lets the opening
// finish; the callback stores answers as integers in the fixture. An id of 0 gives the lesson form
// of the board, without stars, while 7 stands for an ordinary stage. The later tests change the
// message and put a demonstration into the open board.
Stage stageWith(int id, int rating)
{
    Stage stage;
    stage.SetId(id);
    stage.SetRating(rating);
    return stage;
}

const std::string Mission = "Drive to the finish line before the time runs out.";

} // namespace

class InstructionsPopupLayerTest : public PopupTest {
protected:
    // Returns a counted reference, so a board that has closed and left the scene can still be
    // asked for its parent. The half second lets the opening finish before a test taps or
    // measures.
    RefPtr<InstructionsPopupLayer> showBoard(const Stage& stage, bool removeOnClose = true,
                                             InstructionsPopupLayerButtonOptions options =
                                                 InstructionsPopupLayerButtonOptions::Ok,
                                             const std::string& message = Mission)
    {
        InstructionsPopupLayer* popup = InstructionsPopupLayer::create(
            stage, Size(250, 310), InstructionsPopupLayer::InstructionsPopupInformationType::Information, options,
            "Time Trial", message, VisualizationManager::PopupBackgroundColor(), false, removeOnClose,
            [this](InstructionsPopupLayerButtonOptions value) { answers.push_back(static_cast<int>(value)); });
        EXPECT_NE(popup, nullptr);
        scene()->addChild(popup, 99999);
        popup->showPopup();
        harness().stepSeconds(0.5f);
        return RefPtr<InstructionsPopupLayer>(popup);
    }

    // A star that was never built counts as not shown, so this also works for a lesson, where the
    // pointers are null.
    static int earnedStars(InstructionsPopupLayer* popup)
    {
        int shown = 0;
        for (int k = 0; k < 3; ++k)
            if (popup->getEarnedStar(k) != nullptr && popup->getEarnedStar(k)->isVisible())
                ++shown;
        return shown;
    }

    std::vector<int> answers;
};

TEST_F(InstructionsPopupLayerTest, TheStagesRatingLightsThatManyStarsFromTheLeft)
{
    for (int rating = 0; rating <= 3; ++rating) {
        RefPtr<InstructionsPopupLayer> popup = showBoard(stageWith(7, rating));
        EXPECT_EQ(earnedStars(popup.get()), rating);
        // A count alone would accept the wrong two stars. Here the first two must be lit, and a
        // lit star must lie exactly on its slot.
        if (rating == 2) {
            EXPECT_TRUE(popup->getEarnedStar(0)->isVisible());
            EXPECT_TRUE(popup->getEarnedStar(1)->isVisible());
            EXPECT_FALSE(popup->getEarnedStar(2)->isVisible());
            EXPECT_EQ(popup->getEarnedStar(1)->getPosition(), popup->getStarSlot(1)->getPosition());
        }
        // Clears the scene so that boards do not pile up over the ratings.
        scene()->removeAllChildren();
    }
}

TEST_F(InstructionsPopupLayerTest, ADrivingLessonHasNoStarsAndItsMessageStartsHigher)
{
    RefPtr<InstructionsPopupLayer> stage = showBoard(stageWith(7, 3));
    // The rating is 3 in both boards and only the id differs, so the missing stars come from the
    // id and not from a low rating.
    RefPtr<InstructionsPopupLayer> lesson = showBoard(stageWith(0, 3));
    EXPECT_EQ(lesson->getStarSlot(0), nullptr);
    EXPECT_EQ(earnedStars(lesson.get()), 0);
    // With a height of 310 the stage's message sits at 155 + 20 = 175, and the lesson's at 190, in
    // the space left by the stars.
    EXPECT_FLOAT_EQ(lesson->getMessageLabel()->getPositionY() - stage->getMessageLabel()->getPositionY(), 15.0f);
    EXPECT_FLOAT_EQ(stage->getMessageLabel()->getPositionY(), 310.0f / 2 + 20);
}

TEST_F(InstructionsPopupLayerTest, OkReportsOneAndClosesOrStaysForItsOwner)
{
    RefPtr<InstructionsPopupLayer> closing = showBoard(stageWith(7, 0));
    EXPECT_EQ(buttonTitles(closing.get()), std::vector<std::string>{"Ok"});
    tapNode(findButton(closing.get(), "Ok"));
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_EQ(closing->getParent(), nullptr);

    answers.clear();
    // With removeOnClose false the same answer arrives, but the board stays on the scene until its
    // owner removes it.
    RefPtr<InstructionsPopupLayer> staying = showBoard(stageWith(0, 0), false);
    tapNode(findButton(staying.get(), "Ok"));
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_EQ(staying->getParent(), scene());
}

TEST_F(InstructionsPopupLayerTest, NextReportsTheValueOfCancelAndOtherOptionsBuildNoButton)
{
    RefPtr<InstructionsPopupLayer> popup =
        showBoard(stageWith(7, 0), true, InstructionsPopupLayerButtonOptions::Ok | InstructionsPopupLayerButtonOptions::Next);
    EXPECT_EQ(buttonTitles(popup.get()), (std::vector<std::string>{"Ok", "Next"}));
    tapNode(findButton(popup.get(), "Next"));
    // Next does not report a value of its own. A caller sees 2, the same as for Cancel, and has to
    // know which buttons it asked for.
    EXPECT_EQ(answers, std::vector<int>{2});
    RefPtr<InstructionsPopupLayer> bare = showBoard(stageWith(7, 0), true, InstructionsPopupLayerButtonOptions::Cancel);
    EXPECT_TRUE(buttonTitles(bare.get()).empty());
}

TEST_F(InstructionsPopupLayerTest, TheDrivingSchoolRemovesItsBoardInsideTheCallback)
{
    // Declared before create because the callback captures it by reference and uses it later. It
    // is a plain pointer on purpose: a counted reference here would keep the board alive and
    // defeat the test.
    InstructionsPopupLayer* popup = nullptr;
    popup = InstructionsPopupLayer::create(
        stageWith(0, 0), Size(250, 310), InstructionsPopupLayer::InstructionsPopupInformationType::Information,
        InstructionsPopupLayerButtonOptions::Ok, "Lesson 1", Mission, VisualizationManager::PopupBackgroundColor(),
        true, false, [&](InstructionsPopupLayerButtonOptions) {
            popup->removeFromParent();
            // Draining the pool lets go of deferred references while the button's handler is still
            // running. A board that used its own members after the callback would then be reading
            // freed memory.
            AutoreleasePool::getInstance()->drain();
        });
    scene()->addChild(popup, 99999);
    popup->showPopup();
    harness().stepSeconds(0.5f);
    EXPECT_TRUE(Director::getInstance()->isPaused());
    harness().tap(centreOnScreen(findButton(popup, "Ok")));
    harness().step();
    EXPECT_TRUE(scene()->getChildren().empty());
    // The pause must end even though the callback removed the board before its closing had
    // finished.
    EXPECT_FALSE(Director::getInstance()->isPaused());
}

TEST_F(InstructionsPopupLayerTest, ALongerMessageIsReWrappedAndKeepsItsTopEdge)
{
    RefPtr<InstructionsPopupLayer> popup = showBoard(stageWith(7, 1));
    Text* message = popup->getMessageLabel();
    const float top = message->getPositionY();
    const float oneText = message->getContentSize().height;
    const std::string longer = Mission + " Watch out for the people walking through the car park and do not touch "
                                         "the walls.";
    popup->updateMessageLabel(longer);
    EXPECT_EQ(message->getString(), longer);
    // The limit is the board's width of 250 less 40.
    EXPECT_LE(message->getContentSize().width, 250.0f - 40.0f);
    EXPECT_GT(message->getContentSize().height, oneText);
    // The anchor is at the top of the text, so an unchanged position means that extra lines grow
    // downwards.
    EXPECT_FLOAT_EQ(message->getPositionY(), top);
    EXPECT_EQ(message->getAnchorPoint(), Vec2(0.5f, 1.0f));
}

TEST_F(InstructionsPopupLayerTest, AMissionBoardWithADemonstrationInItsBoard)
{
    RefPtr<InstructionsPopupLayer> popup = showBoard(stageWith(7, 2));
    Text* message = popup->getMessageLabel();
    popup->moveMessageLablePositionUp(40.0f);
    // 155 + 20 is the starting height, and moving up by 40 gives 155 + 60 = 215.
    EXPECT_FLOAT_EQ(message->getPositionY(), 310.0f / 2 + 60);
    popup->updateMessageLabel("Drag the car with one finger.");
    PlayDragCarAnimationLayer* demo = PlayDragCarAnimationLayer::create();
    ASSERT_NE(demo, nullptr);
    demo->setPosition(Vec2(125, 120));
    // The demonstration is 200 by 300, so at this scale it takes 80 by 120 of the board.
    demo->setScale(0.4f);
    popup->getLayout()->addChild(demo, 9);
    harness().stepSeconds(1.0f);
    EXPECT_EQ(demo->getParent(), popup->getLayout());
    EXPECT_GT(saveScreen("instructions-popup"), 250 * 310 * 2);
}
