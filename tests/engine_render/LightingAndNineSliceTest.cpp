// The per-vertex point light on sprites, nine-slice drawing and frame animation of sprites.
#include "RenderTestSupport.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/RefPtr.h"
#include "engine/render/PointLighting.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderState.h"
#include "engine/scene/Image.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"

using namespace engine;

namespace {

// Checks the point-light formula by itself, then lit sprites, nine-slice boards and sheet
// animation as they are drawn. Textures are built in memory, drawn by an offscreen SdlRenderer and
// read back as pixels, while a recording HeadlessRenderer tells how many vertices went out. The
// light reaches a sprite as uniforms on a ShaderState, stored under names that PointLighting
// defines, so both ends must use the same constants. The animation test steps the Director by hand
// and so does not depend on real time.
Texture* solidTexture(const std::string& key, int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    PixelBuffer pixels;
    pixels.allocate(width, height);
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
        pixels.rgba[i] = r;
        pixels.rgba[i + 1] = g;
        pixels.rgba[i + 2] = b;
        pixels.rgba[i + 3] = 255;
    }
    Image image;
    image.initWithPixels(pixels);
    return TextureCache::getInstance()->addImage(&image, key);
}

// One frame read back from the renderer, four bytes a pixel; the pixel lookups need the width to
// find a row.
struct Frame {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
};

Frame drawPixels(SdlRenderer& renderer, Node* root)
{
    Frame frame;
    renderer.beginFrame(RenderColor{0, 0, 0, 255});
    root->visit(&renderer, AffineTransform::identity(), 0);
    // Has to come between the drawing and endFrame, since after presenting the back buffer may no
    // longer hold the picture.
    renderer.readPixels(frame.rgba, frame.width, frame.height);
    renderer.endFrame();
    return frame;
}

} // namespace

TEST(PointLightingTest, DiffuseTimesLinearFalloffOverAmbientClamped)
{
    PointLighting light;
    light.lightPosition = Vec3(0, 0, 100);
    light.lightColor = Vec3(1, 1, 1);
    light.ambientColor = Vec3(0.2f, 0.2f, 0.2f);
    // Scales the diffuse part only: right under the light the result is 0.2 ambient + 1 x 0.5 =
    // 0.7.
    light.brightness = 0.5f;
    light.cutoffRadius = 1000;
    // A fraction of the cutoff radius: 0.5 of 1000 keeps full strength out to a distance of 500,
    // from where it falls to nothing at 1000.
    light.halfRadius = 0.5f;
    const unsigned char up[3] = {128, 128, 255}; // flat map: straight up

    // Right under the light: diffuse 1, full strength.
    EXPECT_NEAR(light.shade(Vec2(0, 0), up[0], up[1], up[2]).x, 0.7f, 0.01f);
    // Facing away from the light: ambient only.
    EXPECT_NEAR(light.shade(Vec2(0, 0), 128, 128, 0).x, 0.2f, 0.01f);
    // Beyond the cutoff: ambient only; between half and full cutoff the light fades linearly.
    EXPECT_NEAR(light.shade(Vec2(2000, 0), up[0], up[1], up[2]).x, 0.2f, 1e-4f);
    // The light hangs 100 above the surface, so the sideways offset is worked out to make the
    // slanted distance exactly 750, halfway through the fade.
    const float atThreeQuarters = light.shade(Vec2(std::sqrt(750.0f * 750.0f - 100.0f * 100.0f), 0), up[0], up[1], up[2]).x;
    // Cosine of the angle between the upward normal and the direction to the light: height over
    // distance, about 0.133.
    const float diffuse = 100.0f / 750.0f;
    // Strength at 750 is (1000 - 750) / (1000 - 500) = 0.5; times brightness 0.5 and the diffuse
    // part that adds about 0.033 to the ambient 0.2.
    EXPECT_NEAR(atThreeQuarters, 0.2f + diffuse * 0.5f * 0.5f, 0.01f);
    // Clamped at 1, brightness 0 leaves the ambient colour.
    light.brightness = 10;
    // Unclamped, this would be 0.2 + 10 = 10.2.
    EXPECT_FLOAT_EQ(light.shade(Vec2(0, 0), up[0], up[1], up[2]).x, 1.0f);
    light.brightness = 0;
    EXPECT_NEAR(light.shade(Vec2(0, 0), up[0], up[1], up[2]).y, 0.2f, 1e-4f);
}

