// Pictures are drawn the way the game uses them: tints, orientation, nine-slice limits and
// sizes shared by pictures shown together. That each one loads is EngineLoadingTest's.

#include "tests/assets/AssetTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace assettest {
namespace {

// Points of the ipadhd picture (drawn at half its pixel size).
struct PointSize {
    double width = 0;
    double height = 0;
};

PointSize pointSize(const std::string& file)
{
    Surface image = loadImage(assetPath("ipadhd/" + file));
    if (!image) {
        return {};
    }
    return {image->w / 2.0, image->h / 2.0};
}

// Alpha-weighted share of the picture that lies where `region` is true.
double alphaShare(const SDL_Surface* image, const std::function<bool(int, int)>& region)
{
    double inside = 0;
    double total = 0;
    for (int y = 0; y < image->h; ++y) {
        for (int x = 0; x < image->w; ++x) {
            const double a = pixel(image, x, y).a;
            total += a;
            if (region(x, y)) {
                inside += a;
            }
        }
    }
    return total > 0 ? inside / total : 0;
}

// The row (from the top) with the most opaque pixels.
int widestRow(const SDL_Surface* image)
{
    int best = 0;
    int bestCount = -1;
    for (int y = 0; y < image->h; ++y) {
        int count = 0;
        for (int x = 0; x < image->w; ++x) {
            count += pixel(image, x, y).a > 128 ? 1 : 0;
        }
        if (count > bestCount) {
            bestCount = count;
            best = y;
        }
    }
    return best;
}

TEST(ImageAssets, NormalMapsMatchTheirPictureAndAreFlat)
{
    const rapidjson::Document vehicles = manifest("vehicles.json");
    for (const rapidjson::Value& family : vehicles["families"].GetArray()) {
        for (const rapidjson::Value& body : family["bodies"].GetArray()) {
            const std::string picture = std::string("ipadhd/") + body["image"].GetString();
            const std::string normal = std::string("ipadhd/") + body["normalMap"].GetString();
            SCOPED_TRACE(normal);
            Surface art = loadImage(assetPath(picture));
            Surface map = loadImage(assetPath(normal));
            ASSERT_TRUE(art && map);
            EXPECT_EQ(map->w, art->w);
            EXPECT_EQ(map->h, art->h);
            const SDL_Color centre = pixel(map.get(), map->w / 2, map->h / 2);
            EXPECT_NEAR(centre.r, 128, 2);
            EXPECT_NEAR(centre.g, 128, 2);
            EXPECT_EQ(centre.b, 255);
        }
    }
}

TEST(ImageAssets, TintedArtIsWhiteWithSoftAlpha)
{
    for (const char* file : {"ball.png", "fire.png", "shield.png"}) {
        SCOPED_TRACE(file);
        Surface image = loadImage(assetPath(std::string("ipadhd/") + file));
        ASSERT_TRUE(image);
        bool partlyTransparent = false;
        for (int y = 0; y < image->h; ++y) {
            for (int x = 0; x < image->w; ++x) {
                const SDL_Color c = pixel(image.get(), x, y);
                if (c.a > 16) {
                    ASSERT_GE(std::min({c.r, c.g, c.b}), 240) << "at " << x << "," << y;
                }
                partlyTransparent = partlyTransparent || (c.a > 0 && c.a < 255);
            }
        }
        EXPECT_TRUE(partlyTransparent);
    }
}

TEST(ImageAssets, ArtFacesTheWayTheGameTurnsIt)
{
    // The guidance arrow points down: its widest row, the head's base, is in the lower half
    // and its tip is at the bottom.
    Surface arrow = loadImage(assetPath("ipadhd/arrow-to-object.png"));
    ASSERT_TRUE(arrow);
    EXPECT_GT(widestRow(arrow.get()), arrow->h / 2);
    EXPECT_GT(pixel(arrow.get(), arrow->w / 2, arrow->h - 4).a, 100);

    // Cars point up: their yellow headlights are in the top half.
    Surface car = loadImage(assetPath("ipadhd/cars/free/car1.png"));
    ASSERT_TRUE(car);
    int lightsTop = 0;
    int lightsBottom = 0;
    for (int y = 0; y < car->h; ++y) {
        for (int x = 0; x < car->w; ++x) {
            const SDL_Color c = pixel(car.get(), x, y);
            if (c.a > 200 && c.r > 200 && c.g > 200 && c.b < 90) {
                (y < car->h / 2 ? lightsTop : lightsBottom) += 1;
            }
        }
    }
    EXPECT_GT(lightsTop, 20);
    EXPECT_EQ(lightsBottom, 0);

    // The gauge pin points up from its pivot at 20 % of its height.
    Surface pin = loadImage(assetPath("ipadhd/gauge_pin.png"));
    ASSERT_TRUE(pin);
    EXPECT_GT(pixel(pin.get(), pin->w / 2, pin->h / 20).a, 100);
    EXPECT_GT(alphaShare(pin.get(), [&](int, int y) { return y < pin->h / 2; }), 0.2);

    // The demonstration's hand is a right hand seen from its back (the left one is it flipped
    // in x): the thumb sticks out on the left, nothing on the right at that height.
    Surface hand = loadImage(assetPath("ipadhd/touch-drag-action.png"));
    ASSERT_TRUE(hand);
    EXPECT_GT(pixel(hand.get(), hand->w / 10, hand->h / 2).a, 100);
    EXPECT_EQ(pixel(hand.get(), hand->w - hand->w / 20, hand->h / 2).a, 0);

    // The gate is a tall, narrow bar standing across a course driven along x.
    const PointSize gate = pointSize("checkpoint.png");
    EXPECT_GT(gate.height, 3 * gate.width);

    // The back button points left and the next button right.
    Surface back = loadImage(assetPath("ipadhd/icons/back.png"));
    Surface next = loadImage(assetPath("ipadhd/icons/next.png"));
    ASSERT_TRUE(back && next);
    EXPECT_GT(pixel(back.get(), 6, back->h / 2).a, 100);
    EXPECT_EQ(pixel(back.get(), back->w - 2, 2).a, 0);
    EXPECT_GT(pixel(next.get(), next->w - 7, next->h / 2).a, 100);
}

TEST(ImageAssets, NineSliceSourcesFitTheirSmallestTargets)
{
    // Two corner thirds must fit the smallest size each image is stretched to.
    struct Limit {
        const char* file;
        double maxWidth;
        double maxHeight;
    } limits[] = {{"icons/board.png", 300, 345},     {"icons/board-frame.png", 105, 105},
                  {"icons/board-plaque.png", 195, 105}, {"icons/board-title.png", 200, 45},
                  {"button.png", 100, 60},             {"buttonHighlighted.png", 100, 60},
                  {"icons/pause.png", 150, 80},        {"icons/back.png", 150, 90}};
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.file);
        const PointSize size = pointSize(limit.file);
        ASSERT_GT(size.width, 0);
        EXPECT_LE(size.width, limit.maxWidth);
        EXPECT_LE(size.height, limit.maxHeight);
    }
}

