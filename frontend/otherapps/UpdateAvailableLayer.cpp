/*
 * Shows a hidden "Update Available" button once a store answer proves newer than the running game.
 * init builds the button and sizes the layer to it, but runs only the empty checkGoogleStore, so a
 * caller starts the look-up with checkiTunesStore. The answer arrives in onStoreVersionReturned,
 * which compares versions and either leaves the button hidden or reveals it and starts its pulse.
 */
#include "frontend/otherapps/UpdateAvailableLayer.h"

#include "data/Services/Version.h"
#include "engine/actions/Actions.h"
#include "engine/platform/ApplicationVersion.h"
#include "engine/ui/Button.h"
#include "frontend/start/FrontEndSettings.h"
#include "game/look/VisualizationManager.h"

#include <stdexcept>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Version;
using QuindleStudios::Vellum2d::Client::Services::iTunesAppsResult;
using QuindleStudios::Vellum2d::Client::Services::iTunesQueryService;

UpdateAvailableLayer* UpdateAvailableLayer::create()
{
    // Alpha 0 keeps the layer's own fill invisible, so only the button can be seen.
    return createProtected<UpdateAvailableLayer>(
        [](UpdateAvailableLayer& layer) { return layer.init(Color4B(255, 255, 255, 0)); });
}

UpdateAvailableLayer::~UpdateAvailableLayer() = default;

bool UpdateAvailableLayer::init(const Color4B& color)
{
    if (!ColorLayer::initWithColor(color))
        return false;
    button = VisualizationManager::CreateUpdateAvailableButton("Update Available");
    // The layer takes the button's size, so half of that size is the centre of both. Without a
    // button the layer still initialises, and the later methods check for null.
    if (button != nullptr) {
        setContentSize(button->getContentSize());
        button->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
        button->setTouchEventListener([this](Ref* sender, Widget::TouchEventType type) { onButtonDownloadTouched(sender, type); });
        button->setVisible(false);
        addChild(button);
    }
    checkGoogleStore();
    return true;
}

void UpdateAvailableLayer::checkGoogleStore() {}

void UpdateAvailableLayer::checkiTunesStore()
{
    // A repeated call replaces the service, and the answer still pending on the old one is dropped
    // with it.
    storeService = std::make_unique<iTunesQueryService>(FrontEndSettings::StoreSearchAddress);
    // The service drops its answer once it is destroyed with the layer.
    storeService->GetCurrentAppVersion(FrontEndSettings::OwnStoreId,
                                       [this](const iTunesAppsResult& result) { onStoreVersionReturned(result); });
}

void UpdateAvailableLayer::onStoreVersionReturned(const iTunesAppsResult& result)
{
    // The look-up is for one store id, so anything but exactly one record is ignored; this also
    // guards the front() call below.
    if (result.HasError() || result.Data.size() != 1 || button == nullptr)
        return;
    if (!isStoreVersionNewer(ApplicationVersion::name(), result.Data.front().version))
        return;
    button->setVisible(true);
    runPulseEffectOnButton();
}

bool UpdateAvailableLayer::isStoreVersionNewer(const std::string& runningVersion, const std::string& storeVersion)
{
    try {
        const Version running(runningVersion);
        const Version store(storeVersion);
        return running.Major() < store.Major() || running.Minor() < store.Minor() || running.Build() < store.Build() ||
               running.Revision() < store.Revision();
    } catch (const std::invalid_argument&) {
        // Text that cannot be read as a version counts as not newer, so the notice stays hidden.
        return false;
    }
}

void UpdateAvailableLayer::runPulseEffectOnButton()
{
    if (button == nullptr)
        return;
    // One round dips to 0.9 and back in 0.1 seconds, then rests for 5. The scales are absolute, so
    // rounds do not add up to a drift.
    button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.05f, 0.9f), ScaleTo::create(0.05f, 1.0f), Delay::create(5.0f))));
}

void UpdateAvailableLayer::onButtonDownloadTouched(Ref* sender, Widget::TouchEventType type)
{
    auto* pressed = dynamic_cast<Node*>(sender);
    if (pressed == nullptr)
        return;
    switch (type) {
    case Widget::TouchEventType::Began:
        pressed->runAction(ScaleTo::create(0.1f, pressed->getScale() * 0.98f));
        break;
    // Both endings share a branch, so a button shrunk by Began gets its release animation even
    // when the touch is cancelled.
    case Widget::TouchEventType::Ended:
    case Widget::TouchEventType::Cancelled:
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(pressed, 1.0f);
        break;
    case Widget::TouchEventType::Moved:
        break;
    }
}
