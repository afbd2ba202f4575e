// The light effect's settings and per-sprite uniforms, lit sprites, and the screen shake.
#include "ObjectsTestSupport.h"

#include "game/objects/EffectSprite.h"
#include "game/objects/FShake.h"
#include "game/objects/LightEffect.h"

#include "engine/render/PointLighting.h"
#include "engine/render/ShaderState.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

#include <cmath>
#include <cstdlib>

using namespace engine;

// Checks the lighting from its settings through to the shader uniforms, and the screen shake that
// moves a node about its resting place. A light keeps its values in a shader state; a lit sprite
// shares that state, and prepareForRender fills in the values that depend on the sprite. The sheet
// geometry is worked out by a static function, so those cases need no drawing. The shake cases
// seed the random numbers where the path matters and compare the final position exactly.
class EffectsTest : public ObjectsTest {};

TEST_F(EffectsTest, TheLightStartsWithItsDefaultsAndClampsItsRadii)
{
    LightEffect* light = LightEffect::create();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getLightColor(), Color3B(255, 255, 255));
    EXPECT_EQ(light->getAmbientLightColor(), Color3B(127, 127, 127));
    EXPECT_EQ(LightEffect::defaultAmbientLightColor(), Color3B(127, 127, 127));
    EXPECT_FLOAT_EQ(light->getLightCutoffRadius(), 500.0f);
    EXPECT_FLOAT_EQ(light->getLightHalfRadius(), 0.5f);
    EXPECT_FLOAT_EQ(light->getBrightness(), 0.0f);

    // The cutoff has a floor of 1 and no ceiling at 1000: 0 and -5 both become 1, while 1000 is
    // kept.
    const std::vector<std::pair<float, float>> cutoffs{{0.0f, 1.0f}, {1.0f, 1.0f}, {-5.0f, 1.0f}, {1000.0f, 1000.0f}};
    for (const auto& [given, kept] : cutoffs) {
        light->setLightCutoffRadius(given);
        EXPECT_FLOAT_EQ(light->getLightCutoffRadius(), kept) << given;
    }
    // The half radius is held between 0.01 and 0.99, so it can reach neither 0 nor 1: 1.5 becomes
    // 0.99 and 0 becomes 0.01.
    const std::vector<std::pair<float, float>> halves{{1.5f, 0.99f}, {0.99f, 0.99f}, {0.0f, 0.01f}, {0.01f, 0.01f}, {0.3f, 0.3f}};
    for (const auto& [given, kept] : halves) {
        light->setLightHalfRadius(given);
        EXPECT_FLOAT_EQ(light->getLightHalfRadius(), kept) << given;
    }
    light->setAmbientLightColor(Color3B(0, 0, 255));
    const ShaderUniform* ambient = light->getGLProgramState()->getUniform(PointLighting::AmbientColor);
    ASSERT_NE(ambient, nullptr);
    // Colour bytes reach the shader as fractions of 255, so 255 becomes 1.0.
    EXPECT_EQ(ambient->asVec3(), Vec3(0.0f, 0.0f, 1.0f));
    light->setLightPos(100.0f, 100.0f, 100.0f);
    EXPECT_EQ(light->getLightPos(), Vec3(100.0f, 100.0f, 100.0f));
}

TEST_F(EffectsTest, WithoutItsShaderFileThereIsNoLight)
{
    // Points the file lookup at a folder without the shader. Creation must then give null, so
    // callers have to be ready for no light.
    FileUtils::getInstance()->setSearchPaths({"audio"});
    EXPECT_EQ(LightEffect::create(), nullptr);
}

