#pragma once

#include "engine/base/Ref.h"
#include "engine/render/PixelBuffer.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// A decoded picture in memory (PNG, JPEG): what the texture cache turns into textures, what
// a downloaded answer body becomes, what render textures and captures save.
class Image : public Ref {
public:
    Image() = default;

    // Relative names go through the search paths. False when missing or undecodable.
    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const std::uint8_t* data, std::size_t size);
    bool initWithPixels(PixelBuffer pixels);

    int getWidth() const { return _pixels.width; }
    int getHeight() const { return _pixels.height; }
    const std::uint8_t* getData() const { return _pixels.rgba.data(); }
    std::size_t getDataLength() const { return _pixels.rgba.size(); }
    bool hasAlpha() const { return true; }
    const PixelBuffer& getPixels() const { return _pixels; }
    PixelBuffer takePixels();
    // The full path it was read from; empty for images from bytes or pixels.
    const std::string& getFilePath() const { return _filePath; }

    // PNG when the name ends in ".png" (any case), else JPEG; `isToRGB` drops alpha (PNG
    // keeps it by default).
    bool saveToFile(const std::string& path, bool isToRGB = false) const;

    const std::string& getLastError() const { return _error; }

private:
    PixelBuffer _pixels;
    std::string _filePath;
    mutable std::string _error;
};

} // namespace engine
