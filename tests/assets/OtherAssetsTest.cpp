// The skeleton's files hold together: bones before their children, every attachment a region
// of its atlas that lies inside the atlas page. (Loading and playing it is EngineLoadingTest's.)

#include "tests/assets/AssetTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace assettest {
namespace {

// A skeleton's JSON is followed from slot to skin to attachment name, and that name is then looked
// up among the regions parsed from the atlas text. The parser turns the text into one page size
// and a map of named rectangles, which the test compares with the real page image. The order of
// lines matters to both readers: a region's name precedes its values, and a bone's parent precedes
// the bone.
struct AtlasRegion {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct Atlas {
    std::string page;
    int width = 0;
    int height = 0;
    std::map<std::string, AtlasRegion> regions;
};

// Carriage returns are stripped as well, because getline removes only the newline. Text that is
// all blanks gives an empty string.
std::string trim(const std::string& text)
{
    const auto begin = text.find_first_not_of(" \t\r");
    const auto end = text.find_last_not_of(" \t\r");
    return begin == std::string::npos ? "" : text.substr(begin, end - begin + 1);
}

// A text atlas with one page: the page name, its "size:" line and its regions.
Atlas parseAtlas(const std::string& text)
{
    Atlas atlas;
    std::istringstream lines(text);
    std::string line;
    std::string region;
    while (std::getline(lines, line)) {
        // Must be read before trim, which removes the indentation that helps tell the page's lines
        // from a region's.
        const bool indented = !line.empty() && (line[0] == ' ' || line[0] == '\t');
        line = trim(line);
        if (line.empty()) {
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            // The first line without a colon names the page, and later ones each start a region. A
            // region that never gets a size keeps zeros, which the test's width check rejects.
            if (atlas.page.empty()) {
                atlas.page = line;
            } else {
                region = line;
                atlas.regions[region] = {};
            }
            continue;
        }
        const std::string key = line.substr(0, colon);
        int a = 0;
        int b = 0;
        // Only values that are a pair of integers go on: "xy: 2, 4" gives 2 and 4, while words
        // such as "false" or a single number are skipped.
        if (std::sscanf(line.c_str() + colon + 1, " %d , %d", &a, &b) != 2) {
            continue;
        }
        // The key "size" has two meanings. Before any region has been named it is the page's size,
        // and afterwards it belongs to the latest region.
        if (!indented && region.empty() && key == "size") {
            atlas.width = a;
            atlas.height = b;
        } else if (!region.empty() && key == "xy") {
            atlas.regions[region].x = a;
            atlas.regions[region].y = b;
        } else if (!region.empty() && key == "size") {
            atlas.regions[region].w = a;
            atlas.regions[region].h = b;
        }
    }
    return atlas;
}

TEST(OtherAssets, SkeletonHasItsAnimationAndEveryAttachmentInItsAtlas)
{
    const rapidjson::Document other = manifest("other.json");
    for (const rapidjson::Value& recipe : other["skeletons"].GetArray()) {
        for (const Resolution& resolution : resolutions()) {
            const std::string json = resolution.folder + "/" + recipe["json"].GetString();
            const std::string atlasFile = resolution.folder + "/" + recipe["atlas"].GetString();
            SCOPED_TRACE(json);
            rapidjson::Document skeleton;
            skeleton.Parse(readText(assetPath(json)).c_str());
            ASSERT_FALSE(skeleton.HasParseError()) << "missing or not JSON";
            // Membership is asserted before indexing, since rapidjson's operator[] does not accept
            // a missing name.
            ASSERT_TRUE(skeleton.HasMember("animations") && skeleton["animations"].HasMember(recipe["animation"].GetString()));
            ASSERT_TRUE(skeleton.HasMember("bones") && skeleton["bones"].IsArray() && skeleton["bones"].Size() > 1);
            std::set<std::string> bones;
            for (const rapidjson::Value& bone : skeleton["bones"].GetArray()) {
                bones.insert(bone["name"].GetString());
                if (bone.HasMember("parent")) {
                    // The set holds only the bones read so far, so a parent listed further down is
                    // not found and fails here.
                    EXPECT_TRUE(bones.count(bone["parent"].GetString())) << "a parent comes before its child";
                }
            }
            // Fits the 250 x 270 busy popup at scale 0.5.
            EXPECT_LE(skeleton["skeleton"]["width"].GetDouble(), 300);
            // At scale 0.5 the limits of 300 and 200 come to 150 x 100 on screen.
            EXPECT_LE(skeleton["skeleton"]["height"].GetDouble(), 200);

            const Atlas atlas = parseAtlas(readText(assetPath(atlasFile)));
            ASSERT_FALSE(atlas.page.empty());
            Surface page = loadImage((std::filesystem::path(assetPath(atlasFile)).parent_path() / atlas.page).string());
            ASSERT_TRUE(page) << "page " << atlas.page;
            // Region positions are pixels of this page, so the bounds checks below mean something
            // only if the declared size is the image's real one.
            EXPECT_EQ(page->w, atlas.width);
            EXPECT_EQ(page->h, atlas.height);
            const rapidjson::Value& skin = skeleton["skins"]["default"];
            for (const rapidjson::Value& slot : skeleton["slots"].GetArray()) {
                const std::string attachment = slot["attachment"].GetString();
                SCOPED_TRACE(attachment);
                EXPECT_TRUE(bones.count(slot["bone"].GetString()));
                ASSERT_TRUE(skin.HasMember(slot["name"].GetString()));
                // The skin is keyed by slot name and then by attachment name. The same attachment
                // name must also be the region's name in the atlas.
                ASSERT_TRUE(skin[slot["name"].GetString()].HasMember(attachment.c_str()));
                ASSERT_TRUE(atlas.regions.count(attachment)) << "region missing from the atlas";
                const AtlasRegion& region = atlas.regions.at(attachment);
                EXPECT_GT(region.w, 0);
                EXPECT_LE(region.x + region.w, atlas.width);
                EXPECT_LE(region.y + region.h, atlas.height);
            }
        }
    }
}

}  // namespace
}  // namespace assettest
