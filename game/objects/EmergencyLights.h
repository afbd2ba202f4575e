#pragma once

namespace engine {
class Node;
class Sprite;
} // namespace engine

// The red and blue lights on the roof of an emergency car, flashing in turn every 0.2 s on a
// schedule keyed "lights" of the car.
class EmergencyLights {
public:
    static constexpr float FlashInterval = 0.2f;
    static constexpr const char* ScheduleKey = "lights";

    // Adds both lights to the car and starts the flashing.
    void addTo(engine::Node* car);

    engine::Sprite* red() const { return _redLight; }
    engine::Sprite* blue() const { return _blueLight; }

private:
    void flash();

    engine::Sprite* _redLight = nullptr;  // children of the car
    engine::Sprite* _blueLight = nullptr;
};
