#pragma once

#include "engine/render/PixelBuffer.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace engine {

// Decoding PNG and JPEG into RGBA pixels, and writing PNG with alpha, or JPEG. Each call
// reports why it failed in `error` when given.
//
// Pictures may come from the network or a hand-edited data folder, so a decode reads only
// what the signature says is PNG or JPEG, each with its own decoder, and refuses a picture
// whose header declares a side beyond `largestSide` (the renderer's largest texture; 0 for
// none known) or beyond LargestSide, before any pixel is decoded.
class ImageCodec {
public:
    static constexpr int LargestSide = 4096;

    static bool decodeFile(const std::string& path, PixelBuffer& out, std::string* error = nullptr,
                           int largestSide = 0);
    static bool decodeBytes(const std::uint8_t* data, std::size_t size, PixelBuffer& out,
                            std::string* error = nullptr, int largestSide = 0);
    // Width and height only, without keeping the pixels.
    static bool readSize(const std::string& path, int& width, int& height, std::string* error = nullptr);

    // Converts an SDL surface of any format to RGBA pixels; takes ownership of `surface` (null
    // counts as an undecodable image). Shared with text rendering.
    static bool fromSurface(SDL_Surface* surface, PixelBuffer& out, std::string* error = nullptr);

    static bool savePng(const PixelBuffer& image, const std::string& path, std::string* error = nullptr);
    static bool saveJpeg(const PixelBuffer& image, const std::string& path, int quality,
                         std::string* error = nullptr);
};

} // namespace engine
