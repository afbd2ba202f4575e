// Text .fnt and property-list sheet parsing, including the malformed files that must fail
// with an error that names the file.
#include "FixturePaths.h"

#include "engine/base/GeometryText.h"
#include "engine/scene/BitmapFontParser.h"
#include "engine/scene/SpriteSheetParser.h"

#include <gtest/gtest.h>

using namespace engine;

// Feeds text to the bitmap font, sprite sheet and geometry parsers and checks what they read or
// how they refuse it. Both file parsers take the text, a file name used in messages, a result to
// fill and an error string, and return whether they succeeded. Good input is asserted to parse
// before its fields are read. Bad input runs through tables of cases, each of which must return
// false with an error holding the file name and a fragment naming the cause. The geometry text is
// tested alone too, since sheets carry their rectangles, offsets and sizes in that form.
TEST(BitmapFontParserTest, ReadsCommonPagesGlyphsAndKerning)
{
    BitmapFontData font;
    std::string error;
    ASSERT_TRUE(BitmapFontParser::parse(fixtureText("tiny-font.fnt"), "tiny-font.fnt", font, error)) << error;
    EXPECT_EQ(font.face, "Tiny Test");
    EXPECT_EQ(font.lineHeight, 16);
    EXPECT_EQ(font.base, 13);
    // Asserted, not just expected, because indexing an empty vector on the next line would be
    // undefined.
    ASSERT_EQ(font.pages.size(), 1u);
    EXPECT_EQ(font.pages[0], "tiny-font.png");
    ASSERT_NE(font.glyph('B'), nullptr);
    EXPECT_EQ(font.glyph('B')->x, 16);
    EXPECT_EQ(font.glyph('B')->yOffset, 1);
    EXPECT_EQ(font.glyph(' ')->xAdvance, 6);
    // A character the font lacks gives null, so a lookup needs a check before it is dereferenced.
    EXPECT_EQ(font.glyph('z'), nullptr);
    // Kerning belongs to an ordered pair: A then B moves by -2, while B then A has no entry and
    // gives 0.
    EXPECT_EQ(font.kerning('A', 'B'), -2);
    EXPECT_EQ(font.kerning('B', 'A'), 0);
}

TEST(BitmapFontParserTest, QuotedValuesMayHoldBlanksAndCrLfEndingsAreAccepted)
{
    // The last value on each line is followed by a carriage return, which must not become part of
    // it: page=0 has to read as 0, or the glyph would name no declared page.
    const std::string text = "info face=\"Marker Felt Wide\" size=32\r\n"
                             "common lineHeight=40 base=30\r\n"
                             "page id=0 file=\"board title.png\"\r\n"
                             "char id=65 x=1 y=2 width=3 height=4 xoffset=-1 yoffset=5 xadvance=6 page=0\r\n";
    BitmapFontData font;
    std::string error;
    ASSERT_TRUE(BitmapFontParser::parse(text, "x.fnt", font, error)) << error;
    EXPECT_EQ(font.face, "Marker Felt Wide");
    EXPECT_EQ(font.pages[0], "board title.png");
    // Character id 65 is 'A'; its offset also shows that negative numbers are read.
    EXPECT_EQ(font.glyph('A')->xOffset, -1);
    EXPECT_EQ(font.glyph('A')->xAdvance, 6);
}

