/*
 * Builds the race display once, then changes its texts and pulses its icons as the race reports
 * new numbers. Each update writes its label and passes its own flag to the shared pulse, which
 * skips a node that is still pulsing. The scales at rest are recorded at the end of construction,
 * and the reset relies on them to undo a pulse cut short. The same reset writes the first zeros,
 * so it has to come last in the set-up.
 */
#include "game/overlays/HUDLayer.h"

#include "game/look/LanguageManager.h"
#include "game/look/VisualizationManager.h"

#include "data/Utilities/FormatNumberWithThousandsSeparators.h"
#include "data/Utilities/StringHelper.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

using namespace engine;
using QuindleStudios::Vellum2d::Client::Utilities::FormatNumberWithThousandsSeparators;
using QuindleStudios::Vellum2d::Client::Utilities::StringHelper;

namespace {

const Size BadgeSize(150.0f, 50.0f);

} // namespace

HUDLayer* HUDLayer::create(const GameType& gameType)
{
    return createWith<HUDLayer>([&](HUDLayer& layer) { return layer.init(gameType); });
}

bool HUDLayer::init(const GameType& gameType)
{
    if (!Layer::init())
        return false;
    setContentSize(Size(300.0f, 50.0f));
    _gameType = gameType;

    _lapLabel = Label::createWithBMFont("timer.fnt", "", TextHAlignment::Left, 0.0f, Vec2());
    if (_lapLabel != nullptr) {
        _lapLabel->setScale(0.6f);
        _lapLabel->setVisible(false);
        addChild(_lapLabel, 11);
        if (gameType == GameType::TimeTrial) {
            _lapLabel->setString(LanguageManager::LapOneOf(0, 0));
            // The text is set before the height is read from the label. The position leaves 10
            // units at the top and half the scaled height below them: a height of 40 at scale 0.6
            // gives y = 50 - 10 - 12 = 28.
            _lapLabel->setPosition(
                150.0f, 50.0f - 10.0f - _lapLabel->getContentSize().height / 2.0f * _lapLabel->getScale());
            _lapLabel->setVisible(true);
        }
    }

    // The badges are placed by their centres, 160 apart and 150 wide, which leaves a gap of 10
    // between neighbours.
    _scoreItem = addBadge("icons/coins.png", _scoreLabel, BadgeSize.width - 20.0f, 0.0f);
    _donutsItem = addBadge("icons/donut.png", _donutsLabel, BadgeSize.width / 2.0f + 50.0f, 160.0f);
    _hitsItem = addBadge("icons/hits.png", _hitsLabel, BadgeSize.width / 2.0f + 50.0f, 320.0f);

    if (Sprite* background = Sprite::create("icons/hud.png")) {
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        background->setPosition(_donutsItem->getPosition());
        addChild(background, 9);
    }
    // The scales must be recorded before the reset below, which starts the first pulses; read
    // later, a swollen scale could be taken for the one at rest. Labels and icons that failed to
    // load are left out.
    for (Node* node : {static_cast<Node*>(_lapLabel), iconOf(_scoreItem), iconOf(_donutsItem), iconOf(_hitsItem)})
        if (node != nullptr)
            _emphasisedNodes.emplace_back(node, node->getScale());
    reset();
    return true;
}

Layout* HUDLayer::addBadge(const char* iconFile, Label*& label, float labelX, float badgeX)
{
    Layout* badge = createHUDItem(Sprite::create(iconFile), BadgeSize);
    badge->setPosition(badgeX, 0.0f);
    label = Label::createWithTTF("0", VisualizationManager::DefaultFont, 30.0f);
    if (label != nullptr) {
        // Anchored at its right edge, the number grows to the left as it gains digits.
        label->setAnchorPoint(Vec2(1.0f, 0.5f));
        label->setPosition(labelX, BadgeSize.height / 2.0f - 3.0f);
        badge->addChild(label);
    }
    addChild(badge, 10);
    return badge;
}

