// Pictures from outside are read as what they claim to be: PNG and JPEG only, and none that
// declares more pixels than a texture may hold.
#include "FixturePaths.h"

#include "engine/render/HeadlessRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ImageHeader.h"
#include "engine/scene/Image.h"
#include "engine/testing/HeadlessHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Feeds ImageCodec and ImageHeader pictures that must be turned away and checks both the refusal
// and the wording of its error. Fixture files go in as bytes and by path, cut or patched headers
// go in from memory, and PNGs written to the temp folder probe the exact size limits. A limit can
// come from the codec's own cap, from a side passed by the caller or from the running renderer,
// which is why the last test starts a harness before it loads an Image. Errors are matched by
// fragment, so rewording a message in the codec breaks these tests.
std::vector<std::uint8_t> bytesOf(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

struct HostileCase {
    const char* file;
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HostileCase; without it a failing case is listed as raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.file; }

class HostilePictureTest : public ::testing::TestWithParam<HostileCase> {};

} // namespace

TEST_P(HostilePictureTest, IsRefusedWithItsReasonBeforeDecoding)
{
    const std::string path = fixturePath(GetParam().file);
    const std::vector<std::uint8_t> bytes = bytesOf(fixtureText(GetParam().file));
    // fixtureText returns an empty string for a file it can't open, so a missing fixture stops
    // here with its path instead of failing later on the wrong reason.
    ASSERT_FALSE(bytes.empty()) << path;

    PixelBuffer out;
    std::string error;
    EXPECT_FALSE(ImageCodec::decodeBytes(bytes.data(), bytes.size(), out, &error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    EXPECT_TRUE(out.empty());

    // Without this the second search could succeed on text left over from the first call.
    error.clear();
    EXPECT_FALSE(ImageCodec::decodeFile(path, out, &error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    // Only the call by path knows the file, so its message must name it as well as give the
    // reason.
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_TRUE(out.empty());
}

// Decoded to four bytes a pixel, the 20000 x 20000 picture would take 1.6 GB, so the refusal has
// to come from the declared size alone.
INSTANTIATE_TEST_SUITE_P(Fixtures, HostilePictureTest,
                         ::testing::Values(HostileCase{"hostile-huge.gif", "not a PNG or JPEG picture"},
                                           HostileCase{"hostile-text.svg", "not a PNG or JPEG picture"},
                                           HostileCase{"hostile-huge.png", "declares 20000 x 20000 pixels"},
                                           HostileCase{"hostile-huge.jpg", "declares 16724 x 18756 pixels"}));

TEST(ImageCodecLimitTest, TheHugeJpegIsARealJpegRefusedOnlyForItsSize)
{
    std::vector<std::uint8_t> bytes = bytesOf(fixtureText("hostile-huge.jpg"));
    ASSERT_EQ(ImageHeader::read(bytes.data(), bytes.size()).width(), 16724);
    // Frame height and width follow the SOF0 marker's length and precision.
    const std::uint8_t frame[] = {0xFF, 0xC0};
    // If the marker is absent, search returns the end and the offset equals the size, so the next
    // check fails before anything is written.
    const auto at = std::search(bytes.begin(), bytes.end(), std::begin(frame), std::end(frame)) - bytes.begin();
    ASSERT_LT(static_cast<std::size_t>(at) + 9, bytes.size());
    // Both sizes are big-endian: offsets 5 and 6 hold the height, 7 and 8 the width, so the bytes
    // 0, 8 give 8 for each.
    bytes[static_cast<std::size_t>(at) + 5] = 0;
    bytes[static_cast<std::size_t>(at) + 6] = 8;
    bytes[static_cast<std::size_t>(at) + 7] = 0;
    bytes[static_cast<std::size_t>(at) + 8] = 8;

    PixelBuffer out;
    std::string error;
    // Nothing but the declared size has changed, so success here shows the size was the only
    // ground for refusing the original.
    ASSERT_TRUE(ImageCodec::decodeBytes(bytes.data(), bytes.size(), out, &error)) << error;
    EXPECT_EQ(out.width, 8);
    EXPECT_EQ(out.height, 8);
}

struct SizeCase {
    int width;
    int height;
    int largestSide; // the renderer's; 0 for none known
    bool decodes;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.width << " x " << c.height << " under " << c.largestSide;
}

class ImageSizeLimitTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ImageSizeLimitTest, ASideBeyondTheRenderersLargestOrTheCapIsRefused)
{
    const SizeCase c = GetParam();
    PixelBuffer image;
    image.allocate(c.width, c.height);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("vellum-limit-" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png"))
                                 .string();
    ASSERT_TRUE(ImageCodec::savePng(image, path));
    PixelBuffer back;
    std::string error;
    EXPECT_EQ(ImageCodec::decodeFile(path, back, &error, c.largestSide), c.decodes) << error;
    if (c.decodes) {
        EXPECT_EQ(back.width, c.width);
        EXPECT_EQ(back.height, c.height);
    } else {
        EXPECT_NE(error.find("more than"), std::string::npos) << error;
    }
    std::filesystem::remove(path);
}

// Limits are inclusive and hold for either side: 4096 passes and 4097 fails with no renderer
// limit, 32 passes and 33 fails under 32. A renderer limit of 16384 does not raise the cap of
// 4096.
INSTANTIATE_TEST_SUITE_P(Sides, ImageSizeLimitTest,
                         ::testing::Values(SizeCase{4096, 1, 0, true}, SizeCase{4097, 1, 0, false},
                                           SizeCase{1, 4097, 0, false}, SizeCase{4097, 1, 16384, false},
                                           SizeCase{32, 32, 32, true}, SizeCase{33, 1, 32, false},
                                           SizeCase{1, 33, 32, false}));

TEST(ImageHeaderTest, HeadersCutShortOrWithoutAFrameDeclareNoSize)
{
    // The explicit lengths keep the zero bytes, at which a plain C string would end. The second
    // entry is 8 signature bytes, 4 of length, 4 of type and 2 of the width's 4, so 18.
    const std::vector<std::string> truncated = {
        std::string("\x89PNG\r\n\x1a\n", 8),                               // signature only
        std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0", 18),           // IHDR cut in its width
        std::string("\xFF\xD8\xFF", 3),                                    // start of image only
        std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10),                  // segment longer than the file
        std::string("\xFF\xD8\xFF\xDA\x00\x08\x01\x01\x00\x00\x3f\x00", 12), // scan before any frame
    };
    for (const std::string& header : truncated) {
        const std::vector<std::uint8_t> bytes = bytesOf(header);
        EXPECT_FALSE(ImageHeader::read(bytes.data(), bytes.size()).hasSize()) << header.size();
        PixelBuffer out;
        std::string error;
        EXPECT_FALSE(ImageCodec::decodeBytes(bytes.data(), bytes.size(), out, &error));
        EXPECT_NE(error.find("declares no size"), std::string::npos) << error;
    }
}

TEST(ImageSizeLimitTest, AnImageIsRefusedWhenTheRunningRendererCouldNotHoldItsTexture)
{
    HeadlessHarness harness;
    PixelBuffer picture;
    picture.allocate(64, 32);
    const std::string path = (std::filesystem::temp_directory_path() / "vellum-limit-renderer.png").string();
    ASSERT_TRUE(ImageCodec::savePng(picture, path));

    // The picture is 64 wide: 0 sets no renderer limit, 64 just fits and 63 is one short.
    for (const int largest : {0, 64, 63}) {
        harness.renderer()->setLargestTextureSide(largest);
        Image image;
        EXPECT_EQ(image.initWithImageFile(path), largest != 63) << largest << ": " << image.getLastError();
        if (largest == 63) {
            EXPECT_NE(image.getLastError().find("more than 63 x 63"), std::string::npos) << image.getLastError();
        }
    }
    std::filesystem::remove(path);
}