TEST(BitmapFontParserTest, MalformedFilesFailWithTheFileNamed)
{
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    // Each text breaks one rule, and the fragment ties the error to it. A glyph on page 3 when
    // only page 0 is declared must name page 3, while a file whose only page has id 1 must name
    // the absent page 0. The last three cases also leave out base, yet their errors must still
    // name the page or the quote.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"binary", std::string("BMF\x03\x01", 5), "binary"},
        {"no common line", "info face=x\npage id=0 file=\"a.png\"\n", "common"},
        {"no page", "common lineHeight=10 base=8\n", "page"},
        {"bad number", "common lineHeight=ten base=8\npage id=0 file=\"a.png\"\n", "lineHeight"},
        {"undeclared page", "common lineHeight=10\npage id=0 file=\"a.png\"\nchar id=65 width=1 height=1 page=3\n",
         "page 3"},
        {"unclosed quote", "common lineHeight=10\npage id=0 file=\"a.png\n", "quote"},
        {"gap in pages", "common lineHeight=10\npage id=1 file=\"b.png\"\n", "page 0"},
    };
    for (const Case& c : cases) {
        // A fresh result and error for each case keep an earlier message from satisfying a later
        // check.
        BitmapFontData font;
        std::string error;
        EXPECT_FALSE(BitmapFontParser::parse(c.text, "fonts/broken.fnt", font, error)) << c.what;
        EXPECT_NE(error.find("fonts/broken.fnt"), std::string::npos) << c.what << ": " << error;
        // No fragment occurs in the file name, so the name alone cannot satisfy this check.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SpriteSheetParserTest, ReadsFormatTwoFramesWithTrimAndRotation)
{
    SpriteSheetData sheet;
    std::string error;
    ASSERT_TRUE(SpriteSheetParser::parse(fixtureText("tiny-sheet.plist"), "tiny-sheet.plist", sheet, error)) << error;
    EXPECT_EQ(sheet.format, 2);
    EXPECT_EQ(sheet.textureFileName, "tiny-sheet.png");
    ASSERT_EQ(sheet.frames.size(), 4u);
    // Frames are found by name, so the test does not depend on their order. The pointers refer to
    // elements of the vector and hold only while it is unchanged.
    const SheetFrame* trimmed = nullptr;
    const SheetFrame* rotated = nullptr;
    for (const SheetFrame& frame : sheet.frames) {
        if (frame.name == "trimmed.png")
            trimmed = &frame;
        if (frame.name == "rotated.png")
            rotated = &frame;
    }
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->rect, Rect(48, 0, 16, 16));
    EXPECT_EQ(trimmed->offset, Vec2(2, -1));
    // The source size stays larger than the 16 x 16 rectangle, which records that 8 columns and 4
    // rows were trimmed.
    EXPECT_EQ(trimmed->sourceSize, Size(24, 20));
    EXPECT_FALSE(trimmed->rotated);
    ASSERT_NE(rotated, nullptr);
    EXPECT_TRUE(rotated->rotated);
}

TEST(SpriteSheetParserTest, ReadsFormatThreeAndDefaultsTheSourceSize)
{
    // The metadata comes after the frames, so the format must be found wherever it stands in the
    // dictionary. The first offset has blanks inside its braces, and the aliases array has to be
    // passed over without an error.
    const std::string xml = R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>frames</key><dict>
          <key>car.png</key><dict>
            <key>aliases</key><array/>
            <key>spriteOffset</key><string>{ -1.5 , 2 }</string>
            <key>spriteSize</key><string>{10,20}</string>
            <key>spriteSourceSize</key><string>{14,24}</string>
            <key>textureRect</key><string>{{3,4},{10,20}}</string>
            <key>textureRotated</key><true/>
          </dict>
          <key>plain.png</key><dict><key>textureRect</key><string>{{0,0},{5,6}}</string></dict>
        </dict>
        <key>metadata</key><dict><key>format</key><integer>3</integer>
          <key>realTextureFileName</key><string>cars.png</string></dict>
        </dict></plist>)";
    SpriteSheetData sheet;
    std::string error;
    ASSERT_TRUE(SpriteSheetParser::parse(xml, "cars.plist", sheet, error)) << error;
    EXPECT_EQ(sheet.textureFileName, "cars.png");
    ASSERT_EQ(sheet.frames.size(), 2u);
    // The rectangle keeps the width and height as written, 10 x 20, although the frame is marked
    // as rotated.
    EXPECT_EQ(sheet.frames[0].rect, Rect(3, 4, 10, 20));
    EXPECT_TRUE(sheet.frames[0].rotated);
    EXPECT_EQ(sheet.frames[0].offset, Vec2(-1.5f, 2));
    EXPECT_EQ(sheet.frames[0].sourceSize, Size(14, 24));
    // plain.png gives no source size, so it takes the 5 x 6 of its texture rectangle.
    EXPECT_EQ(sheet.frames[1].sourceSize, Size(5, 6));
}

namespace {

// A format-2 sheet of one frame "b.png".
std::string frame2(const std::string& rect, const std::string& offset, const std::string& sourceSize)
{
    // The arguments go into the XML unescaped, so they must not contain markup characters. There
    // is no metadata, so the parser has to settle on the format without being told.
    return "<plist><dict><key>frames</key><dict><key>b.png</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>" + offset + "</string><key>sourceSize</key><string>" + sourceSize +
           "</string></dict></dict></dict></plist>";
}

} // namespace

