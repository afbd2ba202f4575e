/*
 * Keeps a retained list of layers and makes one of them a child at a time. Because the list has
 * its own reference, a layer taken out of the tree stays alive and can be shown again, until
 * switchToAndReleaseMe() or the destructor gives that reference up.
 */
#include "engine/scene/MultiplexLayer.h"

namespace engine {

MultiplexLayer* MultiplexLayer::create(const std::vector<Layer*>& layers)
{
    auto* multiplex = new (std::nothrow) MultiplexLayer();
    if (multiplex != nullptr && multiplex->initWithLayers(layers)) {
        multiplex->autorelease();
        return multiplex;
    }
    delete multiplex;
    return nullptr;
}

bool MultiplexLayer::initWithLayers(const std::vector<Layer*>& layers)
{
    if (!Layer::init()) {
        return false;
    }
    for (Layer* layer : layers) {
        addLayer(layer);
    }
    _enabledIndex = 0;
    if (!_layers.empty()) {
        addChild(_layers[0]);
    }
    return true;
}

MultiplexLayer::~MultiplexLayer()
{
    for (Layer* layer : _layers) {
        if (layer != nullptr) {
            layer->release();
        }
    }
}

void MultiplexLayer::addLayer(Layer* layer)
{
    if (layer == nullptr) {
        return;
    }
    layer->retain();
    _layers.push_back(layer);
}

void MultiplexLayer::switchTo(std::size_t index)
{
    if (index >= _layers.size() || _layers[index] == nullptr) {
        return;
    }
    if (_enabledIndex < _layers.size() && _layers[_enabledIndex] != nullptr) {
        removeChild(_layers[_enabledIndex], false);
    }
    _enabledIndex = index;
    if (_layers[index]->getParent() == nullptr) {
        addChild(_layers[index]);
    }
}

void MultiplexLayer::switchToAndReleaseMe(std::size_t index)
{
    // The current index must not reach the code below, which would release the very layer it is
    // about to show.
    if (index >= _layers.size() || _layers[index] == nullptr || index == _enabledIndex) {
        switchTo(index);
        return;
    }
    Layer* previous = _enabledIndex < _layers.size() ? _layers[_enabledIndex] : nullptr;
    if (previous != nullptr) {
        removeChild(previous, true);
        // The slot is emptied rather than erased, so the other layers keep their indices;
        // switchTo() and the destructor skip such null slots.
        _layers[_enabledIndex] = nullptr;
        previous->release();
    }
    _enabledIndex = index;
    addChild(_layers[index]);
}

} // namespace engine
