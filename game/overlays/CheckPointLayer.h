#pragma once

#include "engine/scene/ColorLayer.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

// A check point, start or finish line drawn on a level: the gate picture stretched by scaleY,
// its caption turned along it, and a sensor box on the gate whose category (also its
// contact-test mask) tells the contact rules which gate the car crossed. Nothing bounces off
// it (collision mask 0). Named by its number in decimal.
class CheckPointLayer : public engine::ColorLayer {
public:
    static CheckPointLayer* create(const std::string& text, int number, int categoryBitmask, float scaleY);

    using engine::ColorLayer::init;
    virtual bool init(const std::string& text, int number, int categoryBitmask, float scaleY);

    int getNumber() const { return _number; }
    int getCategoryBitmask() const { return _categoryBitmask; }
    engine::Sprite* getGate() const { return _gate; }
    engine::Label* getCaption() const { return _caption; }

private:
    void addSensor();

    engine::Sprite* _gate = nullptr;
    engine::Label* _caption = nullptr;
    int _number = 0;
    int _categoryBitmask = 0;
};
