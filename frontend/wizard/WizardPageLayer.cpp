/*
 * Gives the wizard's pages their shared navigation and the locked saying. A press animates the
 * back button down; its release starts a sequence that springs the button back, waits and then
 * calls the go-previous callback, with virtual hooks that let a page act at each stage. The home
 * button pops the scene through a one-way flag, while the saying uses a flag that a timed action
 * clears again.
 */
#include "frontend/wizard/WizardPageLayer.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "frontend/widgets/MenuFrame.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"

using namespace engine;

namespace {
constexpr float BackButtonWait = 0.2f;
}

void WizardPageLayer::onGoPreviousScreenCallback()
{
    if (goPreviousScreenCallback)
        goPreviousScreenCallback();
}

void WizardPageLayer::addBackButton()
{
    MenuFrame::addBackButton(
        this, [this](Widget* sender, Widget::TouchEventType type) { onGoPreviousScreenButtonTouched(sender, type); });
}

void WizardPageLayer::addHomeButton()
{
    MenuFrame::addHomeButton(this, [this](Widget* sender, Widget::TouchEventType type) { onGoToMainMenu(sender, type); });
}

void WizardPageLayer::onGoPreviousScreenButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    auto* button = dynamic_cast<Widget*>(sender);
    if (button == nullptr)
        return;
    switch (type) {
    case Widget::TouchEventType::Began:
        VisualizationManager::RunButtonPressedDownAnimation(button);
        break;
    case Widget::TouchEventType::Moved:
        break;
    case Widget::TouchEventType::Ended:
        // This hook runs at once, inside the touch event, while the steps below run as actions on
        // this page.
        onBackButtonReleased(button);
        runAction(Sequence::create(
            Call::create([this, button] {
                VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(button, MenuFrame::BackButtonScale);
                onBackButtonSpringingBack();
            }),
            Delay::create(BackButtonWait), Call::create([this] {
                beforeGoingBack();
                onGoPreviousScreenCallback();
            })));
        break;
    case Widget::TouchEventType::Cancelled:
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(button, MenuFrame::BackButtonScale);
        break;
    }
}

void WizardPageLayer::onGoToMainMenu(Ref*, Widget::TouchEventType)
{
    if (isLeavingForHome)
        return;
    // Nothing here lowers the flag again, so one page object pops at most one scene.
    isLeavingForHome = true;
    Director::getInstance()->popScene();
}

void WizardPageLayer::runLockedSaying(float wait, std::function<void()> afterWait)
{
    runAction(Sequence::create(Call::create([] { SoundManager::PlayEffect("locked.mp3"); }), Delay::create(wait),
                               Call::create(std::move(afterWait))));
}

void WizardPageLayer::playLockedSayingOnce(float wait)
{
    if (isSayingPlaying)
        return;
    // The flag rises before the sequence starts and falls in its last step, so calls within `wait`
    // seconds are dropped rather than queued.
    isSayingPlaying = true;
    runLockedSaying(wait, [this] { isSayingPlaying = false; });
}
