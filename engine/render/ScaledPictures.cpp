/*
 * Makes CPU-side copies of texture pieces at the sizes and turns they are drawn at, and keeps them
 * within a byte budget. A request builds a Key and goes through find(), which either moves the
 * kept entry to the front of the recency list or runs a maker and stores its result. The makers
 * draw with SDL onto a temporary target texture and read it back, borrowing the renderer's state
 * meanwhile. _entries, _index and _bytes describe the same pictures and must change together. A
 * returned pointer leads into a list entry and holds until that entry is evicted, which a later
 * request or forget() may do.
 */
#include "engine/render/ScaledPictures.h"

#include "engine/render/TurnedPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace engine {

namespace {

// Four bytes per ARGB texel: 960 x 640 counts as 2,457,600 bytes. The sides are widened before
// multiplying, so the product is not computed in int.
std::size_t bytesOf(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
}

// A texel's place in a picture to be turned, told by its colour: 11 bits a side, and a mark.
constexpr int PlaceBits = 11;
// 2047: one 11-bit field, holding the coordinates 0 to 2047.
constexpr std::uint32_t PlaceMask = (1u << PlaceBits) - 1u;
// Bit 22, just above the two coordinate fields. Without it the texel at (0, 0) would carry the
// same colour bits as an untouched canvas pixel.
constexpr std::uint32_t PlaceMark = 1u << (2 * PlaceBits);

} // namespace

// Angles are compared exactly, so two turns a fraction of a degree apart are two pictures. The
// texture counts by its address alone, which is why forget() has to run before a texture is
// destroyed: a later texture may get the same address and would match the old keys.
bool ScaledPictures::Key::operator==(const Key& other) const
{
    return texture == other.texture && x == other.x && y == other.y && sourceWidth == other.sourceWidth &&
           sourceHeight == other.sourceHeight && width == other.width && height == other.height &&
           angle == other.angle && flipX == other.flipX;
}

std::size_t ScaledPictures::KeyHash::operator()(const Key& key) const
{
    std::size_t hash = std::hash<const void*>()(key.texture);
    // Multiplying between the parts makes their order count, so that 10 x 20 and 20 x 10 do not
    // simply hash alike.
    for (int part : {key.x, key.y, key.sourceWidth, key.sourceHeight, key.width, key.height})
        hash = hash * 1000003u ^ std::hash<int>()(part);
    return (hash * 1000003u ^ std::hash<double>()(key.angle)) * 31u + (key.flipX ? 1u : 0u);
}

void ScaledPictures::forget(const SDL_Texture* texture)
{
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        // Taken before evict(), which erases the node and invalidates its iterator.
        const auto next = std::next(entry);
        if (entry->key.texture == texture)
            evict(entry);
        entry = next;
    }
    // The turns noted but not made go too, or a new texture at the same address would have its
    // first turn taken for a repeated one.
    for (auto seen = _turnsSeen.begin(); seen != _turnsSeen.end();)
        seen = seen->texture == texture ? _turnsSeen.erase(seen) : std::next(seen);
}

template <class Make>
const ScaledPictures::Picture* ScaledPictures::find(const Key& key, Make make)
{
    const auto found = _index.find(key);
    if (found != _index.end()) {
        // Splicing moves the list node without copying it, so the iterators in _index and the
        // pictures already handed out stay valid.
        _entries.splice(_entries.begin(), _entries, found->second);
        return &found->second->picture;
    }
    Picture picture;
    // Runs before anything is counted or stored: a failure leaves no entry, and the next request
    // tries again. The maker may itself call find() for another key, as turned() does for the
    // upright picture.
    if (!make(picture))
        return nullptr;
    // The new picture is counted before it is in the list, so the loop cannot evict it. Thirteen
    // pictures of 960 x 640 take 31,948,800 bytes and fit into the 33,554,432; a fourteenth pushes
    // the oldest out. One larger than the whole budget empties the cache and is still kept.
    _bytes += bytesOf(picture.width, picture.height);
    while (_bytes > MaxBytes && !_entries.empty())
        evict(std::prev(_entries.end()));
    _entries.push_front(Entry{key, std::move(picture)});
    // The index stores the list position, so the entry has to be in the list first.
    _index.emplace(key, _entries.begin());
    return &_entries.front().picture;
}

