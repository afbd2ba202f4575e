/*
 * Opens font files through SDL_ttf and shares one instance per path and pixel size. open() starts
 * the library on first use, looks the pair up in a mutex-guarded map of weak pointers, and opens
 * the file when no live instance is found. An instance owns its TTF_Font until destruction, and
 * the measuring and drawing methods pass that handle to SDL_ttf.
 */
#include "engine/render/TrueTypeFont.h"

#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <utility>

namespace engine {

namespace {

bool initialiseLibrary(std::string* error)
{
    // SDL_ttf counts its initialisations; it is never shut down, so fonts may be closed at
    // any time, also while static objects are destroyed.
    static std::once_flag once;
    static bool ready = false;
    // Runs once even when TTF_Init fails, so a failed start is not retried and later calls return
    // the same false.
    std::call_once(once, [] { ready = TTF_Init() == 0; });
    if (!ready && error != nullptr)
        *error = std::string("cannot start the font library: ") + TTF_GetError();
    return ready;
}

struct Registry {
    std::mutex mutex;
    // Weak pointers, so the map does not keep a font open once its last user lets go.
    std::map<std::pair<std::string, int>, std::weak_ptr<TrueTypeFont>> fonts;
};

Registry& registry()
{
    static Registry* shared = new Registry(); // outlives every font
    return *shared;
}

} // namespace

std::shared_ptr<TrueTypeFont> TrueTypeFont::open(const std::string& path, int pixelSize, std::string* error)
{
    if (!initialiseLibrary(error))
        return nullptr;
    if (pixelSize <= 0)
        pixelSize = 1;
    // The size is clamped before the key is built, so sizes 0 and -3 share the entry for 1.
    Registry& shared = registry();
    std::lock_guard<std::mutex> lock(shared.mutex);
    const auto key = std::make_pair(path, pixelSize);
    if (auto existing = shared.fonts[key].lock())
        return existing;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        if (error != nullptr)
            *error = "cannot open the font \"" + path + "\": " + TTF_GetError();
        // The lookup through operator[] has already inserted an entry for this key; drop it again.
        shared.fonts.erase(key);
        return nullptr;
    }
    std::shared_ptr<TrueTypeFont> opened(new TrueTypeFont(font, path, pixelSize));
    shared.fonts[key] = opened;
    return opened;
}

TrueTypeFont::TrueTypeFont(TTF_Font* font, std::string path, int pixelSize)
    : _font(font)
    , _path(std::move(path))
    , _pixelSize(pixelSize)
{
}

TrueTypeFont::~TrueTypeFont()
{
    TTF_CloseFont(_font);
}

int TrueTypeFont::measureWidth(const std::string& utf8) const
{
    if (utf8.empty())
        return 0;
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(_font, utf8.c_str(), &width, &height) != 0)
        return 0;
    return width;
}

int TrueTypeFont::lineSkip() const
{
    return TTF_FontLineSkip(_font);
}

int TrueTypeFont::lineHeight() const
{
    return TTF_FontHeight(_font);
}

int TrueTypeFont::ascent() const
{
    return TTF_FontAscent(_font);
}

bool TrueTypeFont::renderLine(const std::string& utf8, PixelBuffer& out) const
{
    out = PixelBuffer();
    if (utf8.empty())
        return true;
    const SDL_Color white{255, 255, 255, 255};
    return ImageCodec::fromSurface(TTF_RenderUTF8_Blended(_font, utf8.c_str(), white), out);
}

} // namespace engine
