/*
 * Supplies the car-specific half of the popup: the queue, and the overrides through which the base
 * class asks whether a car is left, drops the one shown and presents the next. All of them work on
 * the same end of the vector, so the end must be changed in all or in none.
 */
#pragma once

#include "data/Model/CarInfo.h"
#include "game/popups/UnlockedItemsPopupLayer.h"

#include <vector>

namespace engine {
class Sprite;
} // namespace engine

// Announces the cars the new achievements gave, one at a time with its picture in a frame.
class UnlockedCarPopupLayer : public UnlockedItemsPopupLayer {
public:
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;

    static UnlockedCarPopupLayer* create(const engine::Size& boardSize, const std::vector<CarInfo>& cars,
                                         const engine::Color4B& background, ClosedCallback callback);
    using engine::ColorLayer::init;
    virtual bool init(const engine::Size& boardSize, const std::vector<CarInfo>& cars,
                      const engine::Color4B& background, ClosedCallback callback);

    void showNextUnlockedCar(bool first);
    void setLabelsOnScreen(const CarInfo& car);

    const std::vector<CarInfo>& getQueue() const { return _queue; }
    engine::Sprite* getCarPicture() const { return _carPicture; }

    void onUnlockedCarPopupLayerClosedCallback() { onClosed(); }

protected:
    UnlockedCarPopupLayer() = default;

    bool hasItems() const override { return !_queue.empty(); }
    // Popping an empty vector is undefined behaviour, so hasItems has to be asked first, as
    // onButtonOkTouched does.
    void dropShownItem() override { _queue.pop_back(); }
    void showNext(bool first) override { showNextUnlockedCar(first); }

    void setTitleLabel(const CarInfo& car);
    void setImage(const CarInfo& car);

private:
    engine::Sprite* _carPicture = nullptr; // child of the content layout
    // The car on screen stays at the back until "Ok" drops it.
    std::vector<CarInfo> _queue;
};
