#include "engine/render/ImageHeader.h"

#include <cstring>
#include <limits>

namespace engine {

namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kJpegStart[] = {0xFF, 0xD8, 0xFF};

std::uint32_t bigEndian32(const std::uint8_t* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint16_t bigEndian16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

int clampedSide(std::uint32_t side)
{
    // A side beyond int is as refused as a side just beyond the cap: keep it large.
    constexpr auto most = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    return static_cast<int>(side > most ? most : side);
}

bool startsWith(const std::uint8_t* data, std::size_t size, const std::uint8_t* prefix, std::size_t length)
{
    return size >= length && std::memcmp(data, prefix, length) == 0;
}

// JPEG markers that stand alone, without a length: TEM and the restart markers.
bool standsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// SOF0 to SOF15 except DHT (C4), JPG (C8) and DAC (CC), which share the range.
bool isStartOfFrame(std::uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

ImageHeader ImageHeader::read(const std::uint8_t* data, std::size_t size)
{
    ImageHeader header;
    if (data == nullptr)
        return header;
    if (startsWith(data, size, kPngSignature, sizeof kPngSignature)) {
        header._format = Format::Png;
        header.readPngSize(data, size);
    } else if (startsWith(data, size, kJpegStart, sizeof kJpegStart)) {
        header._format = Format::Jpeg;
        header.readJpegSize(data, size);
    }
    return header;
}

void ImageHeader::readPngSize(const std::uint8_t* data, std::size_t size)
{
    // Signature, then the IHDR chunk first of all: length (13), type, width, height.
    constexpr std::size_t kIhdrEnd = 8 + 4 + 4 + 4 + 4;
    if (size < kIhdrEnd || std::memcmp(data + 12, "IHDR", 4) != 0 || bigEndian32(data + 8) != 13)
        return;
    _width = clampedSide(bigEndian32(data + 16));
    _height = clampedSide(bigEndian32(data + 20));
}

void ImageHeader::readJpegSize(const std::uint8_t* data, std::size_t size)
{
    // Walk the marker segments after SOI up to the first start of frame; the scan data
    // (after SOS) holds no header, so reaching it first means there is no size to read.
    std::size_t at = 2;
    while (at < size) {
        if (data[at] != 0xFF)
            return;
        while (at < size && data[at] == 0xFF)
            ++at; // fill bytes before the marker code
        if (at >= size)
            return;
        const std::uint8_t marker = data[at++];
        if (standsAlone(marker))
            continue;
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA || at + 2 > size)
            return;
        const std::size_t length = bigEndian16(data + at);
        if (length < 2 || at + length > size)
            return;
        if (isStartOfFrame(marker)) {
            // Length, precision, height, width.
            if (length < 7)
                return;
            _height = bigEndian16(data + at + 3);
            _width = bigEndian16(data + at + 5);
            return;
        }
        at += length;
    }
}

} // namespace engine