TEST(ShaderProgramTest, EmptyFragmentTextBuildsNoProgramAndStatesHoldNamedUniforms)
{
    EXPECT_EQ(ShaderProgram::create(ShaderProgram::VertexStage::PositionTextureColorNoMvp, ""), nullptr);
    ShaderProgram* program = ShaderProgram::create(ShaderProgram::VertexStage::PositionTextureColorNoMvp, "void main(){}");
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->isLinked());
    program->reset();
    // reset drops the link but not the program object, so link can bring the same program back.
    EXPECT_FALSE(program->isLinked());
    EXPECT_TRUE(program->link());
    ShaderState* state = ShaderState::create(program);
    ASSERT_NE(state, nullptr);
    state->setUniformVec3("u_lightColor", Vec3(1, 0.5f, 0.25f));
    state->setUniformFloat("u_spriteRotated", 1);
    ASSERT_NE(state->getUniform("u_lightColor"), nullptr);
    EXPECT_FLOAT_EQ(state->getUniform("u_lightColor")->asVec3().y, 0.5f);
    EXPECT_FLOAT_EQ(state->getUniform("u_spriteRotated")->asFloat(), 1.0f);
    // A uniform that was never set gives null, so callers must test the pointer before reading a
    // value from it.
    EXPECT_EQ(state->getUniform("u_nothing"), nullptr);
    // This is a plain test with no frame loop to empty the pool, so it releases the program and
    // state itself; neither pointer may be used afterwards.
    AutoreleasePool::getInstance()->drain();
}

using LitSpriteTest = RenderTest;

TEST_F(LitSpriteTest, ALitSpriteIsBrightNearTheLightAndAmbientBeyondItsCutoff)
{
    Texture* white = solidTexture("white", 64, 16, 255, 255, 255);
    Texture* normals = solidTexture("flat-normals", 64, 16, 128, 128, 255);
    ASSERT_NE(white, nullptr);
    ASSERT_NE(normals, nullptr);
    // Shading takes the normal as bytes on the CPU, so the normal map must keep its pixels
    // readable.
    normals->setKeepPixels(true);

    ShaderProgram* program = ShaderProgram::create(ShaderProgram::VertexStage::PositionTextureColorNoMvp, "light");
    RefPtr<ShaderState> state = ShaderState::create(program);
    state->setUniformTexture(PointLighting::Normals, normals);
    state->setUniformVec3(PointLighting::LightPosition, Vec3(0, 8, 10)); // sprite-local, over the left end
    state->setUniformVec3(PointLighting::LightColor, Vec3(1, 1, 1));
    state->setUniformVec3(PointLighting::AmbientColor, Vec3(0.5f, 0.5f, 0.5f));
    state->setUniformFloat(PointLighting::Brightness, 1);
    // With a half radius of 0.25 the light is at full strength out to 10 and gone at 40, well
    // inside the 64 wide sprite, so one sprite shows both extremes.
    state->setUniformFloat(PointLighting::CutoffRadius, 40);
    state->setUniformFloat(PointLighting::HalfRadius, 0.25f);

    RefPtr<Scene> scene = Scene::create();
    Sprite* sprite = Sprite::createWithTexture(white);
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(0, 8);
    sprite->setShaderState(state.get());
    scene->addChild(sprite);

    std::string error;
    auto renderer = SdlRenderer::createOffscreen(64, 32, &error);
    ASSERT_TRUE(renderer) << error;
    renderer->setDesignResolution(64, 32);
    const Frame frame = drawPixels(*renderer, scene.get());
    // The sprite covers y 8 to 24, so y 16 is its middle row, level with the light. Near x 0
    // ambient plus light reaches the clamp at full white; x 60 is past the cutoff and keeps 0.5 x
    // 255, about 128.
    const Rgba nearLight = pixelAtPoint(*renderer, frame.rgba, frame.width, 2, 16);
    const Rgba farAway = pixelAtPoint(*renderer, frame.rgba, frame.width, 60, 16);
    EXPECT_GT(nearLight.r, 230);
    EXPECT_NEAR(farAway.r, 128, 3);

    // Headless, the lit sprite goes out as the subdivided grid; without a light, as a quad.
    HeadlessRenderer headless(64, 32);
    headless.setDesignResolution(64, 32);
    // Both visits below add to the same list, so record 0 is the lit sprite and record 1 the one
    // after its state was removed.
    headless.setRecording(true);
    scene->visit(&headless, AffineTransform::identity(), 0);
    sprite->setShaderState(nullptr);
    scene->visit(&headless, AffineTransform::identity(), 0);
    ASSERT_EQ(headless.records().size(), 2u);
    // A side cut into n parts has n + 1 vertices; 4 parts, for example, would need 5 x 5 = 25.
    EXPECT_EQ(headless.records()[0].vertexCount, (Sprite::LightSubdivisions + 1) * (Sprite::LightSubdivisions + 1));
    EXPECT_EQ(headless.records()[1].vertexCount, 4);

    // A state without a light position draws the plain sprite.
    RefPtr<ShaderState> unlit = ShaderState::create(program);
    unlit->setUniformTexture(PointLighting::Normals, normals);
    sprite->setShaderState(unlit.get());
    // Drops the two earlier records so the count of 1 below belongs to this visit alone.
    headless.clearRecords();
    scene->visit(&headless, AffineTransform::identity(), 0);
    ASSERT_EQ(headless.records().size(), 1u);
    EXPECT_EQ(headless.records()[0].vertexCount, 4);
}

