// Label layout with real TrueType metrics and with the text .fnt format: measuring,
// wrapping, alignment, overflow, hand-set boxes, and the bad-font rules.
#include "RenderTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/render/TrueTypeFont.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextWrapper.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Every character 10 units wide.
float fixedWidth(const std::string& text)
{
    // Counts code points and not bytes, so the accented word in the cases below is 5 bytes long
    // but 30 units wide.
    return 10.0f * static_cast<float>(TextWrapper::codePoints(text).size());
}

} // namespace

TEST(TextWrapperTest, BreaksAtNewlinesAndBeforeOverflowingWords)
{
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // Width 0 turns wrapping off. A line may fill the width exactly: "one two" is 7 characters, 70
    // units, and stays whole at 70. The blank at a wrap is dropped, while the one in front of a
    // newline stays, hence "that ". Leading blanks stay too, and empty text still gives one empty
    // line.
    const Case cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 70, {"one two", "three"}},
        {"one two three", 75, {"one two", "three"}},
        {"one two three", 130, {"one two three"}},
        {"a\nb\n\nc", 0, {"a", "b", "", "c"}},
        {"Post on your timeline that \nyou are playing", 120, {"Post on your", "timeline", "that ", "you are", "playing"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"  lead", 60, {"  lead"}},
        {"", 50, {""}},
        {"\xC3\xA9t\xC3\xA9 ok", 30, {"\xC3\xA9t\xC3\xA9", "ok"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextWrapper::wrap(c.text, c.width, fixedWidth), c.lines) << "\"" << c.text << "\" at " << c.width;
}

// Gives each test a private font folder on the search path, so labels can ask for the font by bare
// file name as the game does.
class LabelTest : public RenderTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so nothing it does can override the search path set below.
        RenderTest::SetUp();
        // The game's TrueType font name, blank included, under a resource folder.
        _fonts = std::filesystem::temp_directory_path() / ("vellum-label-fonts-" + std::to_string(::getpid()));
        // The process id in the folder name keeps test processes that run side by side from
        // deleting each other's fonts in TearDown.
        std::filesystem::create_directories(_fonts / "fonts/ipad");
        // Overwriting matters when a crashed run with the same process id left its copy behind;
        // copy_file would otherwise throw.
        std::filesystem::copy_file(systemFontPath(), _fonts / "fonts/ipad/Marker Felt.ttf",
                                   std::filesystem::copy_options::overwrite_existing);
        FileUtils::getInstance()->setSearchPaths({(_fonts / "fonts/ipad").string()});
    }
    void TearDown() override
    {
        // Purged before the base tear-down, so no bitmap font loaded by one test is handed to the
        // next.
        BitmapFont::purgeAll();
        RenderTest::TearDown();
        // The overload taking an error code doesn't throw, so a folder that can't be removed does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(_fonts, ignored);
    }
    std::filesystem::path _fonts;
};

TEST_F(LabelTest, TrueTypeContentSizeComesFromTheFontsRealMetrics)
{
    Label* label = Label::createWithTTF("Hello, mate", "Marker Felt.ttf", 16);
    ASSERT_NE(label, nullptr);
    auto font = TrueTypeFont::open(systemFontPath(), 16);
    ASSERT_TRUE(font);
    // The same font file opened directly at the same size serves as the yardstick, so no pixel
    // widths are written into the test.
    EXPECT_FLOAT_EQ(label->getContentSize().width, static_cast<float>(font->measureWidth("Hello, mate")));
    EXPECT_FLOAT_EQ(label->getContentSize().height, static_cast<float>(font->lineSkip()));
    // Guards against both sides of the comparison above agreeing on a width near zero.
    EXPECT_GT(label->getContentSize().width, 60.0f);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // Longer text is wider; a second line adds one line height.
    const float oneLine = label->getContentSize().height;
    const float width = label->getContentSize().width;
    label->setString("Hello, mate!!");
    EXPECT_GT(label->getContentSize().width, width);
    label->setString("Hello\nmate");
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * oneLine);
}

TEST_F(LabelTest, TrueTypeWrapsAtTheDimensionsWidthWithAutomaticHeight)
{
    const std::string text = "Sorry, but something went wrong. This wasn't expected. Can you please try again?";
    Label* label = Label::createWithTTF(text, "Marker Felt.ttf", 16, Size(150, 0), TextHAlignment::Center);
    ASSERT_NE(label, nullptr);
    // Makes sure the text really wrapped; with a single line the checks below would prove little.
    ASSERT_GE(label->getStringNumLines(), 3);
    for (int i = 0; i < label->getStringNumLines(); ++i)
        EXPECT_LE(label->getLineWidth(i), 150.0f) << label->getLines()[i];
    // The content takes the width asked for, not that of the widest line, while the height of 0 is
    // replaced by the height of all lines.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 150.0f);
    EXPECT_FLOAT_EQ(label->getContentSize().height, label->getLineHeight() * label->getStringNumLines());
    // Words stay whole: joining the lines with blanks gives the text back.
    std::string joined;
    for (const std::string& line : label->getLines())
        joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, text);
}

