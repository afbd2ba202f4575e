#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Pictures ready at the sizes and turns they are drawn (particles, the stretched pieces of
// menu boards, a large picture turned for a while), for the software renderer's own
// see-through copies (TintedCopy): SDL's tinted or scaled, blended copy costs several times a
// plain one, and its turned copy scales and turns the whole picture anew on every call, so
// such copies are done by us from pictures made once.
//
// Each size is made by SDL's own copy into a picture of that size and read back, so it holds
// the texels SDL's copies pick. A turn is made from that size by SDL's own texel walk
// (TurnedPicture); a quarter turn, which SDL makes by another path, by SDL's turned copy of a
// picture whose texels name their own place, which tells the texel SDL picks for every
// pixel. Pictures up to the output's size (twice it, turned) are kept, up to MaxBytes of
// them, the least recently used going first.
class ScaledPictures {
public:
    static constexpr std::size_t MaxBytes = 32u << 20;

    // Pixels in the output's format (32-bit ARGB), rows packed.
    struct Picture {
        int width = 0;
        int height = 0;
        // Where the top-left corner lies from the unturned destination's (turned pictures).
        int x = 0;
        int y = 0;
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
    // The whole texture as it is, up to twice the output's size; null when it cannot be made.
    const Picture* whole(SDL_Texture* texture);
    // The same scaled, then mirrored left to right when `flipX`, and turned `angle` degrees
    // clockwise about its centre, as SDL's turned copy (SDL_RenderCopyEx) places it: covering
    // the pixels that copy covers, those it leaves fully see-through. A picture turning from
    // frame to frame (a car steering) would be made anew on each and drawn once: a turn is
    // kept only once asked for again. Until then null, with `toTurn` set to the picture at
    // its destination's size when that one copy may be turned from it (TurnedPicture).
    const Picture* turned(SDL_Texture* texture, const SDL_Rect& source, int width, int height, double angle,
                          bool flipX, const Picture** toTurn);
    std::size_t bytes() const { return _bytes; }

private:
    struct Key {
        const SDL_Texture* texture;
        int x, y, sourceWidth, sourceHeight, width, height;
        double angle;
        bool flipX;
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

    // The cached picture under `key`, made by `make` on first use.
    template <class Make>
    const Picture* find(const Key& key, Make make);
    // The texture's source rectangle at width x height, up to `largest` times the output's size.
    const Picture* scaledUpTo(SDL_Texture* texture, const SDL_Rect& source, int width, int height, int largest);
    bool make(SDL_Texture* texture, const SDL_Rect& source, Picture& picture);
    bool makeTurned(SDL_Texture* texture, const SDL_Rect& source, const Key& key, Picture& picture);
    // SDL's copy of `source` into `destination` on a see-through canvas of the given size,
    // without tint, blended or as it is, read back; false when it could not be made.
    bool copyOntoCanvas(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& destination,
                        bool blended, double angle, bool flipX, int canvasWidth, int canvasHeight, std::vector<std::uint32_t>& pixels);
    static void noteShownColumns(Picture& picture);
    void evict(Recency::iterator entry);

    SDL_Renderer* _renderer;
    Recency _entries;
    std::unordered_map<Key, Recency::iterator, KeyHash> _index;
    // Turns drawn by SDL once, to be made should they come again.
    static constexpr std::size_t MaxTurnsSeen = 512;
    std::unordered_set<Key, KeyHash> _turnsSeen;
    std::size_t _bytes = 0;
};

} // namespace engine
