#pragma once

#include "data/Services/iTunesAppInfo.h"
#include "data/Services/iTunesQueryService.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client {
class InternetConnectionManager;
}
namespace engine {
class Button;
class Label;
class Ref;
class Scene;
} // namespace engine

class SceneTitleLayer;

// "Other Apps": a board with a button to the maker's page at the social network, a smiling
// character and a back button to the home menu. It can also list the maker's other apps from
// the app store (icon, name, description, "Download"), though nothing starts that fetch.
class OtherAppsScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static OtherAppsScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    ~OtherAppsScene() override;

    // Asks the store for the maker's apps; the answer builds the list.
    void loadOtherAppsFromStore();
    void oniTunesRecordsReturned(const QuindleStudios::Vellum2d::Client::Services::iTunesAppsResult& result);

    // Whether a store link is one the game hands to the browser (web pages and the store app).
    static bool isOpenableLink(const std::string& link);

    engine::Button* getBackButton() const { return backButton; }
    engine::Label* getLoadingLabel() const { return loadingLabel; }
    engine::Layer* getListLayer() const { return listLayer; }
    const std::vector<QuindleStudios::Vellum2d::Client::Services::iTunesAppInfo>& getApps() const { return apps; }

protected:
    OtherAppsScene() = default;

    void displayGooglePlayInformation();
    void onHomeButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onVisitFaceBookPage(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onSelectedItemEvent(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onSelectedItemEventScrollView(engine::Ref* sender, engine::ScrollView::EventType type);

private:
    engine::Widget* createAppItem(const QuindleStudios::Vellum2d::Client::Services::iTunesAppInfo& app, float width);
    engine::Widget* createSocialPageItem(float width);
    void addLeaningCharacter();

    engine::Button* backButton = nullptr; // children
    engine::Layer* listLayer = nullptr;
    SceneTitleLayer* sceneTitle = nullptr;
    std::unique_ptr<QuindleStudios::Vellum2d::Client::Services::iTunesQueryService> storeService;
    engine::Label* loadingLabel = nullptr; // child
    std::vector<QuindleStudios::Vellum2d::Client::Services::iTunesAppInfo> apps;
    std::unique_ptr<QuindleStudios::Vellum2d::Client::InternetConnectionManager> connection;
};
