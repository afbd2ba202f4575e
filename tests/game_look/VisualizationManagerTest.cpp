// The common look: image choices by value, the standard widgets and labels, scaling, and the
// button feel (shrink on touch, spring back with its sound, act only on a release inside).
#include "tests/support/GameScreenTest.h"

#include "game/look/ButtonPress.h"
#include "game/look/VisualizationManager.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"

#include <cmath>
#include <limits>
#include <set>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::GameType;

class VisualizationManagerTest : public GameScreenTest {};

TEST_F(VisualizationManagerTest, RatingImagesGoByHalfSteps)
{
    // Values between two steps take the step above, so 0.25 shows 0_5.png and 0.75 shows 1.png.
    // Negative ratings show 0.png, and so does NaN, which compares false with every number and
    // therefore matches no range.
    const std::vector<std::pair<float, std::string>> cases{
        {-1.0f, "0.png"}, {0.0f, "0.png"},  {0.25f, "0_5.png"}, {0.5f, "0_5.png"}, {0.75f, "1.png"},
        {1.5f, "1_5.png"}, {2.0f, "2.png"}, {2.5f, "2_5.png"},  {3.0f, "3.png"},   {3.25f, "3_5.png"},
        {4.0f, "4.png"},  {4.25f, "3_5.png"}, {4.5f, "3_5.png"}, {5.0f, "5.png"},  {5.5f, "0.png"},
        {std::numeric_limits<float>::quiet_NaN(), "0.png"},
    };
    for (const auto& [rating, image] : cases) {
        SCOPED_TRACE(rating);
        ImageView* view = VisualizationManager::CreateRatingImage(rating);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getImageFile(), image);
        EXPECT_TRUE(view->hasImage());
    }
}

TEST_F(VisualizationManagerTest, StageStarBadgeByStars)
{
    // Counts outside 0 to 3 fall back to the badge without stars.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "stage-0.png"}, {1, "stage-1.png"}, {2, "stage-2.png"}, {3, "stage-3.png"}, {4, "stage-0.png"}, {-1, "stage-0.png"},
    };
    for (const auto& [stars, image] : cases) {
        EXPECT_EQ(VisualizationManager::StageStarRatingImageName(stars), image);
        Sprite* badge = VisualizationManager::CreateStageStarRating(stars);
        ASSERT_NE(badge, nullptr) << image;
        // The texture's path may have folders before the file name, so the name is searched for
        // within it.
        EXPECT_NE(badge->getTexture()->getPath().find(image), std::string::npos);
    }
}

TEST_F(VisualizationManagerTest, PersonFramesAreDrawnOnlyInTheRaceTypesWhenAsked)
{
    harness().seedRandom(7);
    std::set<std::string> seen;
    // With four pictures, the chance that 200 even draws miss one of them is vanishingly small, so
    // the set must hold exactly these four.
    for (int i = 0; i < 200; ++i)
        seen.insert(VisualizationManager::GetDefaultPersonImageNameFromSpriteSheetForGameType(GameType::Survival, true));
    EXPECT_EQ(seen, (std::set<std::string>{"person-1.png", "person-2.png", "person-3.png", "person-4.png"}));
    // Repeated because a single call could return person-1.png by luck even if the picture were
    // drawn at random.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(VisualizationManager::GetDefaultPersonImageNameFromSpriteSheetForGameType(GameType::DrivingShool, true),
                  "person-1.png");
        EXPECT_EQ(VisualizationManager::GetDefaultPersonImageNameFromSpriteSheetForGameType(GameType::TimeTrial, false),
                  "person-1.png");
        EXPECT_EQ(VisualizationManager::GetDefaultPersonImageNameFromSpriteSheetForGameType(static_cast<GameType>(9), true),
                  "person-1.png");
        EXPECT_EQ(VisualizationManager::GetParamedicImageNameFromSpriteSheetForGameType(true), "paramedic-1.png");
    }
    EXPECT_EQ(VisualizationManager::GetCarParkLightImageName(), "levels/light.png");
}

TEST_F(VisualizationManagerTest, CountDownTextIsWrittenAsAStreamWritesAFloat)
{
    // A stream drops trailing zeros and keeps six significant digits, so 20.0 gives 20 and 123.456
    // stays as it is. std::to_string would give 20.000000 for the first.
    const std::vector<std::pair<float, std::string>> cases{{20.0f, "20"}, {9.5f, "9.5"}, {0.0f, "0"}, {123.456f, "123.456"}};
    for (const auto& [seconds, text] : cases) {
        Label* label = VisualizationManager::CreateCountDownTimerLabel(seconds);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isBitmapFont());
        EXPECT_EQ(label->getString(), text);
    }
}

