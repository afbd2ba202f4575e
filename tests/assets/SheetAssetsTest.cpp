// The people sheet: its frame list parses, names every frame the game asks for, and each
// frame lies inside the texture that sits beside it.

#include "tests/assets/AssetTestSupport.h"
#include "tests/assets/PlistValue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace assettest {
namespace {

struct FrameRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// All four numbers must be read: "{{2,4},{40,60}}" gives x 2, y 4, w 40, h 60. After a failure
// some fields may already be overwritten, so the rectangle counts only when the result is true.
bool parseRect(const std::string& text, FrameRect& rect)
{
    return std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &rect.x, &rect.y, &rect.w, &rect.h) == 4;
}

// The manifest is the reference: each of its frames is looked up in the plist of every resolution
// folder and held against the texture loaded for that plist.
TEST(SheetAssets, FrameListsNameEveryFrameInsideTheirTexture)
{
    const rapidjson::Document sheets = manifest("sheets.json");
    for (const rapidjson::Value& sheet : sheets["sheets"].GetArray()) {
        for (const Resolution& resolution : resolutions()) {
            const std::string plistFile = resolution.folder + "/" + sheet["plist"].GetString();
            SCOPED_TRACE(plistFile);
            const auto plist = PlistValue::load(assetPath(plistFile));
            ASSERT_TRUE(plist) << "does not parse";
            ASSERT_TRUE(plist->has("frames") && plist->has("metadata"));
            const PlistValue& frames = plist->at("frames");
            // The plist names its own texture, and the name is resolved against the plist's
            // folder, not the asset root.
            const std::string textureName = plist->at("metadata").at("textureFileName").text;
            const std::string texturePath =
                (std::filesystem::path(assetPath(plistFile)).parent_path() / textureName).string();
            Surface texture = loadImage(texturePath);
            ASSERT_TRUE(texture) << "texture " << textureName << " missing or undecodable";

            const std::vector<double> frameSize = numbers(sheet["frameSize"]);
            for (const rapidjson::Value& frame : sheet["frames"].GetArray()) {
                const std::string name = frame["name"].GetString();
                SCOPED_TRACE(name);
                ASSERT_TRUE(frames.has(name));
                FrameRect rect;
                ASSERT_TRUE(parseRect(frames.at(name).at("frame").text, rect));
                EXPECT_GE(rect.x, 0);
                EXPECT_GE(rect.y, 0);
                // The right edge lies just past the last pixel, so x 90 with width 10 exactly fits
                // a texture 100 wide.
                EXPECT_LE(rect.x + rect.w, texture->w);
                EXPECT_LE(rect.y + rect.h, texture->h);
                EXPECT_EQ(rect.w, expectedPixels(frameSize[0], resolution.scale));
                // The checks above use w and h as they stand, which is right only for a frame
                // stored upright.
                EXPECT_FALSE(frames.at(name).at("rotated").boolean);
                // A person's circle has radius (frame width / 2 - 3): the frame must be wider than 6.
                EXPECT_GT(rect.w / resolution.scale, 6.0);
            }
            // All the manifest's names were found above, so equal sizes mean that the plist holds
            // no extra frames.
            EXPECT_EQ(frames.entries.size(), sheet["frames"].Size());
        }
    }
}

TEST(SheetAssets, PeopleSheetHoldsAllThirtyThreeFrames)
{
    const auto plist = PlistValue::load(assetPath("ipadhd/levels/people/default-people.plist"));
    ASSERT_TRUE(plist);
    const PlistValue& frames = plist->at("frames");
    int count = 0;
    for (const char* base : {"person-1", "person-2", "person-3", "person-4", "security-guard-1", "police-1",
                             "paramedic-1", "cheerleader-1", "cheerleader-2", "mascot-1", "doctor-1"}) {
        for (const char* suffix : {"", "-1", "-2"}) {
            // "person-1" with "-2" gives "person-1-2.png".
            const std::string name = std::string(base) + suffix + ".png";
            EXPECT_TRUE(frames.has(name)) << name;
            ++count;
        }
    }
    // Eleven base names with three suffixes make 33; the number guards the two lists in this test
    // against an accidental change.
    EXPECT_EQ(count, 33);
}

}  // namespace
}  // namespace assettest
