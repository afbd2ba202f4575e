#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>

namespace engine {
class Ref;
} // namespace engine

// What the four pages of the play wizard share: the go-previous callback, the back button's
// press (spring back, a short wait, then back) and the home button, which closes the wizard
// as soon as it is touched.
class WizardPageLayer : public engine::Layer {
public:
    using GoPreviousCallback = std::function<void()>;

    void setGoPreviousScreenCallback(GoPreviousCallback callback) { goPreviousScreenCallback = std::move(callback); }
    // Calls the go-previous callback when one is set.
    void onGoPreviousScreenCallback();

    // The back button of the page frame.
    void onGoPreviousScreenButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The home button: pops the wizard on the first touch event it hears. A touch brings
    // several events (began, moves, ended), and popping on each would pop past the home menu.
    void onGoToMainMenu(engine::Ref* sender, engine::Widget::TouchEventType type);

protected:
    WizardPageLayer() = default;

    // Adds the frame's back and home buttons bound to the handlers above.
    void addBackButton();
    void addHomeButton();

    // Plays "locked.mp3" and runs `afterWait` `wait` seconds later.
    void runLockedSaying(float wait, std::function<void()> afterWait);

    // The same once at a time: nothing while a saying of this page is still playing.
    void playLockedSayingOnce(float wait);

    // Run with the back button's spring-back.
    virtual void onBackButtonSpringingBack() {}
    // Run once the back button has sprung back, just before going back.
    virtual void beforeGoingBack() {}
    // Run at the moment the back button is released, before the spring-back sequence.
    virtual void onBackButtonReleased(engine::Widget* button) { (void)button; }

private:
    GoPreviousCallback goPreviousScreenCallback;
    bool isLeavingForHome = false;
    bool isSayingPlaying = false;
};