TEST_F(VisualizationManagerTest, DefaultButtonIsAHundredWideNineSliceInDarkBrown)
{
    Button* button = VisualizationManager::CreateDefaultButton("Play");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalImage(), "button.png");
    EXPECT_EQ(button->getPressedImage(), "buttonHighlighted.png");
    EXPECT_TRUE(button->getDisabledImage().empty());
    EXPECT_TRUE(button->isNineSliceEnabled());
    EXPECT_FLOAT_EQ(button->getContentSize().width, 100.0f);
    // Only the width is fixed; the height stays that of the normal image.
    EXPECT_FLOAT_EQ(button->getContentSize().height, button->getNormalImageSize().height);
    EXPECT_EQ(button->getTitleText(), "Play");
    EXPECT_EQ(button->getTitleFontName(), "Marker Felt.ttf");
    EXPECT_FLOAT_EQ(button->getTitleFontSize(), 22.0f);
    EXPECT_EQ(button->getTitleColor(), Color3B(78, 32, 15));
}

TEST_F(VisualizationManagerTest, UpdateButtonFollowsItsTitleNotTheImage)
{
    Button* button = VisualizationManager::CreateUpdateAvailableButton("A new version is ready to install");
    ASSERT_NE(button, nullptr);
    const Size title = button->getTitleSize();
    EXPECT_FLOAT_EQ(button->getTitleFontSize(), 18.0f);
    // The title has to be long enough to pass the default button's width of 100, otherwise a
    // button that ignored its title could go unnoticed.
    EXPECT_GT(button->getContentSize().width, 100.0f);
    EXPECT_FLOAT_EQ(button->getContentSize().width, title.width * 1.5f);
    EXPECT_FLOAT_EQ(button->getContentSize().height, title.height * 2.5f);
}

TEST_F(VisualizationManagerTest, FacebookButtonCarriesItsIconOnTheLeftEdge)
{
    Button* button = VisualizationManager::CreateFacebookButton("Share");
    ASSERT_NE(button, nullptr);
    Sprite* icon = nullptr;
    // Children are of mixed types, so the cast picks out the sprites. If there were several, the
    // last would be kept.
    for (Node* child : button->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            icon = sprite;
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(icon->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(icon->getPositionY(), button->getContentSize().height / 2 + 5);
}

TEST_F(VisualizationManagerTest, LabelsUseTheHouseFonts)
{
    Label* text = VisualizationManager::CreateDefaultTextLabel("Hello");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isTrueType());
    EXPECT_EQ(text->getTextColor(), Color4B(78, 32, 15, 255));
    EXPECT_EQ(text->getHorizontalAlignment(), TextHAlignment::Left);
    EXPECT_EQ(text->getVerticalAlignment(), TextVAlignment::Top);
    Label* heading = VisualizationManager::CreateHeading1TitleLabelUsingBitMapFont("Title");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->isBitmapFont());
    EXPECT_FLOAT_EQ(heading->getScale(), 0.5f);
    for (Label* label : {VisualizationManager::CreateGameOverScreenTitleLabel("a"),
                         VisualizationManager::CreateGameOverScreenActualScoreLabel("b"),
                         VisualizationManager::CreateUserInformationNode("c")}) {
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isBitmapFont());
    }
    EXPECT_NE(VisualizationManager::CreateCheckBox(), nullptr);
    EXPECT_EQ(VisualizationManager::PopupBackgroundColor(), Color4B(0, 0, 0, 160));
}

TEST_F(VisualizationManagerTest, EveryImageLoads)
{
    for (Sprite* sprite : {VisualizationManager::CreatePlaceHolderImageForCar(), VisualizationManager::CreateTypeMarksImage(),
                           VisualizationManager::CreateCrackImage(), VisualizationManager::CreateStarRatingAchieved(),
                           VisualizationManager::CreateStarRatingNotAchieved(),
                           VisualizationManager::CreateGrubbleStandingWithConfusedLook(),
                           VisualizationManager::CreateGrubbleLeaningWithSmile()})
        EXPECT_NE(sprite, nullptr);
    Sprite* background = VisualizationManager::CreateMainScreenBackgroundImage();
    ASSERT_NE(background, nullptr);
    const Size size = background->getContentSize();
    // The smaller of the two ratios keeps the whole picture on the screen. An image of 960 by 480
    // would get 0.5 from its width and 0.67 from its height, and so be scaled by 0.5.
    EXPECT_FLOAT_EQ(background->getScale(), std::min(480.0f / size.width, 320.0f / size.height));
}

