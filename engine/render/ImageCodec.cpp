#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

namespace engine {

namespace {

void initialiseDecoders()
{
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

void fail(std::string* error, const std::string& text)
{
    if (error != nullptr) {
        const char* reason = SDL_GetError();
        *error = (reason != nullptr && *reason != '\0') ? text + ": " + reason : text;
    }
}

} // namespace

bool ImageCodec::fromSurface(SDL_Surface* surface, PixelBuffer& out, std::string* error)
{
    if (surface == nullptr) {
        fail(error, "not a decodable image");
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (converted == nullptr) {
        fail(error, "cannot convert the image to RGBA");
        return false;
    }
    out.allocate(converted->w, converted->h);
    if (out.empty()) {
        SDL_FreeSurface(converted);
        fail(error, "the image is empty");
        return false;
    }
    SDL_LockSurface(converted);
    const auto* source = static_cast<const std::uint8_t*>(converted->pixels);
    for (int row = 0; row < out.height; ++row)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(row) * out.pitch(),
                    source + static_cast<std::size_t>(row) * converted->pitch,
                    static_cast<std::size_t>(out.pitch()));
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

namespace {

SDL_Surface* surfaceOver(const PixelBuffer& image)
{
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                              image.height, 32, image.pitch(), SDL_PIXELFORMAT_RGBA32);
}

} // namespace

bool ImageCodec::decodeFile(const std::string& path, PixelBuffer& out, std::string* error)
{
    initialiseDecoders();
    SDL_ClearError();
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        fail(error, "cannot open \"" + path + "\"");
        return false;
    }
    SDL_Surface* surface = IMG_Load_RW(file, 1);
    if (surface == nullptr) {
        fail(error, "cannot decode \"" + path + "\"");
        return false;
    }
    return fromSurface(surface, out, error);
}

bool ImageCodec::decodeBytes(const std::uint8_t* data, std::size_t size, PixelBuffer& out, std::string* error)
{
    initialiseDecoders();
    SDL_ClearError();
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        fail(error, "no image data");
        return false;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (memory == nullptr) {
        fail(error, "cannot read the image data");
        return false;
    }
    return fromSurface(IMG_Load_RW(memory, 1), out, error);
}

bool ImageCodec::readSize(const std::string& path, int& width, int& height, std::string* error)
{
    PixelBuffer pixels;
    if (!decodeFile(path, pixels, error))
        return false;
    width = pixels.width;
    height = pixels.height;
    return true;
}

bool ImageCodec::savePng(const PixelBuffer& image, const std::string& path, std::string* error)
{
    if (image.empty()) {
        fail(error, "nothing to save");
        return false;
    }
    SDL_ClearError();
    SDL_Surface* surface = surfaceOver(image);
    if (surface == nullptr) {
        fail(error, "cannot wrap the pixels");
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok)
        fail(error, "cannot write \"" + path + "\"");
    return ok;
}

bool ImageCodec::saveJpeg(const PixelBuffer& image, const std::string& path, int quality, std::string* error)
{
    if (image.empty()) {
        fail(error, "nothing to save");
        return false;
    }
    initialiseDecoders();
    SDL_Surface* surface = surfaceOver(image);
    if (surface == nullptr) {
        fail(error, "cannot wrap the pixels");
        return false;
    }
    const bool ok = IMG_SaveJPG(surface, path.c_str(), quality) == 0;
    SDL_FreeSurface(surface);
    if (!ok)
        fail(error, "cannot write \"" + path + "\"");
    return ok;
}

} // namespace engine
