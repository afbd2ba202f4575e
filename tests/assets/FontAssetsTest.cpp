// Fonts: the TrueType font loads under its game name with real metrics, and each bitmap
// font's .fnt parses, covers printable ASCII and finds its page image beside it.

#include "tests/assets/AssetTestSupport.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace assettest {
namespace {

// Each text line of a bitmap font description is split into key and value strings, which the
// second test gathers into the page name, the page size and the list of characters. Only after the
// whole file is read are those checked against one another and against the page image. The first
// test is separate and measures text through SDL_ttf between TTF_Init and TTF_Quit. Both repeat
// their checks for each entry of resolutions().
std::map<std::string, std::string> fields(const std::string& line)
{
    // The quoted form is tried first, so a value with spaces inside quotes stays whole, while a
    // bare value ends at the next space.
    static const std::regex field(R"((\w+)=("[^"]*"|\S+))");
    std::map<std::string, std::string> result;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), field); it != std::sregex_iterator(); ++it) {
        std::string value = (*it)[2];
        if (value.size() >= 2 && value.front() == '"') {
            // Drops both quotes: "a.png" is 7 characters with them, and the 5 from index 1 remain.
            value = value.substr(1, value.size() - 2);
        }
        result[(*it)[1]] = value;
    }
    return result;
}

TEST(FontAssets, TrueTypeFontLoadsWithRealMetrics)
{
    ASSERT_EQ(TTF_Init(), 0);
    for (const Resolution& resolution : resolutions()) {
        const std::string relative = resolution.fontFolder + "/Marker Felt.ttf";
        SCOPED_TRACE(relative);
        ASSERT_TRUE(assetExists(relative));
        for (int size : {16, 18, 22, 30}) {
            TTF_Font* font = TTF_OpenFont(assetPath(relative).c_str(), size);
            ASSERT_NE(font, nullptr) << TTF_GetError();
            int shortWidth = 0;
            int longWidth = 0;
            int height = 0;
            TTF_SizeUTF8(font, "Ok", &shortWidth, &height);
            TTF_SizeUTF8(font, "Mission 1 - Pass Finish Line", &longWidth, &height);
            EXPECT_GT(shortWidth, 0);
            // The long text has 28 characters against 2, so a factor of five leaves room for
            // narrow letters and spaces.
            EXPECT_GT(longWidth, shortWidth * 5);
            EXPECT_GT(height, size / 2);
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, 'W'));
            TTF_CloseFont(font);
        }
    }
    TTF_Quit();
}

TEST(FontAssets, BitmapFontsCoverPrintableAsciiWithTheirPageBeside)
{
    const rapidjson::Document fonts = manifest("fonts.json");
    for (const rapidjson::Value& font : fonts["bitmap"].GetArray()) {
        for (const Resolution& resolution : resolutions()) {
            const std::string relative = resolution.fontFolder + "/" + font["file"].GetString();
            SCOPED_TRACE(relative);
            ASSERT_TRUE(assetExists(relative));
            std::istringstream text(readText(assetPath(relative)));
            std::string line;
            std::set<int> ids;
            std::string page;
            int lineHeight = 0;
            int scaleW = 0;
            int scaleH = 0;
            std::vector<std::map<std::string, std::string>> chars;
            while (std::getline(text, line)) {
                const auto values = fields(line);
                // The space in each prefix matters: a "chars count=" line must not be taken for a
                // "char " entry. A missing key makes at() throw, which fails the test.
                if (line.rfind("common ", 0) == 0) {
                    lineHeight = std::stoi(values.at("lineHeight"));
                    scaleW = std::stoi(values.at("scaleW"));
                    scaleH = std::stoi(values.at("scaleH"));
                } else if (line.rfind("page ", 0) == 0) {
                    page = values.at("file");
                } else if (line.rfind("char ", 0) == 0) {
                    ids.insert(std::stoi(values.at("id")));
                    chars.push_back(values);
                }
            }
            EXPECT_GT(lineHeight, 20 * resolution.scale);
            for (int id = 32; id <= 126; ++id) {
                EXPECT_TRUE(ids.count(id)) << "character " << id;
            }
            // Joining an empty name would give the folder itself, so stop before trying to load
            // it.
            ASSERT_FALSE(page.empty());
            Surface pageImage = loadImage((std::filesystem::path(assetPath(relative)).parent_path() / page).string());
            ASSERT_TRUE(pageImage) << "page " << page;
            EXPECT_EQ(pageImage->w, scaleW);
            EXPECT_EQ(pageImage->h, scaleH);
            for (const auto& c : chars) {
                // A glyph may touch the page edge: x 500 with width 12 just fits a page 512 wide.
                EXPECT_LE(std::stoi(c.at("x")) + std::stoi(c.at("width")), scaleW);
                EXPECT_LE(std::stoi(c.at("y")) + std::stoi(c.at("height")), scaleH);
                EXPECT_GT(std::stoi(c.at("xadvance")), 0);
            }
        }
    }
}

}  // namespace
}  // namespace assettest