// Fitting 200 by 100 into 50 by 50 needs 0.25 across and 0.5 down. Keeping the aspect uses the
// smaller for both, so the height ends at 25 and nothing sticks out of the box.
TEST_F(VisualizationManagerTest, ScaleForNodeFitsEachAxisOrKeepsTheAspect)
{
    Node* node = Node::create();
    node->setContentSize(Size(200, 100));
    VisualizationManager::SetScaleForNode(node, Size(50, 50), false);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    // The node is already scaled at this point. The same 0.25 across shows that the scale is
    // worked out from the unscaled content size.
    VisualizationManager::SetScaleForNode(node, Size(50, 50), true);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.25f);
}

TEST_F(VisualizationManagerTest, PressShrinksAndReleaseSpringsBackToTheRestScaleWithItsSound)
{
    Node* node = Node::create();
    node->setScale(0.5f);
    scene()->addChild(node);
    VisualizationManager::RunButtonPressedDownAnimation(node);
    // Long enough for the shrink to finish: the rest scale of 0.5 has gone down to 0.49, and no
    // sound belongs to the press itself.
    harness().stepSeconds(0.15f);
    EXPECT_NEAR(node->getScale(), 0.49f, 1e-4);
    EXPECT_TRUE(playedEffects().empty());

    // The rest scale is passed in because the node now stands at 0.49, and its own scale no longer
    // tells where to return to.
    VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(node, 0.5f);
    EXPECT_EQ(playedEffectFiles(), std::vector<std::string>{"button.mp3"}) << "at once, with the spring";
    // A few frames in, the spring is caught beyond its goal. Checking only the end value would
    // also accept a plain return without any overshoot.
    harness().stepFrames(4);
    EXPECT_GT(node->getScale(), 0.5f) << "springing past the rest scale";
    harness().stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
}

TEST_F(VisualizationManagerTest, ShowPopupJumpsToTheCentreAndSwellsBack)
{
    Node* popup = Node::create();
    // The popup starts below the screen, so reaching y 160 proves that it was moved to the centre
    // of the 320 high screen.
    popup->setPosition(240, -320);
    scene()->addChild(popup);
    VisualizationManager::ShowPopupAnimation(popup);
    harness().stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(popup->getPositionX(), 240.0f);
    EXPECT_FLOAT_EQ(popup->getPositionY(), 160.0f);
    // The margin is wider here than at the end because a frame may fall slightly beside the peak
    // of the swell, while the final scale is a resting value.
    EXPECT_NEAR(popup->getScale(), 1.05f, 0.01f);
    harness().stepSeconds(0.3f);
    EXPECT_NEAR(popup->getScale(), 1.0f, 1e-4);
}

TEST_F(VisualizationManagerTest, QuickInformationRestartsFromScaleOne)
{
    Node* caption = Node::create();
    scene()->addChild(caption);
    // Stands for a scale left over from an earlier run. The animation must start from 1, since
    // 1.05 half a second later could not come from growing on top of 3.
    caption->setScale(3.0f);
    VisualizationManager::RunShowInformationToUserQuicklyAnimation(caption, true);
    harness().stepSeconds(0.5f);
    EXPECT_NEAR(caption->getScale(), 1.05f, 1e-3);
    EXPECT_EQ(caption->getOpacity(), 255);
    harness().stepSeconds(1.1f);
    EXPECT_NEAR(caption->getScale(), 1.0f, 1e-3);
    EXPECT_EQ(caption->getOpacity(), 0);
}

class ButtonPressTest : public VisualizationManagerTest {
protected:
    // The counter is kept by address, so it must outlive the button's use; the tests hold it as a
    // local. The scale of 0.5 is set before attach and is the rest scale that the tests expect
    // after a release.
    Button* addButton(int* acted)
    {
        Button* button = VisualizationManager::CreateDefaultButton("Go");
        button->setScale(0.5f);
        button->setPosition(240, 160);
        ButtonPress::attach(button, [acted](Widget*) { ++*acted; });
        scene()->addChild(button);
        return button;
    }
};

TEST_F(ButtonPressTest, ReleaseInsideSpringsBackWithTheSoundAndActs)
{
    int acted = 0;
    Button* button = addButton(&acted);
    harness().touchBegan(Vec2(240, 160));
    harness().stepSeconds(0.15f);
    EXPECT_NEAR(button->getScale(), 0.49f, 1e-4);
    // Holding the button does nothing yet; the action waits for the release.
    EXPECT_EQ(acted, 0);
    harness().touchEnded(Vec2(240, 160));
    // The action runs within the release itself, before any further frame, and does not wait for
    // the spring to end.
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(playedEffectFiles(), std::vector<std::string>{"button.mp3"});
    harness().stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
}