const ScaledPictures::Picture* ScaledPictures::scaled(SDL_Texture* texture, const SDL_Rect& source, int width,
                                                      int height)
{
    return scaledUpTo(texture, source, width, height, 1);
}

const ScaledPictures::Picture* ScaledPictures::whole(SDL_Texture* texture)
{
    int width = 0;
    int height = 0;
    // Asking for the texture's own size makes the copy one to one, texel for pixel.
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0)
        return nullptr;
    return scaledUpTo(texture, SDL_Rect{0, 0, width, height}, width, height, 2);
}

const ScaledPictures::Picture* ScaledPictures::scaledUpTo(SDL_Texture* texture, const SDL_Rect& source, int width,
                                                          int height, int largest)
{
    int outputWidth = 0;
    int outputHeight = 0;
    // With an output of 960 x 640 and `largest` 2, a picture of 1920 x 1280 is still made and one
    // 1921 wide is refused.
    if (width <= 0 || height <= 0 || SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight) != 0 ||
        width > largest * outputWidth || height > largest * outputHeight)
        return nullptr;
    // Angle 0 and no flip mark an upright picture, so scaled(), whole() and the upright step of
    // turned() share one entry when source and size agree.
    const Key key{texture, source.x, source.y, source.w, source.h, width, height, 0.0, false};
    return find(key, [&](Picture& picture) {
        picture.width = width;
        picture.height = height;
        return make(texture, source, picture);
    });
}

// Three outcomes: a kept picture; null with `toTurn` set, for the caller to turn while drawing; or
// null with `toTurn` null, which leaves the copy to SDL.
const ScaledPictures::Picture* ScaledPictures::turned(SDL_Texture* texture, const SDL_Rect& source, int width,
                                                      int height, double angle, bool flipX, const Picture** toTurn)
{
    // 2048, the longest side whose coordinates fit into 11 bits.
    constexpr int LargestSide = 1 << PlaceBits;
    *toTurn = nullptr;
    int outputWidth = 0;
    int outputHeight = 0;
    if (width <= 0 || height <= 0 || source.w <= 0 || source.h <= 0 ||
        SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight) != 0 || width > 2 * outputWidth ||
        height > 2 * outputHeight)
        return nullptr;
    const Key key{texture, source.x, source.y, source.w, source.h, width, height, angle, flipX};
    // The index is asked first, so a turn already kept is not noted again. A turn stays noted
    // after its picture is evicted and is then remade on the next request without waiting for a
    // second one.
    const bool firstSeen = _index.count(key) == 0 && _turnsSeen.insert(key).second;
    // Past 512 turns the notes start afresh. The current key has to stay in, or its next request
    // would count as the first again.
    if (firstSeen && _turnsSeen.size() > MaxTurnsSeen)
        _turnsSeen = {key};
    if (TurnedPicture::follows(angle)) {
        if (firstSeen) {
            *toTurn = scaledUpTo(texture, source, width, height, 2);
            return nullptr;
        }
        // The upright picture comes from this same cache and is used at once: storing the turned
        // one afterwards may evict it.
        return find(key, [&](Picture& picture) {
            const Picture* upright = scaledUpTo(texture, source, width, height, 2);
            if (upright != nullptr)
                picture = TurnedPicture(*upright, angle, flipX).picture();
            return upright != nullptr;
        });
    }
    // Quarter turns SDL makes by another path, learnt from SDL itself.
    if (firstSeen || source.w > LargestSide || source.h > LargestSide)
        return nullptr;
    return find(key, [&](Picture& picture) { return makeTurned(texture, source, key, picture); });
}

