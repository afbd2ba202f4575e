/*
 * Decorates the frame of the base popup and announces the achievements of a queue one at a time.
 * init creates the labels empty, and their texts arrive only when showNextAchievement runs. That
 * method reads the back of the queue, so the last achievement of the vector is announced first,
 * and it does not remove it: until dropShownItem is called, another call shows the same one again.
 * The stars are created stopped and start in onOpened.
 */
#include "game/popups/UnlockedAchievementPopupLayer.h"

#include "data/Utilities/FormatNumberWithThousandsSeparators.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/TitleLayer.h"
#include "game/popups/PopupFrame.h"

using namespace engine;
using QuindleStudios::Vellum2d::Client::Utilities::FormatNumberWithThousandsSeparators;

UnlockedAchievementPopupLayer* UnlockedAchievementPopupLayer::create(const Size& boardSize,
                                                                     const std::vector<Achievement>& achievements,
                                                                     const Color4B& background,
                                                                     ClosedCallback callback)
{
    return createProtected<UnlockedAchievementPopupLayer>([&](UnlockedAchievementPopupLayer& popup) {
        return popup.init(boardSize, achievements, background, std::move(callback));
    });
}

bool UnlockedAchievementPopupLayer::init(const Size& boardSize, const std::vector<Achievement>& achievements,
                                         const Color4B& background, ClosedCallback callback)
{
    // This has to come first, because the code below adds children to _board and _contentLayout
    // without checking them.
    if (!initFrame(boardSize, background, std::move(callback)))
        return false;
    // The popup works on its own copy, since it shortens the queue as it goes and the caller's
    // vector may be gone by then.
    _queue = achievements;
    const float bw = boardSize.width;
    const float bh = boardSize.height;
    const Vec2 centre(bw / 2, bh / 2);

    _particles = ParticleSystem::create("achievement-stars.plist");
    if (_particles != nullptr) {
        _particles->setPosition(centre);
        _particles->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Holds the stars back while the popup is being built; onOpened sets them off.
        _particles->stopSystem();
        _board->addChild(_particles);
    }
    // A picture that cannot be loaded is left out and does not make init fail. The stars, sunburst
    // and cool box share the default z order, so they are drawn in the order they are added, with
    // the cool box in front.
    if (Sprite* sunburst = Sprite::create("sunburst.png")) {
        sunburst->setPosition(centre);
        // One full turn takes 10 s, or 36 degrees a second, and repeats for as long as the sprite
        // lives.
        sunburst->runAction(RepeatForever::create(RotateBy::create(10.0f, 360.0f)));
        // 160 of 255 is about 63 per cent, so what lies behind the sunburst shows through.
        sunburst->setOpacity(160);
        sunburst->setCascadeOpacityEnabled(true);
        sunburst->setScale(1.5f);
        _board->addChild(sunburst);
    }
    if (Sprite* coolBox = Sprite::create("esky.png")) {
        coolBox->setPosition(centre);
        _board->addChild(coolBox);
    }

    _trophy = Sprite::create("trophy.png");
    if (_trophy != nullptr) {
        _trophy->setPosition(bw / 2, bh / 2 - 10);
        _trophy->setScale(0.8f);
        _contentLayout->addChild(_trophy);
    }
    addTitle(bw - 20, 0.85f, Vec2(bw / 2, bh - 10));
    _descriptionLabel = Label::createWithBMFont("board-title.fnt", "");
    if (_descriptionLabel != nullptr) {
        // The pulse is started once here and belongs to the label, so it carries on when the text
        // changes.
        VisualizationManager::RunScaleUpAndScaleDownAnimationForEver(_descriptionLabel, 1.1f, 2.0f);
        _contentLayout->addChild(_descriptionLabel, 10);
    }
    _bonusLabel = Label::createWithBMFont("instructions.fnt", "");
    if (_bonusLabel != nullptr)
        _contentLayout->addChild(_bonusLabel, 10);
    addCloseIcon(Vec2(bw - 20, bh - 20), 10);
    return true;
}

void UnlockedAchievementPopupLayer::onOpened()
{
    if (_particles != nullptr)
        _particles->resetSystem();
}

void UnlockedAchievementPopupLayer::showNextAchievement(bool first)
{
    // Calling back() on an empty vector is undefined, so an empty queue ends here and leaves the
    // labels as they are.
    if (_queue.empty())
        return;
    setLabelsOnScreen(_queue.back());
    Label* bonus = _bonusLabel;
    // The bump is an action and not a direct call so that it can be run at once or handed to the
    // slide. It takes 0.4 s and multiplies the label's scale: from the 0.7 set by setBonusLabel up
    // to 1.4 and back. Without a bonus label there is neither swell nor sound.
    FiniteTimeAction* bump = Call::create([bonus] {
        if (bonus == nullptr)
            return;
        ScaleBy* swell = ScaleBy::create(0.2f, 2.0f);
        bonus->runAction(Sequence::create(swell, swell->reverse()));
        PopupFrame::playEffect("cash-register.mp3", 1.1f);
    });
    // The first achievement appears together with the popup and needs no slide; later ones pass
    // the bump to slideContentIn.
    if (first)
        _contentLayout->runAction(bump);
    else
        slideContentIn(bump);
}

void UnlockedAchievementPopupLayer::setLabelsOnScreen(const Achievement& achievement)
{
    setTitleLabel(achievement);
    setDescriptionLabel(achievement);
    setBonusLabel(achievement);
}

void UnlockedAchievementPopupLayer::setTitleLabel(const Achievement& achievement)
{
    if (_title == nullptr)
        return;
    _title->setString("Unlocked Achievement\n" + achievement.Title());
    _title->setPosition(_boardSize.width / 2, _boardSize.height - 20);
}

void UnlockedAchievementPopupLayer::setDescriptionLabel(const Achievement& achievement)
{
    if (_descriptionLabel == nullptr)
        return;
    // The size is measured in the popup message font, not in the label's own bitmap font, and is
    // used for both the box and the position below.
    const Size measured = PopupFrame::measureMessage(achievement.Description(), _boardSize.width - 20);
    _descriptionLabel->setString(achievement.Description());
    // The board font is larger than the measuring one: wrap it within the board as well.
    _descriptionLabel->setMaxLineWidth(_boardSize.width - 20);
    _descriptionLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    _descriptionLabel->setContentSize(measured);
    _descriptionLabel->setAlignment(TextHAlignment::Center);
    // The label's centre is raised above the board's centre by the full measured height, so longer
    // texts sit higher: on a board 300 high, a measured height of 42 gives y = 192.
    _descriptionLabel->setPosition(_boardSize.width / 2, _boardSize.height / 2 + measured.height);
}

void UnlockedAchievementPopupLayer::setBonusLabel(const Achievement& achievement)
{
    if (_bonusLabel == nullptr)
        return;
    // The value of BonusPercentage is shown as an amount of coins, with no percentage conversion.
    _bonusLabel->setString(BonusText(achievement.BonusPercentage()));
    // This is the resting scale that the bump in showNextAchievement starts from and returns to.
    _bonusLabel->setScale(0.7f);
    _bonusLabel->setAlignment(TextHAlignment::Center);
    _bonusLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    _bonusLabel->setPosition(_boardSize.width / 2, 50);
}

std::string UnlockedAchievementPopupLayer::BonusText(double bonus)
{
    return "Bonus: " + FormatNumberWithThousandsSeparators(bonus) + " coins";
}