TEST_F(EffectsTest, SpriteUniformsForPlainRotatedAndTrimmedFrames)
{
    struct Case {
        const char* what;
        // In order: the rectangle in the sheet, whether it is rotated, the trim offset, the
        // untrimmed size and the size of the sheet.
        LightEffect::FrameGeometry frame;
        Vec2 posInSheet, sizeInSheet, offset;
        int rotated;
    };
    const Size sheet(200.0f, 100.0f);
    // Position and size are fractions of the 200 x 100 sheet: 50 / 200 = 0.25 and 20 / 100 = 0.2.
    // The size uses the untrimmed 40 x 40, so the trimmed rows still expect 40 / 200 = 0.2 and not
    // 30 / 200. The rotated row keeps the offset (7, 7) as it is, where the upright one turns y
    // into 20 - 7 = 13.
    const std::vector<Case> cases{
        {"whole picture", {Rect(0, 0, 200, 100), false, Vec2(0, 0), Size(200, 100), sheet}, Vec2(0, 0), Vec2(1, 1), Vec2(0, 0), 0},
        {"untrimmed frame", {Rect(50, 20, 40, 40), false, Vec2(0, 0), Size(40, 40), sheet}, Vec2(0.25f, 0.2f),
            Vec2(0.2f, 0.4f), Vec2(0, 0), 0},
        // 30 x 20 kept of 40 x 40, shifted (2, -3): d = (5, 10), p = (7, 7), y = (40 - 20) - 7.
        {"trimmed frame", {Rect(100, 0, 30, 20), false, Vec2(2, -3), Size(40, 40), sheet}, Vec2(0.5f, 0.0f),
            Vec2(0.2f, 0.4f), Vec2(7, 13), 0},
        {"rotated trimmed frame", {Rect(100, 0, 30, 20), true, Vec2(2, -3), Size(40, 40), sheet}, Vec2(0.5f, 0.0f),
            Vec2(0.2f, 0.4f), Vec2(7, 7), 1},
    };
    // The sprite's node sits at (10, 20) in the world, turned by nothing.
    const AffineTransform worldToNode = AffineTransform::translation(-10.0f, -20.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto u = LightEffect::computeSpriteUniforms(Vec3(110.0f, 220.0f, 50.0f), worldToNode, Size(40, 40), c.frame);
        // The light moves into the sprite's space by the node's place, (110 - 10, 220 - 20), and
        // its height of 50 passes through untouched.
        EXPECT_EQ(u.lightPos, Vec3(100.0f, 200.0f, 50.0f));
        EXPECT_NEAR(u.spritePosInSheet.x, c.posInSheet.x, 1e-5f);
        EXPECT_NEAR(u.spritePosInSheet.y, c.posInSheet.y, 1e-5f);
        EXPECT_NEAR(u.spriteSizeRelToSheet.x, c.sizeInSheet.x, 1e-5f);
        EXPECT_NEAR(u.spriteSizeRelToSheet.y, c.sizeInSheet.y, 1e-5f);
        EXPECT_EQ(u.spriteOffset, c.offset);
        EXPECT_EQ(u.spriteRotated, c.rotated);
    }
}