// `pixels` ends up as canvasWidth x canvasHeight packed ARGB values. Once the canvas exists, the
// target, clip, draw colour and the texture's modes are put back whether or not the copy worked,
// because this runs in the middle of a batch that depends on them.
bool ScaledPictures::copyOntoCanvas(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& destination,
                                    bool blended, double angle, bool flipX, int canvasWidth, int canvasHeight,
                                    std::vector<std::uint32_t>& pixels)
{
    SDL_Texture* canvas =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, canvasWidth, canvasHeight);
    if (canvas == nullptr)
        return false;
    // The picture as it is, without tint: that and blending apply when it is drawn. Switching
    // targets drops the clip, which is put back afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_renderer, &clip);
    // These starting values are what gets put back should SDL fail to report the current ones.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    Uint8 drawR = 0, drawG = 0, drawB = 0, drawA = 0;
    SDL_GetRenderDrawColor(_renderer, &drawR, &drawG, &drawB, &drawA);
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    // Unblended, the texels land with their own alpha instead of being mixed with the canvas.
    SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);

    pixels.assign(static_cast<std::size_t>(canvasWidth) * static_cast<std::size_t>(canvasHeight), 0u);
    const SDL_Rect whole{0, 0, canvasWidth, canvasHeight};
    // Each step runs only if those before it worked, while the restoring below is outside the
    // chain.
    bool made = SDL_SetRenderTarget(_renderer, canvas) == 0;
    // Clearing to transparent makes every pixel the copy does not cover read back as zero alpha.
    made = made && SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0) == 0 && SDL_RenderClear(_renderer) == 0;
    if (angle == 0.0 && !flipX)
        made = made && SDL_RenderCopy(_renderer, texture, source, &destination) == 0;
    else
        made = made && SDL_RenderCopyEx(_renderer, texture, source, &destination, angle, nullptr,
                                        flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) == 0;
    // Reads from the current target, so it has to come before the switch back.
    made = made && SDL_RenderReadPixels(_renderer, &whole, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                        canvasWidth * 4) == 0;
    SDL_SetRenderTarget(_renderer, previous);
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(_renderer, drawR, drawG, drawB, drawA);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_DestroyTexture(canvas);
    return made;
}

// Scaling happens inside SDL's copy: the source rectangle is stretched over a canvas of exactly
// the picture's size.
bool ScaledPictures::make(SDL_Texture* texture, const SDL_Rect& source, Picture& picture)
{
    const SDL_Rect whole{0, 0, picture.width, picture.height};
    if (!copyOntoCanvas(texture, &source, whole, false, 0.0, false, picture.width, picture.height, picture.pixels))
        return false;
    noteShownColumns(picture);
    return true;
}