TEST(ImageAssets, PicturesShownTogetherShareOneSize)
{
    const std::vector<std::vector<const char*>> groups{
        {"green-light.png", "orange-light.png", "red-light.png"},
        {"star-rating-achieved.png", "star-rating-unachieved.png"},
        {"button.png", "buttonHighlighted.png"},
        {"check_box_normal.png", "check_box_normal_press.png", "check_box_active.png", "check_box_normal_disable.png",
         "check_box_active_disable.png"},
        {"icons/menu-facebook-login.png", "icons/menu-facebook-logout.png"},
        {"sliderTrack.png", "sliderProgress.png"},
        // Parked type 15 draws the police car over the standard car1 body.
        {"cars/police/car1.png", "cars/standard/car1.png"}};
    for (const auto& group : groups) {
        const PointSize first = pointSize(group.front());
        for (const char* file : group) {
            SCOPED_TRACE(file);
            const PointSize size = pointSize(file);
            EXPECT_EQ(size.width, first.width);
            EXPECT_EQ(size.height, first.height);
        }
    }
}

TEST(ImageAssets, VehiclesFitBaysAndStands)
{
    const PointSize car = pointSize("cars/free/car1.png");
    EXPECT_GT(car.width, 20);  // tyre markers sit 10 in from each side
    EXPECT_LE(car.width, 60);  // bays are 50 apart
    EXPECT_GT(car.height, car.width);
    const PointSize plane = pointSize("planes/plane1.png");
    EXPECT_LE(plane.width, 110);
    EXPECT_LE(plane.height, 200);
}

}  // namespace
}  // namespace assettest