TEST_F(EffectsTest, TheLightReachesTheSpriteInItsOwnSpace)
{
    LightEffect* light = LightEffect::create();
    EffectSprite* sprite = EffectSprite::create("cars/free/car1.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setEffect(light, "cars/free/car1_n.png");
    sprite->setPosition(200.0f, 100.0f);
    // With a quarter turn, just subtracting the sprite's position would give the wrong place, so
    // the full transform is put to the test.
    sprite->setRotation(90.0f);
    scene()->addChild(sprite);
    light->setLightPos(Vec3(200.0f, 150.0f, 100.0f));
    // Called by hand, so the uniforms can be read without drawing a frame.
    light->prepareForRender(sprite, sprite->getNormalMap());
    const ShaderState* state = light->getGLProgramState();
    const Vec3 local = state->getUniform(PointLighting::LightPosition)->asVec3();
    const Vec2 expected = sprite->convertToNodeSpace(Vec2(200.0f, 150.0f));
    EXPECT_NEAR(local.x, expected.x, 1e-3f);
    EXPECT_NEAR(local.y, expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(local.z, 100.0f);
    // The uniform holds its texture as a plain Ref, so the normal map is cast to the same type
    // before the pointers are compared.
    EXPECT_EQ(state->getUniform(PointLighting::Normals)->texture, static_cast<Ref*>(sprite->getNormalMap()));
    const Vec2 size = state->getUniform(PointLighting::ContentSize)->asVec2();
    EXPECT_EQ(size, Vec2(sprite->getContentSize().width, sprite->getContentSize().height));
}

TEST_F(EffectsTest, SettingTheSameEffectTwiceKeepsOneReference)
{
    LightEffect* light = LightEffect::create();
    // The test's own reference keeps the light alive once the sprite lets go of it, so the count
    // can still be read. The release at the end balances it.
    light->retain();
    EffectSprite* sprite = EffectSprite::create("planes/plane1.png");
    ASSERT_NE(sprite, nullptr);
    const std::uint32_t before = light->getReferenceCount();
    sprite->setEffect(light, "planes/plane1_n.png");
    sprite->setEffect(light, "planes/plane1_n.png");
    // One more than before although the effect was set twice: setting the same light again must
    // not add a reference, or the light would outlive its sprites.
    EXPECT_EQ(light->getReferenceCount(), before + 1);
    EXPECT_EQ(sprite->getShaderState(), light->getGLProgramState());
    // Passing null takes the effect off: the sprite gives back its reference and drops the shared
    // shader state.
    sprite->setEffect(nullptr, "planes/plane1_n.png");
    EXPECT_EQ(light->getReferenceCount(), before);
    EXPECT_EQ(sprite->getShaderState(), nullptr);
    light->release();
}

TEST_F(EffectsTest, LitAndUnlitSpritesBothDraw)
{
    LightEffect* light = LightEffect::create();
    // Night: a dark ambient and the lamp just beside the car's front.
    light->setBrightness(1.0f);
    light->setAmbientLightColor(Color3B(30, 30, 60));
    // The lamp is 10 across, 40 up and 20 in height from the lit car's position, about 46 in all,
    // so the car lies well inside the radius of 80.
    light->setLightCutoffRadius(80.0f);
    light->setLightPos(Vec3(130.0f, 200.0f, 20.0f));
    EffectSprite* lit = EffectSprite::create("cars/free/car1.png");
    lit->setEffect(light, "cars/free/car1_n.png");
    lit->setPosition(120.0f, 160.0f);
    EffectSprite* plain = EffectSprite::create("cars/free/car1.png");
    plain->setPosition(360.0f, 160.0f);
    scene()->addChild(lit);
    scene()->addChild(plain);
    EXPECT_GT(saveScreen("objects_lit_and_plain_car"), 1000);
}

class ShakeTest : public ObjectsTest {};

TEST_F(ShakeTest, AShakeStaysWithinItsStrengthAndEndsExactlyWhereItBegan)
{
    // No strength must mean no movement, and the unequal pair shows that each axis keeps to its
    // own limit.
    const std::vector<std::pair<float, float>> strengths{{0.0f, 0.0f}, {5.0f, 5.0f}, {10.0f, 2.0f}};
    for (const auto& [sx, sy] : strengths) {
        SCOPED_TRACE(sx);
        harness().seedRandom(5);
        Node* node = Node::create();
        // These fractions are exact in binary, so the position can be compared for equality after
        // the shake without a rounding allowance.
        node->setPosition(123.25f, 45.5f);
        scene()->addChild(node);
        node->runAction(FShake::actionWithDuration(0.5f, sx, sy));
        bool moved = false;
        for (int i = 0; i < 25; ++i) {
            harness().step();
            const Vec2 p = node->getPosition();
            // The small margin covers rounding when the offset is added to the start; the offset
            // itself must not exceed the strength.
            EXPECT_LE(std::fabs(p.x - 123.25f), sx + 1e-4f);
            EXPECT_LE(std::fabs(p.y - 45.5f), sy + 1e-4f);
            moved |= p != Vec2(123.25f, 45.5f);
        }
        EXPECT_EQ(moved, sx > 0.0f);
        // Carries the node past the end of the 0.5 s shake. It must then be back exactly, or
        // repeated shakes would make it drift.
        harness().stepSeconds(0.2f);
        EXPECT_EQ(node->getPosition(), Vec2(123.25f, 45.5f));
        node->removeFromParent();
    }
}

TEST_F(ShakeTest, ASecondShakeStartsFromTheRestPositionNotAJitteredOne)
{
    harness().seedRandom(9);
    Node* level = Node::create();
    level->setPosition(0.0f, 0.0f);
    scene()->addChild(level);
    level->runAction(FShake::actionWithDuration(1.0f, 8.0f));
    harness().stepFrames(10);
    // The node must be off its place at this moment. If it happened to be at rest, the second
    // shake would start correctly by chance and prove nothing.
    ASSERT_NE(level->getPosition(), Vec2(0.0f, 0.0f));
    auto* second = FShake::actionWithDuration(0.3f, 8.0f);
    level->runAction(second);
    EXPECT_EQ(second->getStartX(), 0.0f);
    EXPECT_EQ(second->getStartY(), 0.0f);
    // The second shake replaces the first. Two at once would both write the position, each from
    // its own start.
    EXPECT_EQ(level->getNumberOfRunningActions(), 1u);
    // Longer than either shake, so whatever was still running has ended before the position is
    // checked.
    harness().stepSeconds(1.5f);
    EXPECT_EQ(level->getPosition(), Vec2(0.0f, 0.0f));
}

TEST_F(ShakeTest, StoppingAShakeEarlyPutsTheNodeBack)
{
    Node* node = Node::create();
    node->setPosition(50.0f, 60.0f);
    scene()->addChild(node);
    node->runAction(FShake::actionWithDuration(2.0f, 20.0f, 20.0f));
    harness().stepFrames(5);
    // Stops the shake long before its 2 s are up, so the way back has to happen on being stopped
    // and not just on the last frame.
    node->stopAllActions();
    EXPECT_EQ(node->getPosition(), Vec2(50.0f, 60.0f));
}
