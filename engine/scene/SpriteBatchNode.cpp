/*
 * Builds a node that holds one counted reference to a texture from a successful init until its
 * destruction; the file-name factory only fetches the texture through the cache and passes it to
 * the other one.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileName, int capacity)
{
    return createWithTexture(TextureCache::getInstance()->addImage(fileName), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, int capacity)
{
    return createProtected<SpriteBatchNode>([&](SpriteBatchNode& batch) { return batch.initWithTexture(texture, capacity); });
}

SpriteBatchNode::~SpriteBatchNode()
{
    if (_texture != nullptr)
        _texture->release();
}

bool SpriteBatchNode::initWithTexture(Texture* texture, int capacity)
{
    if (texture == nullptr || !Node::init())
        return false;
    texture->retain();
    _texture = texture;
    // A negative capacity is stored as 0, while 29 stays 29.
    _capacity = capacity > 0 ? capacity : 0;
    return true;
}

} // namespace engine
