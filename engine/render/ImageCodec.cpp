/*
 * Moves pictures between files or memory and RGBA pixel buffers through SDL_image. decodeFile
 * loads the whole file and passes it to decodeBytes, which checks the header before choosing a
 * decoder, and fromSurface turns the decoded surface into the output buffer. The two save
 * functions go the other way, wrapping the buffer in a temporary surface for the encoder. Failures
 * return false, with a text if the caller gave a place for it.
 */
#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/ImageHeader.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

namespace engine {

namespace {

void initialiseDecoders()
{
    // Decodes may start on several threads; call_once makes the others wait until the first has
    // finished the setup.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// For failures found by this code itself, where SDL's last error would be unrelated.
void refuse(std::string* error, const std::string& text)
{
    if (error != nullptr)
        *error = text;
}

// Appends SDL's reason if there is one. SDL keeps its last error until it is cleared or replaced,
// which is why decodeBytes clears it before starting.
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
    // RGBA32 means the bytes lie in the order R, G, B, A on either endianness, as the buffer
    // expects.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Released before the result is checked, so the surface taken over is freed whether or not the
    // conversion worked.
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
    // Copied row by row because the surface's pitch may include padding and so differ from the
    // buffer's.
    for (int row = 0; row < out.height; ++row)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(row) * out.pitch(),
                    source + static_cast<std::size_t>(row) * converted->pitch,
                    static_cast<std::size_t>(out.pitch()));
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

namespace {

// The surface borrows the image's pixels without copying, so the image must outlive it, and
// freeing the surface leaves them alone. The const_cast is only there for SDL's signature; callers
// must not draw on the result.
SDL_Surface* surfaceOver(const PixelBuffer& image)
{
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                              image.height, 32, image.pitch(), SDL_PIXELFORMAT_RGBA32);
}

} // namespace

bool ImageCodec::decodeFile(const std::string& path, PixelBuffer& out, std::string* error, int largestSide)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        refuse(error, "cannot open \"" + path + "\"");
        return false;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        refuse(error, "cannot read \"" + path + "\"");
        return false;
    }
    // Collected separately so that the path can be put in front; an empty file ends as "cannot
    // decode", the path, then "no image data".
    std::string why;
    if (decodeBytes(bytes.data(), bytes.size(), out, &why, largestSide))
        return true;
    refuse(error, "cannot decode \"" + path + "\": " + why);
    return false;
}

bool ImageCodec::decodeBytes(const std::uint8_t* data, std::size_t size, PixelBuffer& out, std::string* error,
                             int largestSide)
{
    initialiseDecoders();
    SDL_ClearError();
    // The upper bound is there because SDL_RWFromConstMem takes its size as an int.
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        refuse(error, "no image data");
        return false;
    }
    // Only what the header claims is trusted, and only PNG and JPEG are read: the library's
    // other decoders (GIF, SVG, ...) never see bytes from outside, and no decoder sees a
    // picture that declares more pixels than we would keep.
    const ImageHeader header = ImageHeader::read(data, size);
    if (header.format() == ImageHeader::Format::Unknown) {
        refuse(error, "not a PNG or JPEG picture");
        return false;
    }
    if (!header.hasSize()) {
        refuse(error, "the picture's header declares no size");
        return false;
    }
    // The caller can only tighten the cap: 2048 gives 2048, while 0, a negative number or 8192
    // gives 4096. A side equal to the limit is accepted.
    const int limit = largestSide > 0 && largestSide < LargestSide ? largestSide : LargestSide;
    if (header.width() > limit || header.height() > limit) {
        refuse(error, "the picture declares " + std::to_string(header.width()) + " x " +
                          std::to_string(header.height()) + " pixels, more than " + std::to_string(limit) +
                          " x " + std::to_string(limit));
        return false;
    }
    // The stream reads the caller's bytes in place, so they must stay valid until it is closed.
    // The format-specific loaders leave it open, hence the close right after decoding.
    SDL_RWops* memory = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (memory == nullptr) {
        fail(error, "cannot read the image data");
        return false;
    }
    SDL_Surface* surface =
        header.format() == ImageHeader::Format::Png ? IMG_LoadPNG_RW(memory) : IMG_LoadJPG_RW(memory);
    SDL_RWclose(memory);
    // The size limit was checked against the header alone, so the decoded surface has to match it.
    // A null surface skips this test and is reported by fromSurface along with SDL's reason.
    if (surface != nullptr && (surface->w != header.width() || surface->h != header.height())) {
        SDL_FreeSurface(surface);
        refuse(error, "the picture's size differs from its header");
        return false;
    }
    return fromSurface(surface, out, error);
}

// Decodes the whole picture, so it costs as much as decodeFile and also fails on a picture whose
// pixels are damaged behind a good header. Width and height are left untouched on failure.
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
    // SDL_image returns 0 for success here. The wrapper is freed before the result is reported, so
    // neither outcome leaks it.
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
    // The quality is handed to SDL_image as given, without a range check here.
    const bool ok = IMG_SaveJPG(surface, path.c_str(), quality) == 0;
    SDL_FreeSurface(surface);
    if (!ok)
        fail(error, "cannot write \"" + path + "\"");
    return ok;
}

} // namespace engine
