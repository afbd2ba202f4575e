#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The embedded texture of a particle file: base64 text of a PNG that is gzip- or
// zlib-compressed or stored as it is.
class EmbeddedImageData {
public:
    // False with a reason when the text is not base64 or the data does not inflate.
    static bool decode(const std::string& base64Text, std::vector<std::uint8_t>& image, std::string* error);

    static bool decodeBase64(const std::string& text, std::vector<std::uint8_t>& out);
    // Inflates gzip or zlib data (told apart by their headers).
    static bool inflate(const std::vector<std::uint8_t>& compressed, std::vector<std::uint8_t>& out, std::string* error);
    static bool looksCompressed(const std::vector<std::uint8_t>& data);
};

} // namespace engine