TEST_F(LabelTest, AWordIsBrokenOnlyWhenItAloneIsWiderThanTheLine)
{
    const std::string text = "Complete the course as quickly as you can";
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        // find gives npos after the last word; min turns that into the text's length, and end + 1
        // then passes the size and ends the loop.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    Label* label = Label::createWithTTF(text, "Marker Felt.ttf", 16);
    ASSERT_NE(label, nullptr);
    // One label is laid out again at 37 widths, from narrower than a long word to wide enough for
    // several words.
    for (float width = 20.0f; width <= 200.0f; width += 5.0f) {
        SCOPED_TRACE(width);
        label->setDimensions(width, 0);
        // Every piece of a line is a whole word, unless its word alone is wider than the
        // line; the pieces in order give the words back.
        std::string joined;
        for (const std::string& line : label->getLines()) {
            for (std::size_t start = 0; start < line.size();) {
                const std::size_t end = std::min(line.find(' ', start), line.size());
                const std::string piece = line.substr(start, end - start);
                const bool whole = std::find(words.begin(), words.end(), piece) != words.end();
                // A fragment is accepted only if it is part of a word that alone measures more
                // than the current width, so a word that would have fitted on the next line may
                // not be split.
                const bool brokenWord = std::any_of(words.begin(), words.end(), [&](const std::string& word) {
                    return word.find(piece) != std::string::npos && label->measure(word) > width;
                });
                EXPECT_TRUE(whole || brokenWord) << "\"" << piece << "\" in \"" << line << "\"";
                joined += piece;
                start = end + 1;
            }
        }
        // Blanks are left out of the comparison because a wrap between words swallows one and a
        // break inside a word has none; lost, repeated or reordered letters still show.
        std::string letters = text;
        letters.erase(std::remove(letters.begin(), letters.end(), ' '), letters.end());
        EXPECT_EQ(joined, letters);
    }
}

TEST_F(LabelTest, TheTextRectIsWhereTheLinesAreDrawnEvenOutsideAHandSetBox)
{
    Label* label = Label::createWithTTF("Underground Car Park", "Marker Felt.ttf", 16, Size(), TextHAlignment::Center);
    ASSERT_NE(label, nullptr);
    const float width = label->getLineWidth(0);
    const float lineHeight = label->getLineHeight();
    EXPECT_EQ(label->getTextRect(), Rect(0, 0, width, lineHeight));
    // The box is 40 narrower than the text, so a centred line sticks out 20 on each side and
    // starts at -20. It is also 10 taller, and as y runs upwards the line's top lies at lineHeight
    // + 10.
    label->setContentSize(Size(width - 40.0f, lineHeight + 10.0f));
    const Rect spilled = label->getTextRect();
    EXPECT_FLOAT_EQ(spilled.getMinX(), -20.0f) << "centred in the narrower box";
    EXPECT_FLOAT_EQ(spilled.size.width, width);
    EXPECT_FLOAT_EQ(spilled.getMaxY(), lineHeight + 10.0f) << "the first line starts at the top";
    label->setString("");
    EXPECT_EQ(label->getTextRect(), Rect());
}

TEST_F(LabelTest, TrueTypeAtContentScaleTwoMeasuresInPointsLikeScaleOne)
{
    Label* atOne = Label::createWithTTF("Grubble Factor: 10/20", "Marker Felt.ttf", 22);
    ASSERT_NE(atOne, nullptr);
    // The first label is laid out before the factor changes but measured after it, so the test
    // also relies on a finished label keeping its size in points.
    Director::getInstance()->setContentScaleFactor(2.0f);
    Label* atTwo = Label::createWithTTF("Grubble Factor: 10/20", "Marker Felt.ttf", 22);
    ASSERT_NE(atTwo, nullptr);
    // The slack is there because font metrics are rounded to pixels and need not double exactly
    // with the scale.
    EXPECT_NEAR(atTwo->getContentSize().width, atOne->getContentSize().width, 1.5f);
    EXPECT_NEAR(atTwo->getContentSize().height, atOne->getContentSize().height, 1.0f);
}

