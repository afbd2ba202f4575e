#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

struct SDL_Rect;
struct SDL_Texture;

namespace engine {

// Small pictures (particles above all) ready at the sizes they are drawn, for the software
// renderer's own tinted copies (TintedCopy): SDL's tinted, blended copy costs several times
// a plain one, scaled or not, so such copies are done by us from pictures scaled once.
//
// The renderer hands over the pixels of every texture up to MaxSourceSide texels a side as
// it uploads them; sizes up to MaxDrawnSide pixels a side are kept, at most MaxEntries of
// them, the least recently used going first.
class ScaledPictures {
public:
    static constexpr int MaxSourceSide = 64;
    static constexpr int MaxDrawnSide = 192;
    static constexpr std::size_t MaxEntries = 256;

    // Pixels in the output's format (32-bit ARGB), rows packed.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
        // Per row, the columns [first, end) outside which every texel is fully see-through.
        std::vector<int> firstShown;
        std::vector<int> endShown;
    };

    ScaledPictures() = default;
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // Keeps a copy of the texture's new picture when it is small enough, and forgets its
    // sizes made from the old one.
    void remember(const SDL_Texture* texture, int width, int height, const std::uint32_t* argb);
    void forget(const SDL_Texture* texture);
    // The texture's source rectangle scaled to width x height the way SDL's copy scales
    // (nearest texel); null when the texture is not kept or the size is out of range.
    const Picture* scaled(const SDL_Texture* texture, const SDL_Rect& source, int width, int height);

private:
    struct Key {
        const SDL_Texture* texture;
        int x, y, sourceWidth, sourceHeight, width, height;
        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        Picture picture;
    };
    using Recency = std::list<Entry>; // most recently used first

    void evict(Recency::iterator entry);

    std::unordered_map<const SDL_Texture*, Picture> _sources;
    Recency _entries;
    std::unordered_map<Key, Recency::iterator, KeyHash> _index;
};

} // namespace engine
