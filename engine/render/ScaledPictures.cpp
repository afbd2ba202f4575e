#include "engine/render/ScaledPictures.h"

#include <SDL.h>

#include <functional>
#include <iterator>

namespace engine {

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

void ScaledPictures::remember(const SDL_Texture* texture, int width, int height, const std::uint32_t* argb)
{
    forget(texture);
    if (width <= 0 || height <= 0 || width > MaxSourceSide || height > MaxSourceSide || argb == nullptr)
        return;
    Picture& source = _sources[texture];
    source.width = width;
    source.height = height;
    source.pixels.assign(argb, argb + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void ScaledPictures::forget(const SDL_Texture* texture)
{
    _sources.erase(texture);
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        const auto next = std::next(entry);
        if (entry->key.texture == texture)
            evict(entry);
        entry = next;
    }
}

const ScaledPictures::Picture* ScaledPictures::scaled(const SDL_Texture* texture, const SDL_Rect& source, int width,
                                                      int height)
{
    if (width <= 0 || height <= 0 || width > MaxDrawnSide || height > MaxDrawnSide)
        return nullptr;
    const auto original = _sources.find(texture);
    if (original == _sources.end())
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
    picture.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    // SDL scales the picture itself, so the texels picked are the ones its copies pick.
    Picture& from = original->second;
    SDL_Surface* in = SDL_CreateRGBSurfaceWithFormatFrom(from.pixels.data(), from.width, from.height, 32,
                                                         from.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), width, height, 32, width * 4,
                                                          SDL_PIXELFORMAT_ARGB8888);
    bool scaledOk = in != nullptr && out != nullptr && SDL_SetSurfaceBlendMode(in, SDL_BLENDMODE_NONE) == 0;
    SDL_Rect part = source;
    scaledOk = scaledOk && SDL_BlitScaled(in, &part, out, nullptr) == 0;
    SDL_FreeSurface(in);
    SDL_FreeSurface(out);
    if (!scaledOk)
        return nullptr;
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

    if (_entries.size() >= MaxEntries)
        evict(std::prev(_entries.end()));
    _entries.push_front(Entry{key, std::move(picture)});
    _index.emplace(key, _entries.begin());
    return &_entries.front().picture;
}

void ScaledPictures::evict(Recency::iterator entry)
{
    _index.erase(entry->key);
    _entries.erase(entry);
}

} // namespace engine