TEST_F(LabelTest, HandSetContentSizeIsKeptAsTheBoxUntilSetAgain)
{
    Label* label = Label::createWithTTF("Initializing Game Sounds", "Marker Felt.ttf", 16);
    ASSERT_NE(label, nullptr);
    label->setContentSize(Size(480, 50));
    label->setString("Initializing Game Database");
    // Changing the string lays the text out again but must not shrink the box back to the text.
    EXPECT_EQ(label->getContentSize(), Size(480, 50));
    // setDimensions replaces the hand-set box: the width becomes 100 and the height follows the
    // wrapped lines again.
    label->setDimensions(100, 0);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 100.0f);
    EXPECT_GT(label->getStringNumLines(), 1);
}

TEST_F(LabelTest, MissingOrBrokenFontFilesGiveNullAndAnErrorNamingTheFile)
{
    // The errors are expected here; quiet or not, last() must still hold the latest one, which the
    // checks below read.
    AssetErrors::getInstance()->setQuiet(true);
    EXPECT_EQ(Label::createWithTTF("x", "No Such Font.ttf", 16), nullptr);
    EXPECT_NE(AssetErrors::getInstance()->last().find("No Such Font.ttf"), std::string::npos);
    // This file exists but is no TrueType font, so the failure comes from opening it as one and
    // not from looking it up.
    EXPECT_EQ(Label::createWithTTF("x", fixturePath("tiny-font.fnt"), 16), nullptr);
    EXPECT_NE(AssetErrors::getInstance()->last().find("tiny-font.fnt"), std::string::npos);

    EXPECT_EQ(Label::createWithBMFont("missing.fnt", "x"), nullptr);
    EXPECT_NE(AssetErrors::getInstance()->last().find("missing.fnt"), std::string::npos);
    EXPECT_EQ(Label::createWithBMFont("tiny-sheet.plist", "x"), nullptr);
    EXPECT_NE(AssetErrors::getInstance()->last().find("tiny-sheet.plist"), std::string::npos);

    // A .fnt whose page image is missing.
    const std::filesystem::path broken = _fonts / "broken.fnt";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the label reads it.
    std::ofstream(broken) << "common lineHeight=16 base=13\npage id=0 file=\"gone.png\"\n";
    EXPECT_EQ(Label::createWithBMFont(broken.string(), "x"), nullptr);
    // The error must name the missing page image, not only the .fnt that refers to it.
    EXPECT_NE(AssetErrors::getInstance()->last().find("gone.png"), std::string::npos);
}

TEST_F(LabelTest, BitmapFontMeasuresAdvancesAndKerning)
{
    Label* label = Label::createWithBMFont("tiny-font.fnt", "AB");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(22, 16)); // 12 + 12 - 2 kerning
    label->setString("A B");
    EXPECT_EQ(label->getContentSize(), Size(30, 16)); // 12 + 6 + 12
    label->setString("ABxC"); // unknown characters take no room
    // AB takes 12 + 12 - 2 = 22, x adds nothing and C adds 12, which makes 34.
    EXPECT_EQ(label->getContentSize(), Size(34, 16));
    label->setString("");
    // An empty string has no height either, not one line of 16.
    EXPECT_EQ(label->getContentSize(), Size(0, 0));

    // At content scale 2 (fonts made at 2x) the sizes in points halve.
    BitmapFont::purgeAll();
    // Fonts and textures are both dropped so the font is loaded afresh under the new factor; a
    // cached one could keep its old sizes. Then 22 x 16 becomes 11 x 8.
    TextureCache::getInstance()->removeAllTextures();
    Director::getInstance()->setContentScaleFactor(2.0f);
    Label* halved = Label::createWithBMFont("tiny-font.fnt", "AB");
    ASSERT_NE(halved, nullptr);
    EXPECT_EQ(halved->getContentSize(), Size(11, 8));
}

