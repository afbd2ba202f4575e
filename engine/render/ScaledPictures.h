#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Pictures ready at the sizes they are drawn (particles, the stretched pieces of menu
// boards), for the software renderer's own see-through copies (TintedCopy): SDL's tinted or
// scaled, blended copy costs several times a plain one, so such copies are done by us from
// pictures scaled once.
//
// Each size is made by SDL's own copy into a picture of that size and read back, so it holds
// the texels SDL's copies pick. Sizes up to the output's are kept, up to MaxBytes of them,
// the least recently used going first.
class ScaledPictures {
public:
    static constexpr std::size_t MaxBytes = 32u << 20;

    // Pixels in the output's format (32-bit ARGB), rows packed.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
        // Per row, the columns [first, end) outside which every texel is fully see-through.
        std::vector<int> firstShown;
        std::vector<int> endShown;
    };

    explicit ScaledPictures(SDL_Renderer* renderer) : _renderer(renderer) {}
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // Forgets every size of the texture (its picture changed or it is going).
    void forget(const SDL_Texture* texture);
    // The texture's source rectangle at width x height, made on first use; null when it
    // cannot be made or is larger than the output. The texture must not be a render target,
    // whose pictures change without a word.
    const Picture* scaled(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    std::size_t bytes() const { return _bytes; }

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

    bool make(SDL_Texture* texture, const SDL_Rect& source, Picture& picture);
    void evict(Recency::iterator entry);

    SDL_Renderer* _renderer;
    Recency _entries;
    std::unordered_map<Key, Recency::iterator, KeyHash> _index;
    std::size_t _bytes = 0;
};

} // namespace engine
