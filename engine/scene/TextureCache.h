#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace engine {

class Image;
class Texture;

// Textures by key: image files under their full path, decoded images under the key they were
// added with (a download's url). The cache holds one reference to each texture.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The cached texture of the file, or a new one decoded from it; null when the file is
    // missing or does not decode. Relative names go through the search paths.
    Texture* addImage(const std::string& fileName);
    // A texture made from the image under the key (an existing texture under that key stays
    // and is returned); null for an empty image. The image gives its pixels up.
    Texture* addImage(Image* image, const std::string& key);

    // By key, or by a file name that resolves to a cached full path; null when absent.
    Texture* getTextureForKey(const std::string& key) const;
    // The key under which the texture is cached, or empty.
    std::string getKeyForTexture(const Texture* texture) const;

    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& key);
    // Drops every texture nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures();

    std::size_t getTextureCount() const { return _textures.size(); }

    // Whether textures to come keep their pixels once put into a renderer
    // (Texture::setKeepPixels), so that a second renderer need not decode their file again;
    // keeping applies to the cached ones too, not keeping leaves them as they are.
    void setKeepPixels(bool keep);

private:
    TextureCache() = default;
    ~TextureCache();

    std::string resolvedKey(const std::string& key) const;

    std::map<std::string, Texture*> _textures; // retained
    bool _keepPixels = false;
};

} // namespace engine
