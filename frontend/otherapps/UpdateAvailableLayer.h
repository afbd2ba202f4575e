#pragma once

#include "data/Services/iTunesQueryService.h"
#include "engine/base/Color.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Ref;
} // namespace engine

// A small "Update Available" notice that appears, pulsing, when the app store holds a newer
// version of the game than the one running. It starts hidden; the store check shows it.
class UpdateAvailableLayer : public engine::ColorLayer {
public:
    static UpdateAvailableLayer* create();
    using engine::ColorLayer::init;
    virtual bool init(const engine::Color4B& color);
    ~UpdateAvailableLayer() override;

    // Asks the store for the game's current version.
    void checkiTunesStore();
    // The other store has no version look-up: nothing to check.
    void checkGoogleStore();
    void runPulseEffectOnButton();

    // Whether the store's version is newer, number by number (each of the four compared on
    // its own). False when either text is no version.
    static bool isStoreVersionNewer(const std::string& runningVersion, const std::string& storeVersion);
    // What the store's answer does to the notice.
    void onStoreVersionReturned(const QuindleStudios::Vellum2d::Client::Services::iTunesAppsResult& result);

    engine::Button* getButton() const { return button; }

protected:
    UpdateAvailableLayer() = default;

    void onButtonDownloadTouched(engine::Ref* sender, engine::Widget::TouchEventType type);

private:
    std::unique_ptr<QuindleStudios::Vellum2d::Client::Services::iTunesQueryService> storeService;
    engine::Button* button = nullptr; // child
};