bool ScaledPictures::makeTurned(SDL_Texture* texture, const SDL_Rect& source, const Key& key, Picture& picture)
{
    std::vector<std::uint32_t> texels;
    const SDL_Rect unscaled{0, 0, source.w, source.h};
    if (!copyOntoCanvas(texture, &source, unscaled, false, 0.0, false, source.w, source.h, texels))
        return false;

    // Every texel opaque, its colour its place and a mark: turned by SDL onto a see-through
    // canvas, each pixel it covers names the texel it took (however SDL keeps the canvas's
    // alpha), blended over nothing as it is.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(texture, &mode) != 0 || mode != SDL_ScaleModeNearest)
        return false; // a smoothed turn mixes texels
    // The texel at x 5, y 3 becomes 3 << 11 | 5 = 0x1805, and 0xFF401805 with the mark and full
    // alpha. The low 11 bits give back 5, the next 11 give 3.
    std::vector<std::uint32_t> places(texels.size());
    for (int y = 0; y < source.h; ++y)
        for (int x = 0; x < source.w; ++x)
            places[static_cast<std::size_t>(y) * source.w + x] =
                0xFF000000u | PlaceMark | static_cast<std::uint32_t>(y) << PlaceBits | static_cast<std::uint32_t>(x);
    SDL_Texture* named =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, source.w, source.h);
    if (named == nullptr)
        return false;
    // Filtering would average neighbouring names into coordinates that belong to neither.
    SDL_SetTextureScaleMode(named, SDL_ScaleModeNearest);
    // The canvas holds the turned rectangle with room to spare; the destination sits in its
    // middle on whole pixels, where SDL turns it as anywhere else.
    const double radians = key.angle * M_PI / 180.0;
    // The upright box around the turned rectangle: 40 x 20 turned by 90 degrees needs about 20 x
    // 40. The 8 pixels added to each side leave about 4 around it.
    const double turnedWidth = std::fabs(key.width * std::cos(radians)) + std::fabs(key.height * std::sin(radians));
    const double turnedHeight = std::fabs(key.width * std::sin(radians)) + std::fabs(key.height * std::cos(radians));
    const int canvasWidth = static_cast<int>(std::ceil(turnedWidth)) + 8;
    const int canvasHeight = static_cast<int>(std::ceil(turnedHeight)) + 8;
    // The corner may be negative, as the unturned rectangle can be wider than the canvas: width 40
    // on a canvas 28 wide starts at -6. What has to fit is the turned one.
    const SDL_Rect destination{(canvasWidth - key.width) / 2, (canvasHeight - key.height) / 2, key.width, key.height};
    std::vector<std::uint32_t> covered;
    const bool made = SDL_UpdateTexture(named, nullptr, places.data(), source.w * 4) == 0 &&
                      copyOntoCanvas(named, nullptr, destination, true, key.angle, key.flipX,
                                     canvasWidth, canvasHeight, covered);
    SDL_DestroyTexture(named);
    if (!made)
        return false;
    auto isCovered = [](std::uint32_t pixel) { return (pixel & PlaceMark) != 0; };

    // right and bottom are exclusive. If nothing is covered, left keeps canvasWidth and right
    // keeps 0, which the test after the loop rejects.
    int left = canvasWidth, top = canvasHeight, right = 0, bottom = 0;
    for (int y = 0; y < canvasHeight; ++y)
        for (int x = 0; x < canvasWidth; ++x)
            if (isCovered(covered[static_cast<std::size_t>(y) * canvasWidth + x])) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    if (left >= right || left == 0 || top == 0 || right == canvasWidth || bottom == canvasHeight)
        return false; // nothing covered, or the canvas too small to hold it all
    picture.width = right - left;
    picture.height = bottom - top;
    // In the example of 40 x 20 turned onto a canvas of 28 x 48, the destination starts at (-6,
    // 14) and the covered part at (4, 4), giving an offset of (10, -10): narrower and taller about
    // the same centre.
    picture.x = left - destination.x;
    picture.y = top - destination.y;
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height), 0u);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::uint32_t place = covered[static_cast<std::size_t>(y) * canvasWidth + x];
            if (!isCovered(place))
                continue;
            const std::uint32_t texelX = place & PlaceMask, texelY = (place >> PlaceBits) & PlaceMask;
            // A name outside the source cannot index `texels`, so the whole picture is given up
            // and SDL draws the turn.
            if (texelX >= static_cast<std::uint32_t>(source.w) || texelY >= static_cast<std::uint32_t>(source.h))
                return false;
            picture.pixels[static_cast<std::size_t>(y - top) * picture.width + (x - left)] =
                texels[texelY * static_cast<std::uint32_t>(source.w) + texelX];
        }
    }
    noteShownColumns(picture);
    return true;
}

// Lets drawing skip the see-through ends of each row. Has to run after the pixels are final, since
// it looks at their alpha.
void ScaledPictures::noteShownColumns(Picture& picture)
{
    const int width = picture.width, height = picture.height;
    picture.firstShown.assign(static_cast<std::size_t>(height), 0);
    picture.endShown.assign(static_cast<std::size_t>(height), 0);
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* texels = picture.pixels.data() + static_cast<std::size_t>(row) * width;
        int first = 0, end = width;
        // Alphas 0, 0, 255, 128, 0 give first 2 and end 4. In a fully see-through row first runs
        // up to width and the second loop stops at once, leaving an empty range.
        while (first < end && (texels[first] >> 24) == 0)
            ++first;
        while (end > first && (texels[end - 1] >> 24) == 0)
            --end;
        picture.firstShown[static_cast<std::size_t>(row)] = first;
        picture.endShown[static_cast<std::size_t>(row)] = end;
    }
}

void ScaledPictures::evict(Recency::iterator entry)
{
    // The size and the key are read from the entry, so the list node has to be erased last.
    _bytes -= bytesOf(entry->picture.width, entry->picture.height);
    _index.erase(entry->key);
    _entries.erase(entry);
}

} // namespace engine