TEST_F(ButtonPressTest, ACancelledTouchSpringsBackWithTheSoundAndDoesNotAct)
{
    int acted = 0;
    Button* button = addButton(&acted);
    // Both ways of giving up a touch are tried on the same button: lifting outside it, then a
    // cancel by the system. Reusing it also shows that the first round leaves the rest scale
    // unchanged, because the second must come back to 0.5 again.
    for (int round = 0; round < 2; ++round) {
        harness().touchBegan(Vec2(240, 160));
        harness().stepSeconds(0.15f);
        if (round == 0) {
            // The button is 100 wide at scale 0.5, so it covers 50 units near x 240, and the point
            // (20, 20) is well outside.
            harness().touchMoved(Vec2(20, 20));
            harness().touchEnded(Vec2(20, 20)); // lifted outside
        } else {
            harness().touchCancelled(Vec2(240, 160));
        }
        harness().stepSeconds(0.3f);
        EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
    }
    EXPECT_EQ(acted, 0);
    // One sound for each round: giving up the touch suppresses the action but not the spring's
    // click.
    EXPECT_EQ(playedEffectFiles(), (std::vector<std::string>{"button.mp3", "button.mp3"}));
}

// The widgets are placed apart on one screen and drawn together. The final check sets just a lower
// bound on the result of saveScreen, so exact positions and colours are not compared.
TEST_F(VisualizationManagerTest, StandardWidgetsRender)
{
    Button* button = VisualizationManager::CreateDefaultButton("Play");
    button->setPosition(120, 260);
    scene()->addChild(button);
    Button* facebook = VisualizationManager::CreateFacebookButton("Share");
    facebook->setPosition(300, 260);
    scene()->addChild(facebook);
    Label* text = VisualizationManager::CreateDefaultTextLabel("Marker Felt in dark brown");
    text->setPosition(240, 200);
    scene()->addChild(text);
    Label* heading = VisualizationManager::CreateHeading1TitleLabelUsingBitMapFont("Board title");
    heading->setPosition(240, 160);
    scene()->addChild(heading);
    Label* timer = VisualizationManager::CreateCountDownTimerLabel(9.5f);
    timer->setPosition(100, 100);
    scene()->addChild(timer);
    ImageView* rating = VisualizationManager::CreateRatingImage(3.5f);
    rating->setPosition(300, 100);
    scene()->addChild(rating);
    Sprite* stars = VisualizationManager::CreateStageStarRating(2);
    stars->setPosition(300, 50);
    scene()->addChild(stars);
    CheckBox* box = VisualizationManager::CreateCheckBox();
    box->setSelected(true);
    box->setPosition(60, 40);
    scene()->addChild(box);
    EXPECT_GT(saveScreen("look_widgets"), 5000);
}

TEST_F(VisualizationManagerTest, ShakeEndsWhereTheNodeStarted)
{
    Node* node = Node::create();
    node->setPosition(100, 100);
    scene()->addChild(node);
    harness().seedRandom(3);
    VisualizationManager::RunShakeAnimation(node, 0.3f, 4.0f);
    // Checked in the middle of the shake, so that the later count of zero actions means it ended
    // and not that it never began.
    harness().stepFrames(3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    harness().stepSeconds(0.4f);
    // The shake lasts 0.3 seconds and has ended by now. The comparison with the start is direct,
    // so the random offsets must not leave the node displaced.
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(VisualizationManagerTest, StarSlamsOntoItsSlotWithABlastThenTheCallerStepThenAShake)
{
    Node* star = Node::create();
    star->setPosition(240, 400);
    scene()->addChild(star);
    int stepsRun = 0;
    std::vector<std::string> soundsAtStep;
    // The step refers to locals of this test, which works because it runs inside the harness steps
    // below, while they still exist. It copies the sounds heard so far, and that copy later proves
    // that the blast came before the step. The star must already be in its slot at half size.
    VisualizationManager::RunStarsSlammingIntoBoardAnimation(star, Vec2(200, 150), Call::create([&] {
        ++stepsRun;
        soundsAtStep = playedEffectFiles();
        EXPECT_EQ(star->getPosition(), Vec2(200, 150));
        EXPECT_NEAR(star->getScale(), 0.5f, 1e-4);
    }));
    // The landing is pinned between two moments: nothing has happened after 0.45 seconds, and by
    // 0.55 both the blast and the step are done.
    harness().stepSeconds(0.45f);
    EXPECT_EQ(stepsRun, 0);
    EXPECT_TRUE(playedEffects().empty());
    harness().stepSeconds(0.1f);
    EXPECT_EQ(stepsRun, 1);
    EXPECT_EQ(soundsAtStep, std::vector<std::string>{"blast.mp3"});
    harness().stepSeconds(0.3f);
    EXPECT_EQ(star->getPosition(), Vec2(200, 150)) << "back in its slot after the shake";
    EXPECT_EQ(star->getNumberOfRunningActions(), 0u);
}
