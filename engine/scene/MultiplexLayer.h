#pragma once

#include "engine/scene/Layer.h"

#include <cstddef>
#include <vector>

namespace engine {

// Shows one of several layers at a time. Switching takes the current layer out of the scene
// graph without clean-up (its onExit runs; its actions, schedules and listeners wait) and puts
// the chosen one in (its onEnter runs). The first layer is shown from the start.
class MultiplexLayer : public Layer {
public:
    MultiplexLayer() = default;
    static MultiplexLayer* create(const std::vector<Layer*>& layers);
    bool initWithLayers(const std::vector<Layer*>& layers);

    ~MultiplexLayer() override;

    // Null layers are ignored.
    void addLayer(Layer* layer);
    // An index out of range does nothing.
    void switchTo(std::size_t index);
    // Switches and lets the previous layer go for good (clean-up and release).
    void switchToAndReleaseMe(std::size_t index);

    std::size_t getEnabledLayerIndex() const { return _enabledIndex; }
    Layer* getLayer(std::size_t index) const { return index < _layers.size() ? _layers[index] : nullptr; }
    std::size_t getLayerCount() const { return _layers.size(); }

protected:

    std::vector<Layer*> _layers; // retained
    std::size_t _enabledIndex = 0;
};

} // namespace engine
