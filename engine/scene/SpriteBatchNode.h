#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture;

// A container for sprites of one texture. The renderer already batches consecutive draws of
// one texture, so the children draw themselves; the capacity is only a hint.
class SpriteBatchNode : public Node {
public:
    // Null when the image cannot be loaded.
    static SpriteBatchNode* create(const std::string& fileName, int capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture* texture, int capacity = 29);

    ~SpriteBatchNode() override;
    virtual bool initWithTexture(Texture* texture, int capacity);

    Texture* getTexture() const { return _texture; }
    int getCapacity() const { return _capacity; }

protected:
    SpriteBatchNode() = default;

private:
    Texture* _texture = nullptr; // retained
    int _capacity = 0;
};

} // namespace engine
