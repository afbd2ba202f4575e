#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// What a picture's first bytes claim before any pixel is decoded: PNG or JPEG by its
// signature, and the width and height its header declares (PNG's IHDR chunk, the first
// start-of-frame marker of a JPEG). Lets the codec refuse a format it does not read, or a
// picture too large to keep, before handing the bytes to a decoder.
class ImageHeader {
public:
    enum class Format { Unknown, Png, Jpeg };

    static ImageHeader read(const std::uint8_t* data, std::size_t size);

    Format format() const { return _format; }
    // Both positive when the header could be read; 0 when it is cut short or says nothing.
    int width() const { return _width; }
    int height() const { return _height; }
    bool hasSize() const { return _width > 0 && _height > 0; }

private:
    void readPngSize(const std::uint8_t* data, std::size_t size);
    void readJpegSize(const std::uint8_t* data, std::size_t size);

    Format _format = Format::Unknown;
    int _width = 0;
    int _height = 0;
};

} // namespace engine
