/*
 * Percent-encodes text byte by byte, so one multi-byte UTF-8 character becomes several escapes.
 */
#include "engine/platform/HttpUrl.h"

namespace engine {

std::string HttpUrl::encodeQueryValue(const std::string& value)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    for (const char c : value) {
        // Unsigned, because a negative char would shift to a negative index into the digit table.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
            || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            // High four bits first: a space, 0x20, gives "%20".
            encoded.push_back(hex[byte >> 4]);
            encoded.push_back(hex[byte & 0x0F]);
        }
    }
    return encoded;
}

} // namespace engine
