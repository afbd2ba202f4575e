/*
 * Keeps textures by key so that later requests for the same file or image share one texture. Both
 * addImage overloads look the key up before building anything, and store a new texture without a
 * further retain, so the map owns the reference it was created with. The remove methods take the
 * entry out of the map and then release that reference. Callers get plain pointers and must retain
 * a texture to keep it past its removal.
 */
#include "engine/scene/TextureCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Image.h"
#include "engine/scene/Texture.h"

#include <new>
#include <vector>

namespace engine {

TextureCache* TextureCache::getInstance()
{
    static TextureCache* instance = new TextureCache(); // lives for the run
    return instance;
}

TextureCache::~TextureCache()
{
    removeAllTextures();
}

// The key as given is tried first, so a url is found without a path search, then the full path it
// resolves to. An empty result means that nothing was found.
std::string TextureCache::resolvedKey(const std::string& key) const
{
    if (_textures.count(key) != 0)
        return key;
    const std::string full = FileUtils::getInstance()->fullPathFor(key);
    return _textures.count(full) != 0 ? full : std::string();
}

Texture* TextureCache::addImage(const std::string& fileName)
{
    if (fileName.empty())
        return nullptr;
    const std::string full = FileUtils::getInstance()->fullPathFor(fileName);
    // The full path is the key, so different names that resolve to the same path share a texture.
    const auto found = _textures.find(full);
    if (found != _textures.end())
        return found->second;

    Image image;
    if (!image.initWithImageFile(full))
        return nullptr;
    auto* texture = new (std::nothrow) Texture();
    if (texture == nullptr || !texture->initWithImage(&image)) {
        // Deleted directly because the texture has not been handed out yet; delete accepts null.
        delete texture;
        return nullptr;
    }
    if (_keepPixels)
        texture->setKeepPixels(true);
    _textures[full] = texture;
    return texture;
}

Texture* TextureCache::addImage(Image* image, const std::string& key)
{
    if (image == nullptr)
        return nullptr;
    // When the key is taken, the image is not touched and keeps its pixels.
    const auto found = _textures.find(key);
    if (found != _textures.end())
        return found->second;
    auto* texture = new (std::nothrow) Texture();
    if (texture == nullptr || !texture->initWithImage(image)) {
        delete texture;
        return nullptr;
    }
    if (_keepPixels)
        texture->setKeepPixels(true);
    _textures[key] = texture;
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& key) const
{
    const std::string resolved = resolvedKey(key);
    if (resolved.empty())
        return nullptr;
    return _textures.at(resolved);
}

std::string TextureCache::getKeyForTexture(const Texture* texture) const
{
    for (const auto& entry : _textures) {
        if (entry.second == texture)
            return entry.first;
    }
    return std::string();
}

void TextureCache::removeTexture(Texture* texture)
{
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            Texture* removed = it->second;
            // The entry goes before the release, so the map holds no pointer to a destroyed
            // texture. The iterator is invalid from here on, hence the return.
            _textures.erase(it);
            removed->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    const std::string resolved = resolvedKey(key);
    if (resolved.empty())
        return;
    Texture* removed = _textures[resolved];
    _textures.erase(resolved);
    removed->release();
}

void TextureCache::setKeepPixels(bool keep)
{
    _keepPixels = keep;
    if (!keep)
        return;
    // Pixels already let go are not decoded here; they stay once something asks for them again.
    for (auto& entry : _textures)
        entry.second->setKeepPixels(true);
}

void TextureCache::removeUnusedTextures()
{
    std::vector<Texture*> unused;
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the cache's own reference.
        if (it->second->getReferenceCount() == 1) {
            unused.push_back(it->second);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    for (Texture* texture : unused)
        texture->release();
}

void TextureCache::removeAllTextures()
{
    std::map<std::string, Texture*> all;
    // The cache is already empty when the first texture is released.
    all.swap(_textures);
    for (auto& entry : all)
        entry.second->release();
}

} // namespace engine