Layout* HUDLayer::createHUDItem(Sprite* icon, const Size& size)
{
    Layout* item = Layout::create();
    item->setContentSize(size);
    item->setCascadeOpacityEnabled(true);
    // The frame and icon are placed on the item's left edge, so clipping would cut off what
    // reaches past it.
    item->setClippingEnabled(false);
    item->setBackgroundImageNineSliceEnabled(true);
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    item->setPosition(size.width / 2.0f, size.height / 2.0f);
    const Vec2 leftEdge(0.0f, size.height / 2.0f);
    if (Sprite* frame = Sprite::create("icons/hud-item.png")) {
        frame->setPosition(leftEdge);
        VisualizationManager::SetScaleForNode(frame, Size(50.0f, 50.0f), true);
        item->addChild(frame);
    }
    if (icon != nullptr) {
        VisualizationManager::SetScaleForNode(icon, Size(40.0f, 40.0f), true);
        icon->setPosition(leftEdge);
        // The tag is how the icon is found again for its pulse; without an icon the lookup gives
        // null and the pulse is skipped.
        icon->setTag(IconTag);
        item->addChild(icon);
    }
    return item;
}

Node* HUDLayer::iconOf(Layout* item) { return item != nullptr ? item->getChildByTag(IconTag) : nullptr; }

// Swells the node by the factor and back, each way taking the duration: 0.5 and 1.5 make a pulse
// of one second. The flag is written when the sequence ends, so it must outlive the action; the
// callers here pass members of this layer.
void HUDLayer::runScaleUpAndDownAction(bool& animating, Node* node, float duration, float factor)
{
    if (animating || node == nullptr)
        return;
    // Scaling is relative, so a second pulse started halfway would multiply with the first; the
    // flag keeps them apart.
    animating = true;
    ScaleBy* swell = ScaleBy::create(duration, factor);
    bool* flag = &animating;
    node->runAction(Sequence::create(swell, swell->reverse(), Call::create([flag] { *flag = false; })));
}

void HUDLayer::updateScore(double score)
{
    if (_scoreLabel != nullptr)
        _scoreLabel->setString(FormatNumberWithThousandsSeparators(score));
    runScaleUpAndDownAction(_scoreAnimating, iconOf(_scoreItem), 0.5f, 1.5f);
}

void HUDLayer::updateDonuts(int donuts)
{
    if (_donutsLabel != nullptr)
        _donutsLabel->setString(StringHelper::FormatWith("%d", donuts));
    runScaleUpAndDownAction(_donutsAnimating, iconOf(_donutsItem), 0.5f, 1.5f);
}

void HUDLayer::updateLapInfo(int lap, int laps)
{
    if (_lapLabel != nullptr)
        _lapLabel->setString(LanguageManager::LapOneOf(lap, laps));
    runScaleUpAndDownAction(_lapAnimating, _lapLabel, 2.0f, 2.0f);
}

// The icon pulses in every game type, even where the text is left alone.
void HUDLayer::updateHits(int hits, int total)
{
    if (_hitsLabel != nullptr) {
        if (_gameType == GameType::Demolition)
            _hitsLabel->setString(StringHelper::FormatWith("%d/%d", hits, total));
        else if (_gameType == GameType::Survival)
            _hitsLabel->setString(StringHelper::FormatWith("%d", total));
    }
    runScaleUpAndDownAction(_hitsAnimating, iconOf(_hitsItem), 0.5f, 1.5f);
}

void HUDLayer::restoreEmphasisedNodes()
{
    // A pulse stopped halfway leaves its node enlarged, and the next relative pulse would return
    // to that size, hence the explicit scale.
    for (const auto& [node, scale] : _emphasisedNodes) {
        node->stopAllActions();
        node->setScale(scale);
    }
}

void HUDLayer::reset()
{
    restoreEmphasisedNodes();
    // Stopping the actions also drops the call that clears the flag, so the flags are cleared by
    // hand; one left set would block its pulse for good. The updates that follow start new pulses.
    _scoreAnimating = false;
    _donutsAnimating = false;
    _hitsAnimating = false;
    _lapAnimating = false;
    updateScore(0);
    updateLapInfo(0, 0);
    updateDonuts(0);
    updateHits(0, 0);
}
