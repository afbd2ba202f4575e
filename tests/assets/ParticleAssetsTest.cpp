// Particle systems parse, end (the pools reuse systems that have finished), and carry a
// texture: an embedded white picture and a file name that resolves.

#include "tests/assets/AssetTestSupport.h"
#include "tests/assets/PlistValue.h"

#include <gtest/gtest.h>

#include <string>

namespace assettest {
namespace {

// Each character of the alphabet adds six bits, and a byte is written as soon as eight are
// waiting. Other characters, such as line breaks and the closing "=", are skipped, so bits left
// over at the end are dropped: "TWE=" gives "Ma" and leaves two bits unused.
std::string decodeBase64(const std::string& text)
{
    std::string bytes;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        int value = -1;
        if (c >= 'A' && c <= 'Z') {
            value = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            value = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            value = c - '0' + 52;
        } else if (c == '+') {
            value = 62;
        } else if (c == '/') {
            value = 63;
        } else {
            continue;
        }
        // At most 12 bits are waiting at a time, so keeping the low 24 loses none of them and
        // stops old bits from piling up.
        buffer = ((buffer << 6) | static_cast<unsigned>(value)) & 0xffffffu;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xff);
        }
    }
    return bytes;
}

TEST(ParticleAssets, SystemsParseFinishAndCarryAWhiteTexture)
{
    const rapidjson::Document particles = manifest("particles.json");
    // The number is fixed here, so a system added to the manifest needs this line changed too.
    ASSERT_EQ(particles["particles"].Size(), 6u);
    for (const rapidjson::Value& entry : particles["particles"].GetArray()) {
        const std::string relative = std::string("particles/") + entry["file"].GetString();
        SCOPED_TRACE(relative);
        const auto plist = PlistValue::load(assetPath(relative));
        ASSERT_TRUE(plist) << "missing or does not parse";
        for (const char* key : {"duration", "maxParticles", "particleLifespan", "startParticleSize", "speed", "angle",
                                "emitterType", "blendFuncSource", "blendFuncDestination", "startColorAlpha"}) {
            // Stops the test before at() is called on an absent key, which would throw.
            ASSERT_TRUE(plist->has(key) && plist->at(key).isNumber()) << key;
        }
        const double duration = plist->at("duration").number;
        EXPECT_GT(duration, 0) << "a pooled system must end";
        if (entry.HasMember("maxDuration")) {
            // Emission plus the longest particle life: the system is over by then.
            const double over = duration + plist->at("particleLifespan").number +
                                plist->at("particleLifespanVariance").number;
            // The small margin absorbs rounding in the sum: 0.1 + 0.2 is slightly more than 0.3 as
            // a double.
            EXPECT_LE(over, entry["maxDuration"].GetDouble() + 1e-9);
        }
        EXPECT_GT(plist->at("maxParticles").number, 0);

        Surface texture = loadImageFromMemory(decodeBase64(plist->at("textureImageData").text));
        ASSERT_TRUE(texture) << "embedded texture does not decode";
        const SDL_Color centre = pixel(texture.get(), texture->w / 2, texture->h / 2);
        // The darkest channel decides, so a tinted centre such as 255, 255, 240 fails. Only this
        // one pixel is looked at; the rim may fade out.
        EXPECT_GE(std::min({centre.r, centre.g, centre.b}), 250);
        EXPECT_GT(centre.a, 200);
        EXPECT_TRUE(assetExists("ipadhd/" + plist->at("textureFileName").text));
    }
}

}  // namespace
}  // namespace assettest
