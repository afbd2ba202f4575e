#pragma once

#include "data/Model/CarInfo.h"
#include "data/Repository/ClientCarRepository.h"
#include "frontend/widgets/PagedGrid.h"
#include "frontend/wizard/WizardPageLayer.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class EventListener;
class Layout;
class Node;
class Scene;
class Widget;
} // namespace engine

class SceneTitleLayer;

// Page 1 of the play wizard: every car, two to a page, with its name, picture, lock and
// ratings. An open car is reported; a locked one opens the coin store's locked-item popup
// with a saying. The cards are reloaded when cars were unlocked elsewhere ("unlocked_cars").
class ChooseCarScene : public WizardPageLayer {
public:
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;
    using Callback = std::function<void(const CarInfo&)>;

    static constexpr int CarsPerPage = 2;
    static constexpr float LockedSayingWait = 2.5f;

    static ChooseCarScene* create();
    static engine::Scene* createScene();
    ~ChooseCarScene() override;
    bool init() override;
    void onEnter() override;

    void setCallback(Callback callback) { this->callback = std::move(callback); }

    bool loadCars();
    void createCars();
    void refreshCars();

    void showPagingButtons(int pages, int page) { grid.showPagingButtons(pages, page); }
    void showNextButton(bool visible) { grid.showNextButton(visible); }
    void showBackButton(bool visible) { grid.showBackButton(visible); }

    engine::Widget* createTitlePanel(float width, const std::string& text);
    engine::Layout* createCarPanel(float width, const std::string& image, bool unlocked);
    engine::Layout* createCarStatisticsPanel(const std::string& text, float width, float rating);
    void playYouHaveGotToUnlockItSaying();

    void onButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);

    const std::vector<CarInfo>& getCars() const { return cars; }
    const PagedGrid& getGrid() const { return grid; }
    bool isBusyChoosing() const { return isBusy; }
    bool needsRefreshing() const { return needsRefresh; }
    // The locked-item popup shown last (null until one was shown).
    engine::Node* getItemLockedPopup() const { return itemLockedPopup; }

protected:
    ChooseCarScene() = default;
    void beforeGoingBack() override { isBusy = false; }

private:
    void chooseCar(const std::string& code);
    void showItemLockedPopup(const CarInfo& car);
    void onItemLockedPopupClosed(bool refresh);

    std::vector<CarInfo> cars;
    PagedGrid grid;
    SceneTitleLayer* sceneTitle = nullptr; // child
    Callback callback;
    QuindleStudios::Vellum2d::Client::Repository::ClientCarRepository carRepository;
    bool isBusy = false;
    engine::EventListener* unlockedCarsListener = nullptr; // retained by the event dispatcher
    bool needsRefresh = false;
    engine::Node* itemLockedPopup = nullptr; // child while shown
};