TEST_F(LitSpriteTest, NineSliceKeepsCornersAndStretchesEdgesAndCentre)
{
    // 12 x 12 pixels: corners red, edges green, centre blue (thirds of 4 pixels).
    PixelBuffer pixels;
    pixels.allocate(12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool edgeX = x < 4 || x >= 8;
            const bool edgeY = y < 4 || y >= 8;
            std::uint8_t* p = pixels.rgba.data() + (y * 12 + x) * 4;
            // Both flags set is a corner, exactly one an edge, none the centre, so every pixel
            // gets a single pure colour that tells which slice it came from.
            p[0] = edgeX && edgeY ? 255 : 0;
            p[1] = edgeX != edgeY ? 255 : 0;
            p[2] = !edgeX && !edgeY ? 255 : 0;
            p[3] = 255;
        }
    }
    Image image;
    ASSERT_TRUE(image.initWithPixels(pixels));
    Texture* texture = TextureCache::getInstance()->addImage(&image, "board");
    NineSliceSprite* board = NineSliceSprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(0, 0, 12, 12)));
    ASSERT_NE(board, nullptr);
    // No insets were given, so the frame is cut into thirds: 12 / 3 = 4 for each cap and for the
    // centre.
    EXPECT_EQ(board->getEffectiveCapInsets(), Rect(4, 4, 4, 4));
    EXPECT_EQ(board->getContentSize(), Size(12, 12));
    // The caps stay 4 wide, leaving a centre of 40 x 16; the right cap starts at x 44 and the top
    // one at y 20, which places the sample points below.
    board->setContentSize(Size(48, 24));
    board->setAnchorPoint(Vec2(0, 0));
    board->setPosition(0, 0);

    RefPtr<Scene> scene = Scene::create();
    scene->addChild(board);
    std::string error;
    auto renderer = SdlRenderer::createOffscreen(64, 32, &error);
    ASSERT_TRUE(renderer) << error;
    renderer->setDesignResolution(64, 32);
    Frame frame = drawPixels(*renderer, scene.get());
    // Captures the frame by reference, so after the redraw further down the same lambda reads the
    // new pixels.
    auto at = [&](float x, float y) { return pixelAtPoint(*renderer, frame.rgba, frame.width, x, y); };
    EXPECT_EQ(at(2, 2).r, 255);   // corner keeps 4 x 4
    EXPECT_EQ(at(5, 2).g, 255);   // bottom edge right after the corner
    EXPECT_EQ(at(24, 2).g, 255);  // bottom edge stretched
    EXPECT_EQ(at(24, 12).b, 255); // centre stretched both ways
    EXPECT_EQ(at(46, 22).r, 255); // far corner
    EXPECT_EQ(at(2, 12).g, 255);  // left edge stretched up
    EXPECT_EQ(at(50, 12).r, 0);   // nothing beyond the content
    EXPECT_EQ(at(50, 12).g, 0);

    // Smaller than both caps: the caps shrink in proportion and the centre vanishes.
    board->setContentSize(Size(6, 6));
    // Two caps of 4 need 8 but only 6 is there, so each shrinks by 6/8 to 3, and both sample
    // points fall in red corners.
    frame = drawPixels(*renderer, scene.get());
    EXPECT_EQ(at(1, 1).r, 255);
    EXPECT_EQ(at(5, 5).r, 255);

    EXPECT_EQ(NineSliceSprite::create("no-such.png"), nullptr);
}

TEST_F(LitSpriteTest, FrameAnimationShowsEachSheetFrameInTurn)
{
    // The sheet has to be loaded first, as the frames are looked up by name in the cache it fills.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tiny-sheet.plist"));
    SpriteFrame* red = SpriteFrameCache::getInstance()->getSpriteFrameByName("red.png");
    SpriteFrame* green = SpriteFrameCache::getInstance()->getSpriteFrameByName("green.png");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(green, nullptr);

    RefPtr<Scene> scene = Scene::create();
    SpriteBatchNode* batch = SpriteBatchNode::create("tiny-sheet.png", 29);
    ASSERT_NE(batch, nullptr);
    scene->addChild(batch);
    Sprite* walker = Sprite::createWithSpriteFrame(red);
    batch->addChild(walker);
    // The scene must be running before stepFrame can advance the walker's action.
    Director::getInstance()->runWithScene(scene.get());
    walker->runAction(RepeatForever::create(Animate::create(Animation::create({red, green}, 0.3f))));

    Director::getInstance()->stepFrame(0.1f);
    EXPECT_TRUE(walker->isFrameDisplayed(red));
    // Steps of 0.3 match the time per frame, so each moves on by one picture: red to green here,
    // then back to red as the loop of 0.6 seconds starts over. Checking in mid-loop this way keeps
    // the test from passing on a picture that never changes.
    Director::getInstance()->stepFrame(0.3f);
    EXPECT_TRUE(walker->isFrameDisplayed(green));
    Director::getInstance()->stepFrame(0.3f);
    EXPECT_TRUE(walker->isFrameDisplayed(red));
    // A missing sheet image gives null instead of an empty batch.
    EXPECT_EQ(SpriteBatchNode::create("no-such.png"), nullptr);
}
