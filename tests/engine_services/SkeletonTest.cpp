/*
 * Tests the skeleton code without a scene or renderer: the JSON reader, the atlas reader and the
 * pose that combines their results. Text or fixture files become skeleton and atlas data, a pose
 * applies an animation at a given time, world transforms are worked out from the local values, and
 * quads join bones, attachments and atlas regions. Expected positions are worked out by hand from
 * the fixture's sizes. Both readers report failure by returning false and filling an error string.
 */
#include "engine/skeleton/SkeletonJsonReader.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/TextureAtlasReader.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

const std::string Fixtures = std::string(VELLUM_TEST_SOURCE_DIR) + "/fixtures/skeleton";

SkeletonData loadFixture(float scale)
{
    SkeletonData data;
    std::string error;
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one. After a failed load the caller still gets whatever data was
    // filled in.
    EXPECT_TRUE(SkeletonJsonReader::loadFile(Fixtures + "/skeleton.json", scale, data, &error)) << error;
    return data;
}

// Compares each coordinate by itself. Failures are reported at the lines below rather than at the
// caller's, which is why the loop over poses names its case with SCOPED_TRACE.
void expectNear(const Vec2& got, const Vec2& want, float tolerance = 1e-3f)
{
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

TEST(SkeletonJsonReader, ReadsBonesSlotsRegionsAndBoneTimelines)
{
    const SkeletonData data = loadFixture(0.5f);
    ASSERT_EQ(data.bones.size(), 3u);
    EXPECT_EQ(data.bones[1].name, "arm");
    EXPECT_EQ(data.bones[1].parent, 0);
    // At scale 0.5 the arm's offset of 10 becomes 5 and its length of 50 becomes 25. The region's
    // offset and width are scaled in the same way.
    EXPECT_FLOAT_EQ(data.bones[1].x, 5.0f); // scaled
    EXPECT_FLOAT_EQ(data.bones[1].length, 25.0f);
    ASSERT_EQ(data.slots.size(), 4u);
    EXPECT_EQ(data.slots[2].bone, 2);
    EXPECT_NEAR(data.slots[2].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(data.slots[3].attachment.empty());

    // Attachments are looked up by slot index and name together; an absent pair gives null.
    const RegionAttachment* arm = data.defaultSkin.find(1, "arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_FLOAT_EQ(arm->x, 12.5f);
    EXPECT_FLOAT_EQ(arm->width, 25.0f);
    EXPECT_EQ(data.defaultSkin.find(1, "arm-mesh"), nullptr); // meshes are not drawn

    const AnimationData* anim = data.findAnimation("animation");
    ASSERT_NE(anim, nullptr);
    EXPECT_FLOAT_EQ(anim->duration, 2.0f);
    ASSERT_EQ(anim->bones.size(), 3u);
    EXPECT_EQ(data.findAnimation("walk"), nullptr);
}

TEST(SkeletonJsonReader, AcceptsSkinsAsAListOfNamedSkinsAndNewerKeyNames)
{
    const std::string json = R"({
      "bones": [ { "name": "root" } ],
      "slots": [ { "name": "s", "bone": "root", "attachment": "a" } ],
      "skins": [ { "name": "other", "attachments": { "s": { "a": { "width": 1, "height": 1 } } } },
                 { "name": "default", "attachments": { "s": { "a": { "width": 8, "height": 4, "path": "img" } } } } ],
      "animations": { "spin": { "bones": { "root": { "rotate": [ { "value": 30 }, { "time": 1, "value": 60 } ] } } } }
    })";
    SkeletonData data;
    std::string error;
    ASSERT_TRUE(SkeletonJsonReader::loadText(json, "list.json", 1.0f, data, &error)) << error;
    const RegionAttachment* a = data.defaultSkin.find(0, "a");
    ASSERT_NE(a, nullptr);
    // Width 8 shows that the skin named default was picked although it stands second in the list;
    // the other skin's region is 1 wide.
    EXPECT_FLOAT_EQ(a->width, 8.0f);
    EXPECT_EQ(a->path, "img");
    SkeletonPose pose(data);
    pose.apply(*data.findAnimation("spin"), 0.5f, true);
    // The first key has no time and counts as 0, so 0.5 s is half-way from 30 to 60. This is the
    // local rotation, which needs no world update.
    EXPECT_FLOAT_EQ(pose.bones()[0].rotation, 45.0f);
}

TEST(SkeletonJsonReader, MalformedSkeletonsFailWithTheFileName)
{
    // Each case pairs a broken text with a fragment its message must contain. The value 1e300 is a
    // valid JSON number but is far beyond the range of a float, so it is refused like a
    // non-number.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"bones": [ {"name": "root"} )", "not valid JSON"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"slots": []})", "no \"bones\" list"},
        {R"({"bones": [ {"name": "a", "parent": "b"} ]})", "unknown parent \"b\""},
        {R"({"bones": [ {"name": "a", "x": "far"} ]})", "\"x\" is not a number"},
        {R"({"bones": [ {"name": "a", "y": 1e300} ]})", "\"y\" is not a number"},
        {R"({"bones": [ {"name": "a"} ], "slots": [ {"name": "s", "bone": "z"} ]})", "unknown bone \"z\""},
        {R"({"bones": [ {"name": "a"} ], "slots": [ {"name": "s", "bone": "a", "color": "red"} ]})", "rrggbbaa"},
        {R"({"bones": [ {"name": "a"} ], "skins": {"default": {"nope": {}}}})", "unknown slot \"nope\""},
        {R"({"bones": [ {"name": "a"} ], "animations": {"x": {"bones": {"q": {}}}}})", "unknown bone \"q\""},
        {R"({"bones": [ {"name": "a"} ], "animations": {"x": {"bones": {"a": {"rotate": 5}}}}})", "not a list of keys"},
    };
    for (const auto& [json, reason] : cases) {
        SCOPED_TRACE(json);
        SkeletonData data;
        std::string error;
        EXPECT_FALSE(SkeletonJsonReader::loadText(json, "animation/skeleton.json", 1.0f, data, &error));
        // The name passed beside the text has to appear in the message, along with the reason.
        EXPECT_NE(error.find("animation/skeleton.json"), std::string::npos) << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    SkeletonData data;
    std::string error;
    // Nested a million deep: an error, not a stack overflow.
    EXPECT_FALSE(SkeletonJsonReader::loadText("{\"bones\": " + std::string(1000000, '['), "deep.json", 1.0f, data, &error));
    EXPECT_NE(error.find("deep.json"), std::string::npos) << error;
    EXPECT_FALSE(SkeletonJsonReader::loadFile("no/such/skeleton.json", 1.0f, data, &error));
    EXPECT_NE(error.find("no/such/skeleton.json"), std::string::npos);
}

TEST(TextureAtlasReader, ReadsPagesAndRegions)
{
    TextureAtlasData atlas;
    std::string error;
    ASSERT_TRUE(TextureAtlasReader::loadFile(Fixtures + "/skeleton.atlas", atlas, &error)) << error;
    ASSERT_EQ(atlas.pages.size(), 1u);
    EXPECT_EQ(atlas.pages[0].name, "skeleton.png");
    // The page's path is its name joined to the folder of the atlas file, so the image is expected
    // beside the atlas.
    EXPECT_EQ(atlas.pages[0].path, Fixtures + "/skeleton.png");
    EXPECT_EQ(atlas.pages[0].width, 64);
    EXPECT_EQ(atlas.pages[0].filter, "Linear,Linear");
    ASSERT_EQ(atlas.regions.size(), 3u);
    const AtlasRegion* arm = atlas.findRegion("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_TRUE(arm->rotated);
    // The arm is 50 x 10 but stored turned, so its place on the page is 10 wide and 50 high.
    EXPECT_EQ(arm->packedWidth(), 10);
    EXPECT_EQ(arm->packedHeight(), 50);
    const AtlasRegion* hand = atlas.findRegion("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->originalWidth, 10);
    // The hand is 10 wide before trimming and 8 after, with 1 trimmed off on the offset side.
    EXPECT_EQ(hand->offsetX, 1);

    // Newer key names, two pages, no size line.
    const std::string newer = "a.png\nfilter: Linear, Linear\nimg\n  bounds: 2, 4, 8, 6\n  offsets: 1, 1, 10, 8\n"
                              "\nb.png\nsize: 16, 16\nother\n  bounds: 0, 0, 16, 16\n";
    ASSERT_TRUE(TextureAtlasReader::loadText(newer, "newer.atlas", "", atlas, &error)) << error;
    // The atlas object still held one page from the first load, so a count of two shows that
    // loading replaces old contents instead of adding to them.
    ASSERT_EQ(atlas.pages.size(), 2u);
    EXPECT_EQ(atlas.findRegion("img")->height, 6);
    // Bounds give the packed size, 8 x 6, and the last two offsets give the size before trimming,
    // 10 x 8.
    EXPECT_EQ(atlas.findRegion("img")->originalHeight, 8);
    EXPECT_EQ(atlas.findRegion("other")->page, 1);
}

TEST(TextureAtlasReader, MalformedAtlasesFailWithTheFileAndLine)
{
    // In the third case the bad xy stands on the fourth line of text, which the message must name.
    // In the sixth, a region starting at 60 and 8 wide ends at 68, past the page's width of 64.
    const std::pair<std::string, std::string> cases[] = {
        {"", "no page"},
        {"size: 4, 4\n", "outside a page"},
        {"p.png\nsize: 64, 64\nr\n  xy: a, 0\n  size: 1, 1\n", "line 4"},
        {"p.png\nsize: 64, 64\nr\n  rotate: false\n", "has no place"},
        {"p.png\nsize: 64, 64\nr\n  xy: 60, 0\n  size: 8, 8\n", "outside its page"},
        {"p.png\nsize: 64, 64\nr\n  rotate: 180\n  xy: 0, 0\n  size: 8, 8\n", "unsupported rotation"},
        {"p.png\nsize: 0, 64\n", "page size"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        TextureAtlasData atlas;
        std::string error;
        EXPECT_FALSE(TextureAtlasReader::loadText(text, "animation/skeleton.atlas", "", atlas, &error));
        EXPECT_NE(error.find("animation/skeleton.atlas"), std::string::npos) << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST(SkeletonPose, PosesBonesAtTimesOfTheLoopingAnimation)
{
    const SkeletonData data = loadFixture(1.0f);
    const AnimationData& anim = *data.findAnimation("animation");
    SkeletonPose pose(data);
    const float s45 = std::sqrt(0.5f);
    struct Case {
        float time;
        Vec2 hand;         // hand bone origin in skeleton space
        float armRotation; // arm's world rotation
        Vec2 handScale;
    };
    // The hand's x is the root's x, plus 10 for the arm's offset, plus the arm's 50 turned by its
    // angle. At 0.5 s that is 10 + 10 + 35.36 = 55.36, with y 35.36. At 1 s the arm points
    // straight up, so the 50 goes wholly into y. The hand's scale grows evenly, by 0.5 a second in
    // x and 1 in y.
    const Case cases[] = {
        {0.0f, Vec2(60, 0), 0.0f, Vec2(1, 1)},
        // Root half-way to x 20, arm at 45 degrees.
        {0.5f, Vec2(10 + 10 + 50 * s45, 50 * s45), 45.0f, Vec2(1.25f, 1.5f)},
        {1.0f, Vec2(20 + 10, 50), 90.0f, Vec2(1.5f, 2.0f)},
        // Stepped key: root holds x 20 until the next key; arm back to 45.
        {1.5f, Vec2(20 + 10 + 50 * s45, 50 * s45), 45.0f, Vec2(1.75f, 2.5f)},
        // Looping: 2.5 s is 0.5 s into the second round.
        {2.5f, Vec2(10 + 10 + 50 * s45, 50 * s45), 45.0f, Vec2(1.25f, 1.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // Starting from the set-up pose keeps the previous case's values out of this one. World
        // transforms come last because they are derived from the local values that apply has just
        // changed.
        pose.setToSetupPose();
        pose.apply(anim, c.time, true);
        pose.updateWorldTransforms();
        const BonePose& hand = pose.bones()[2];
        expectNear(Vec2(hand.worldX, hand.worldY), c.hand);
        EXPECT_NEAR(pose.bones()[1].worldRotation(), c.armRotation, 1e-3f);
        EXPECT_NEAR(hand.scaleX, c.handScale.x, 1e-4f);
        EXPECT_NEAR(hand.scaleY, c.handScale.y, 1e-4f);
    }

    // Without looping the last key holds.
    pose.setToSetupPose();
    // 7 s is past the animation's 2 s, so the root stays at its final key, (40, 10). With looping,
    // 7 s would fall 1 s into a round, where the root's x is 20.
    pose.apply(anim, 7.0f, false);
    pose.updateWorldTransforms();
    expectNear(Vec2(pose.bones()[0].worldX, pose.bones()[0].worldY), Vec2(40, 10));
}

TEST(SkeletonPose, RotationsTakeTheShortWayBetweenKeys)
{
    const std::string json = R"({"bones": [ {"name": "root"} ],
      "animations": {"a": {"bones": {"root": {"rotate": [ {"time": 0, "angle": 350}, {"time": 1, "angle": 10} ]}}}}})";
    SkeletonData data;
    std::string error;
    ASSERT_TRUE(SkeletonJsonReader::loadText(json, "wrap.json", 1.0f, data, &error)) << error;
    SkeletonPose pose(data);
    pose.apply(data.animations[0], 0.5f, false);
    // From 350 to 10 the short way is 20 degrees forward, so half-way is 360; plain interpolation
    // of the numbers would give 180. Taking the remainder lets 0 and 360 both pass.
    EXPECT_NEAR(std::fmod(pose.bones()[0].rotation, 360.0f), 0.0f, 1e-3f);
}

TEST(SkeletonPose, RegionQuadsFollowBonesTrimAndAtlasPlace)
{
    const SkeletonData data = loadFixture(1.0f);
    TextureAtlasData atlas;
    std::string error;
    ASSERT_TRUE(TextureAtlasReader::loadFile(Fixtures + "/skeleton.atlas", atlas, &error)) << error;
    SkeletonPose pose(data);
    // No pose update is called first, so a new pose must already hold set-up world transforms. The
    // second argument gives one size for each atlas page, used to turn pixels into texture
    // coordinates.
    const auto quads = pose.quads(atlas, {{64, 64}});
    ASSERT_EQ(quads.size(), 3u); // the empty slot draws nothing
    EXPECT_EQ(quads[0].slot, 0);

    // Body: 40 x 20 centred on the root, from the page's top-left 40 x 20.
    expectNear(quads[0].corners[0], Vec2(-20, -10));
    expectNear(quads[0].corners[2], Vec2(20, 10));
    // Corner 0 is bottom left and corner 2 top right. Texture v runs downwards, so the bottom
    // corner has v 20/64 and the top one 0.
    expectNear(quads[0].uvs[0], Vec2(0, 20.0f / 64));
    expectNear(quads[0].uvs[2], Vec2(40.0f / 64, 0));

    // Arm: centred 25 along its bone, which starts at x 10; stored turned on the page.
    expectNear(quads[1].corners[0], Vec2(10, -5));
    expectNear(quads[1].corners[2], Vec2(60, 5));
    // The packed place is 10 x 50 at (50, 0). Because it is turned, the arm's length runs along v,
    // from 0 to 50/64, and its thickness along u.
    expectNear(quads[1].uvs[0], Vec2(50.0f / 64, 0));
    expectNear(quads[1].uvs[2], Vec2(60.0f / 64, 50.0f / 64));

    // Hand: trimmed to 8 x 8 inside 10 x 10, turned 45 degrees, at (60, 0), tinted.
    const float s45 = std::sqrt(0.5f);
    // The trim is even on both sides, so the 8 x 8 part stays centred. Its corner (-4, -4) turned
    // by 45 degrees lands at (0, -5.66) from the centre, and the opposite corner at (0, 5.66).
    expectNear(quads[2].corners[0], Vec2(60 + (-4 * s45 + 4 * s45), -4 * s45 - 4 * s45));
    expectNear(quads[2].corners[2], Vec2(60, 8 * s45));
    EXPECT_FLOAT_EQ(quads[2].color.r, 1.0f);
    EXPECT_FLOAT_EQ(quads[2].color.g, 0.0f);
    EXPECT_NEAR(quads[2].color.a, 128.0f / 255.0f, 1e-6f);

    // An unknown page size draws nothing rather than dividing by zero.
    EXPECT_TRUE(pose.quads(atlas, {}).empty());
}

} // namespace
