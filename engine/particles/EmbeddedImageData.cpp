/*
 * Turns the base64 text of an embedded image into image bytes. decode() first undoes the base64,
 * then looks at the leading bytes: data with a gzip or zlib header is inflated, and anything else
 * is returned as it is. Nothing here checks that the result really is an image.
 */
#include "engine/particles/EmbeddedImageData.h"

#include <zlib.h>

#include <array>

namespace engine {

namespace {

// Inflated images are small; anything past this is a corrupt or hostile file.
constexpr std::size_t MaxInflatedBytes = 64u * 1024u * 1024u;

// Takes the standard and the URL-safe alphabet, even mixed in one text. Whitespace and '=' also
// give -1, so the caller must handle them before asking.
int base64Digit(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+' || c == '-') return 62;
    if (c == '/' || c == '_') return 63;
    return -1;
}

} // namespace

bool EmbeddedImageData::decodeBase64(const std::string& text, std::vector<std::uint8_t>& out)
{
    out.clear();
    std::uint32_t bits = 0;
    int count = 0;
    bool padding = false;
    for (unsigned char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int d = base64Digit(c);
        // After the first '=' only whitespace and more '=' may follow.
        if (d < 0 || padding)
            return false;
        // Four 6-bit digits make three bytes: "TWFu" is 19, 22, 5, 46, which packs to 0x4D616E and
        // yields 77, 97, 110.
        bits = (bits << 6) | static_cast<std::uint32_t>(d);
        if (++count == 4) {
            out.push_back(static_cast<std::uint8_t>(bits >> 16));
            out.push_back(static_cast<std::uint8_t>(bits >> 8));
            out.push_back(static_cast<std::uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A single leftover digit carries 6 bits, too few for a byte. Two carry 12 bits, so the low 4
    // are dropped: "TQ" is 19, 16, packed 1232, and 1232 >> 4 is 77. Three carry 18 bits and give
    // two bytes, dropping the low 2.
    if (count == 1)
        return false;
    if (count == 2)
        out.push_back(static_cast<std::uint8_t>(bits >> 4));
    if (count == 3) {
        out.push_back(static_cast<std::uint8_t>(bits >> 10));
        out.push_back(static_cast<std::uint8_t>(bits >> 2));
    }
    return true;
}

// A usual zlib start, 0x78 0x9c, passes because 0x789c is 30876, or 31 * 996. A PNG starts with
// 0x89, whose low four bits are 9, so it counts as uncompressed.
bool EmbeddedImageData::looksCompressed(const std::vector<std::uint8_t>& d)
{
    if (d.size() >= 2 && d[0] == 0x1f && d[1] == 0x8b)
        return true; // gzip
    // zlib: deflate method, and the header check of RFC 1950.
    return d.size() >= 2 && (d[0] & 0x0f) == 8 && ((d[0] << 8) | d[1]) % 31 == 0;
}

bool EmbeddedImageData::inflate(const std::vector<std::uint8_t>& compressed, std::vector<std::uint8_t>& out, std::string* error)
{
    out.clear();
    z_stream stream{};
    // 15 + 32: accept both zlib and gzip headers.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        if (error)
            *error = "cannot start zlib";
        return false;
    }
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::array<std::uint8_t, 16384> buffer;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        status = ::inflate(&stream, Z_NO_FLUSH);
        // Z_STREAM_END must get past this test, since that last call can still have filled part of
        // the buffer.
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
        // Checked after each chunk, so the output exceeds the limit by at most one buffer before
        // the loop stops.
        if (out.size() > MaxInflatedBytes) {
            status = Z_MEM_ERROR;
            break;
        }
        // A full buffer may mean that more output is pending even with no input left, so only
        // spare room proves the data was cut short.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_BUF_ERROR; // input ended before the stream did
            break;
        }
    }
    // Every way out of the loop is a break or its condition, so zlib's state is freed on success
    // and failure alike.
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        if (error)
            *error = status == Z_MEM_ERROR ? "embedded image too large" : "embedded image data does not inflate";
        out.clear();
        return false;
    }
    return true;
}

bool EmbeddedImageData::decode(const std::string& base64Text, std::vector<std::uint8_t>& image, std::string* error)
{
    std::vector<std::uint8_t> raw;
    if (!decodeBase64(base64Text, raw)) {
        if (error)
            *error = "embedded image data is not base64";
        return false;
    }
    if (!looksCompressed(raw)) {
        image = std::move(raw);
        return true;
    }
    return inflate(raw, image, error);
}

} // namespace engine
