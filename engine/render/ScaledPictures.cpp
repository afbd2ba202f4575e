#include "engine/render/ScaledPictures.h"

#include <SDL.h>

#include <functional>
#include <iterator>

namespace engine {

namespace {

std::size_t bytesOf(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
}

} // namespace

bool ScaledPictures::Key::operator==(const Key& other) const
{
    return texture == other.texture && x == other.x && y == other.y && sourceWidth == other.sourceWidth &&
           sourceHeight == other.sourceHeight && width == other.width && height == other.height;
}

std::size_t ScaledPictures::KeyHash::operator()(const Key& key) const
{
    std::size_t hash = std::hash<const void*>()(key.texture);
    for (int part : {key.x, key.y, key.sourceWidth, key.sourceHeight, key.width, key.height})
        hash = hash * 1000003u ^ std::hash<int>()(part);
    return hash;
}

void ScaledPictures::forget(const SDL_Texture* texture)
{
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        const auto next = std::next(entry);
        if (entry->key.texture == texture)
            evict(entry);
        entry = next;
    }
}

const ScaledPictures::Picture* ScaledPictures::scaled(SDL_Texture* texture, const SDL_Rect& source, int width,
                                                      int height)
{
    int outputWidth = 0;
    int outputHeight = 0;
    if (width <= 0 || height <= 0 || SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight) != 0 ||
        width > outputWidth || height > outputHeight)
        return nullptr;
    const Key key{texture, source.x, source.y, source.w, source.h, width, height};
    const auto found = _index.find(key);
    if (found != _index.end()) {
        _entries.splice(_entries.begin(), _entries, found->second);
        return &found->second->picture;
    }
    Picture picture;
    picture.width = width;
    picture.height = height;
    if (!make(texture, source, picture))
        return nullptr;
    _bytes += bytesOf(width, height);
    while (_bytes > MaxBytes && !_entries.empty())
        evict(std::prev(_entries.end()));
    _entries.push_front(Entry{key, std::move(picture)});
    _index.emplace(key, _entries.begin());
    return &_entries.front().picture;
}

bool ScaledPictures::make(SDL_Texture* texture, const SDL_Rect& source, Picture& picture)
{
    const int width = picture.width, height = picture.height;
    SDL_Texture* canvas = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (canvas == nullptr)
        return false;
    // The picture as it is, without tint or blending: those apply when it is drawn. Switching
    // targets drops the clip, which is put back afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_renderer, &clip);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);

    picture.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    const SDL_Rect whole{0, 0, width, height};
    bool made = SDL_SetRenderTarget(_renderer, canvas) == 0;
    made = made && SDL_RenderCopy(_renderer, texture, &source, &whole) == 0;
    made = made && SDL_RenderReadPixels(_renderer, &whole, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                                        width * 4) == 0;
    SDL_SetRenderTarget(_renderer, previous);
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_DestroyTexture(canvas);
    if (!made)
        return false;

    picture.firstShown.assign(static_cast<std::size_t>(height), 0);
    picture.endShown.assign(static_cast<std::size_t>(height), 0);
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* texels = picture.pixels.data() + static_cast<std::size_t>(row) * width;
        int first = 0, end = width;
        while (first < end && (texels[first] >> 24) == 0)
            ++first;
        while (end > first && (texels[end - 1] >> 24) == 0)
            --end;
        picture.firstShown[static_cast<std::size_t>(row)] = first;
        picture.endShown[static_cast<std::size_t>(row)] = end;
    }
    return true;
}

void ScaledPictures::evict(Recency::iterator entry)
{
    _bytes -= bytesOf(entry->picture.width, entry->picture.height);
    _index.erase(entry->key);
    _entries.erase(entry);
}

} // namespace engine