TEST(GeometryTextTest, NumbersThatAreNotFiniteMakeTheTextMalformed)
{
    // A float ends near 3.4e38, so 1e39 and 4e300 are finite as doubles but infinite once
    // narrowed. A check made only before narrowing would let them through.
    for (const char* text : {"{nan,1}", "{1,NAN}", "{inf,1}", "{1,-infinity}", "{4,4e300}", "{1e39,0}"}) {
        // Starting from (7, 7) shows that a failed parse leaves its output alone, even for
        // {4,4e300}, where the first number is good.
        Vec2 point(7, 7);
        EXPECT_FALSE(parsePoint(text, point)) << text;
        EXPECT_EQ(point, Vec2(7, 7)) << text;
        // This form has no way to report failure, so malformed text gives the default point
        // instead.
        EXPECT_EQ(pointFromString(text), Vec2()) << text;
        Size size;
        EXPECT_FALSE(parseSize(text, size)) << text;
    }
    Rect rect;
    EXPECT_FALSE(parseRect("{{0,0},{nan,4}}", rect));
    EXPECT_EQ(rectFromString("{{0,0},{4,4e300}}"), Rect());
    ASSERT_TRUE(parseRect("{{1,2},{3e38,1e-50}}", rect)); // large but finite, and underflow to zero
    EXPECT_EQ(rect, Rect(1, 2, 3e38f, 0));
}

TEST(SpriteSheetParserTest, MalformedSheetsFailWithTheFileNamed)
{
    struct Case {
        const char* what;
        std::string xml;
        const char* expected;
    };
    // The numeric cases keep the rest of the frame usable, so the error must come from the one bad
    // value. In the overflowing source size, for example, the rectangle {{0,0},{4,4}} is good and
    // only 4e300 is at fault. The format 9 sheet has an empty frames dictionary, so no frame can
    // be what fails.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"not xml", "frames = {}", "XML"},
        {"not a plist", "<root/>", "property list"},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>", "frames"},
        {"frame not a dict", "<plist><dict><key>frames</key><dict><key>a.png</key><string>x</string></dict></dict></plist>",
         "a.png"},
        {"frame without rectangle",
         "<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>offset</key><string>{0,0}</string></dict>"
         "</dict></dict></plist>",
         "a.png"},
        {"garbage rectangle",
         "<plist><dict><key>frames</key><dict><key>b.png</key><dict><key>frame</key><string>wide</string></dict>"
         "</dict></dict></plist>",
         "b.png"},
        {"not-a-number rectangle", frame2("{{0,0},{nan,4}}", "{0,0}", "{4,4}"), "no usable rectangle"},
        {"infinite rectangle", frame2("{{0,0},{inf,4}}", "{0,0}", "{4,4}"), "no usable rectangle"},
        {"overflowing source size", frame2("{{0,0},{4,4}}", "{0,0}", "{4,4e300}"), "\"sourceSize\""},
        {"not-a-number offset", frame2("{{0,0},{4,4}}", "{nan,0}", "{4,4}"), "\"offset\""},
        {"infinite format-3 offset",
         "<plist><dict><key>frames</key><dict><key>b.png</key><dict><key>textureRect</key><string>{{0,0},{4,4}}"
         "</string><key>spriteOffset</key><string>{-inf,0}</string></dict></dict></dict></plist>",
         "\"spriteOffset\""},
        {"format-0 width beyond a float",
         "<plist><dict><key>frames</key><dict><key>b.png</key><dict><key>x</key><real>0</real><key>y</key>"
         "<real>0</real><key>width</key><real>1e39</real><key>height</key><real>4</real></dict></dict></dict></plist>",
         "\"width\""},
        {"format-0 offset not a number",
         "<plist><dict><key>frames</key><dict><key>b.png</key><dict><key>width</key><real>4</real><key>height</key>"
         "<real>4</real><key>offsetX</key><real>nan</real></dict></dict></dict></plist>",
         "\"offsetX\""},
        {"unknown format",
         "<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>format</key><integer>9</integer>"
         "</dict></dict></plist>",
         "format 9"},
    };
    for (const Case& c : cases) {
        SpriteSheetData sheet;
        std::string error;
        EXPECT_FALSE(SpriteSheetParser::parse(c.xml, "levels/people/broken.plist", sheet, error)) << c.what;
        // The whole path is required, folders included, so that sheets of the same name in
        // different folders can be told apart.
        EXPECT_NE(error.find("levels/people/broken.plist"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}
