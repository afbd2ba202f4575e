/*
 * Fills a picture from a file, from encoded bytes or from ready RGBA pixels, and writes it out as
 * PNG or JPEG. Each initialiser replaces the stored pixels only after its input has been accepted,
 * so a failed call leaves the earlier picture and path in place.
 */
#include "engine/scene/Image.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// A picture the renderer could not make a texture of is refused as it is read.
int largestTextureSide()
{
    const Renderer* renderer = Director::getInstance()->getRenderer();
    return renderer != nullptr ? renderer->largestTextureSide() : 0;
}

} // namespace

bool Image::initWithImageFile(const std::string& path)
{
    if (path.empty()) {
        _error = "no image file name";
        return false;
    }
    const std::string full = FileUtils::getInstance()->fullPathFor(path);
    PixelBuffer decoded;
    if (!ImageCodec::decodeFile(full, decoded, &_error, largestTextureSide()))
        return false;
    _pixels = std::move(decoded);
    _filePath = full;
    return true;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size)
{
    PixelBuffer decoded;
    if (!ImageCodec::decodeBytes(data, size, decoded, &_error, largestTextureSide()))
        return false;
    _pixels = std::move(decoded);
    _filePath.clear();
    return true;
}

bool Image::initWithPixels(PixelBuffer pixels)
{
    // The byte count must match exactly: a 2 x 3 picture needs 24 bytes. Widening before the
    // multiplication avoids int overflow on large sides.
    if (pixels.empty() || pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4u) {
        _error = "no pixels";
        return false;
    }
    _pixels = std::move(pixels);
    _filePath.clear();
    return true;
}

PixelBuffer Image::takePixels()
{
    PixelBuffer taken = std::move(_pixels);
    // Moving takes the bytes but can leave the width and height behind; a fresh buffer resets them
    // too.
    _pixels = PixelBuffer();
    return taken;
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const
{
    std::string lower = path;
    // The lambda takes unsigned char because tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool png = lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".png") == 0;
    if (!png)
        return ImageCodec::saveJpeg(_pixels, path, 90, &_error);
    if (!isToRGB)
        return ImageCodec::savePng(_pixels, path, &_error);
    // The image itself stays unchanged: only the copy has its alpha bytes (3, 7, 11 and so on) set
    // to 255.
    PixelBuffer opaque = _pixels;
    for (std::size_t i = 3; i < opaque.rgba.size(); i += 4)
        opaque.rgba[i] = 255;
    return ImageCodec::savePng(opaque, path, &_error);
}

} // namespace engine