TEST_F(LabelTest, BitmapFontMaximumLineWidthOverflowAndAlignment)
{
    Label* label = Label::createWithBMFont("tiny-font.fnt", "AB AB AB", TextHAlignment::Center, 50);
    ASSERT_NE(label, nullptr);
    // Two words need 22 + 6 + 22 = 50, exactly the maximum, so they share a line; the third would
    // bring it to 78.
    ASSERT_EQ(label->getStringNumLines(), 2); // "AB AB" (50) and "AB" (22)
    EXPECT_EQ(label->getContentSize(), Size(50, 32));

    // The old maximum of 50 is cleared so that the dimensions' 25 is the only width limiting a
    // line.
    label->setMaxLineWidth(0);
    label->setDimensions(25, 10);
    label->setOverflow(Label::Overflow::ResizeHeight);
    EXPECT_EQ(label->getStringNumLines(), 3);
    // Each AB is 22 wide, so 25 holds one per line: 3 lines of 16 give 48 and the height of 10 is
    // overridden.
    EXPECT_EQ(label->getContentSize(), Size(25, 48));
    label->setOverflow(Label::Overflow::None);
    // The height asked for was remembered while ResizeHeight was on and comes back without being
    // set again.
    EXPECT_EQ(label->getContentSize(), Size(25, 10));
    label->setDimensions(25, 40);
    label->setOverflow(Label::Overflow::Clamp);
    // A height of 40 has room for two whole lines of 16; the third would end at 48 and is dropped.
    EXPECT_EQ(label->getStringNumLines(), 2);

    // Scale shrinks what the parent sees, not the content.
    label->setOverflow(Label::Overflow::ResizeHeight);
    label->setScale(0.5f);
    EXPECT_EQ(label->getContentSize(), Size(25, 48));
    EXPECT_FLOAT_EQ(label->getBoundingBox().size.width, 12.5f);
}

TEST_F(LabelTest, BitmapGlyphQuadsSitOnTheirLinesWithAlignment)
{
    RefPtr<Scene> scene = Scene::create();
    Label* label = Label::createWithBMFont("tiny-font.fnt", "A\nAB", TextHAlignment::Right);
    ASSERT_NE(label, nullptr);
    // With the anchor at the lower left, the label's box starts at exactly (100, 100), and the
    // expected glyph positions can be added up from there.
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(100, 100);
    scene->addChild(label);
    HeadlessRenderer renderer(480, 320);
    renderer.setRecording(true);
    renderer.beginFrame(RenderColor{0, 0, 0, 255});
    scene->visit(&renderer, AffineTransform::identity(), 0);
    renderer.endFrame();
    const auto& draws = renderer.records();
    // One record for each visible glyph, in text order; the newline draws nothing.
    ASSERT_EQ(draws.size(), 3u);
    // Box 22 x 32. First line "A" right-aligned: x 100 + 22 - 12, top 132 - yoffset 1.
    EXPECT_FLOAT_EQ(draws[0].bounds.x, 110.0f);
    EXPECT_FLOAT_EQ(draws[0].bounds.y + draws[0].bounds.height, 131.0f);
    EXPECT_FLOAT_EQ(draws[0].bounds.height, 14.0f);
    // Second line "AB" starts at the left edge; B moved 2 by kerning.
    EXPECT_FLOAT_EQ(draws[1].bounds.x, 100.0f);
    // The second line's top is one line lower, at 132 - 16 = 116, less the glyph's yoffset of 1.
    EXPECT_FLOAT_EQ(draws[1].bounds.y + draws[1].bounds.height, 115.0f);
    // A advances 12 from x 100 and kerning takes back 2, so B starts at 110.
    EXPECT_FLOAT_EQ(draws[2].bounds.x, 110.0f);
}

TEST_F(LabelTest, TrueTypeTextReachesThePixelsInItsColour)
{
    std::string error;
    auto renderer = SdlRenderer::createOffscreen(240, 80, &error);
    ASSERT_TRUE(renderer) << error;
    // The design size equals the pixel size, so one point is one pixel and the label's box can be
    // compared with pixel positions.
    renderer->setDesignResolution(240, 80);
    RefPtr<Scene> scene = Scene::create();
    Label* label = Label::createWithTTF("MMMM", "Marker Felt.ttf", 30);
    ASSERT_NE(label, nullptr);
    label->setTextColor(Color4B(78, 32, 15, 255));
    label->setPosition(120, 40);
    scene->addChild(label);
    renderer->beginFrame(RenderColor{255, 255, 255, 255});
    scene->visit(renderer.get(), AffineTransform::identity(), 0);
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    // Read before endFrame, because SDL does not promise the back buffer's content once a frame
    // has been presented.
    ASSERT_TRUE(renderer->readPixels(pixels, width, height));
    renderer->endFrame();
    // Count dark brown pixels inside the label's box and outside it.
    const Rect box = label->getBoundingBox();
    int inside = 0, outside = 0;
    // Pixel rows run down from the top while points run up from the bottom, so row y is tested at
    // height - y - 0.5, the pixel's centre: row 0 of 80 lies at 79.5.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = pixels.data() + (y * width + x) * 4;
            // The limits sit above the text colour 78, 32, 15 but far below white. With plain
            // blending a pixel needs roughly four fifths coverage to count, so the soft glyph
            // edges are left out.
            const bool brown = p[0] < 120 && p[1] < 80 && p[2] < 60;
            if (!brown)
                continue;
            (box.containsPoint(Vec2(x + 0.5f, height - y - 0.5f)) ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}
