// Aeroplanes and car-park lamps.
#include "ObjectsTestSupport.h"

#include "game/objects/AirPlane.h"
#include "game/objects/AirPlaneFactory.h"
#include "game/objects/CarParkLight.h"
#include "game/objects/EffectSprite.h"
#include "game/objects/LightEffect.h"

#include "tests/support/TempFolder.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShapeBox.h"
#include "engine/physics/PhysicsShapeCircle.h"
#include "engine/scene/Texture.h"

using namespace engine;

class PropsTest : public ObjectsTest {};

// Walks the types 0 to 8, all sharing one light effect, and checks the sprite, the heading and the
// physics body the factory gives each of them.
TEST_F(PropsTest, EachAeroplaneTypeHasItsPictureAndBody)
{
    LightEffect* light = LightEffect::create();
    for (int k = 0; k <= 8; ++k) {
        SCOPED_TRACE(k);
        AirPlane* plane = AirPlaneFactory::getInstance()->create(static_cast<AirPlaneType>(k), light, 30.0f, 1.0f, "plane");
        ASSERT_NE(plane, nullptr);
        // The types count from 0 and the picture files from 1, so type 0 uses plane1.png and type
        // 8 uses plane9.png.
        const std::string number = std::to_string(k + 1);
        EXPECT_NE(plane->getSprite()->getTexture()->getPath().find("planes/plane" + number + ".png"), std::string::npos);
        EXPECT_EQ(plane->getSprite()->getEffect(), light);
        EXPECT_NE(plane->getSprite()->getNormalMap(), nullptr);
        EXPECT_EQ(plane->getSprite()->getTag(), AirPlane::SpriteTag);
        EXPECT_EQ(plane->getName(), "plane");
        EXPECT_FLOAT_EQ(plane->getRotation(), 30.0f);
        EXPECT_EQ(plane->getAnchorPoint(), Vec2(0.5f, 0.5f));
        PhysicsBody* body = plane->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isDynamic());
        EXPECT_EQ(body->getTag(), AirPlane::BodyTag);
        // As a signed mask, -1 has every bit set, so no category is filtered out for collisions or
        // contact reports.
        EXPECT_EQ(body->getCategoryBitmask(), -1);
        EXPECT_EQ(body->getCollisionBitmask(), -1);
        EXPECT_EQ(body->getContactTestBitmask(), -1);
        EXPECT_FLOAT_EQ(body->getLinearDamping(), 2.0f);
        ASSERT_FALSE(body->getShapes().empty());
        // The cast yields null when the first shape is not a box. A box is what a plane gets when
        // its outline can't be found, so this check tells a loaded outline from the fallback.
        EXPECT_EQ(dynamic_cast<PhysicsShapeBox*>(body->getShapes()[0]), nullptr) << "the traced body, not the box";
    }
    // 9 and -1 lie just outside the valid range on either side. The factory answers null for both
    // instead of picking some other plane.
    EXPECT_EQ(AirPlaneFactory::getInstance()->create(static_cast<AirPlaneType>(9), light, 0, 1, "x"), nullptr);
    EXPECT_EQ(AirPlaneFactory::getInstance()->create(static_cast<AirPlaneType>(-1), light, 0, 1, "x"), nullptr);
    // A null light draws the plane unlit.
    AirPlane* unlit = AirPlaneFactory::getInstance()->create(AirPlaneType::Plane1, nullptr, 0.0f, 1.0f, "x");
    ASSERT_NE(unlit, nullptr);
    EXPECT_EQ(unlit->getSprite()->getShaderState(), nullptr);
}

// Reaches the fallback box in two ways: the body list can't be found at all, or it is found but
// has no entry by the requested name.
TEST_F(PropsTest, WithoutItsBodyAPlaneGetsAnInsetBox)
{
    TempFolder assets;
    std::filesystem::create_directories(assets.file("planes"));
    std::filesystem::copy_file(std::string(VELLUM_ASSET_DIR) + "/ipad/planes/plane2.png", assets.file("planes/plane2.png"));
    // The search path now holds just the copied picture, so the factory finds the image but no
    // body list. This must come before the factory call, while the second plane names its list by
    // full path and is not affected.
    FileUtils::getInstance()->setSearchPaths({assets.path()});
    AirPlane* noFile = AirPlaneFactory::getInstance()->create(AirPlaneType::Plane2, nullptr, 0.0f, 0.5f, "x");
    // A file that lacks the body gives the box too.
    AirPlane* noBody = AirPlane::create(assets.file("planes/plane2.png"), "", std::string(VELLUM_ASSET_DIR) + "/ipad/physics/planes.plist",
        "plane99", nullptr, 0.0f, 0.5f);
    for (AirPlane* plane : {noFile, noBody}) {
        ASSERT_NE(plane, nullptr);
        auto* box = dynamic_cast<PhysicsShapeBox*>(plane->getPhysicsBody()->getShapes().at(0));
        ASSERT_NE(box, nullptr);
        const Size image = plane->getContentSize();
        // The content size is unscaled, so the expected side is the scaled image less 3. A picture
        // 100 wide at scale 0.5 gives a box 47 wide.
        EXPECT_NEAR(box->getSize().width, 0.5f * image.width - 3.0f, 1e-3f);
        EXPECT_NEAR(box->getSize().height, 0.5f * image.height - 3.0f, 1e-3f);
        EXPECT_FLOAT_EQ(box->getDensity(), 0.1f);
        EXPECT_TRUE(plane->getPhysicsBody()->isDynamic());
    }
}

TEST_F(PropsTest, ResettingAPlaneRestoresItsHeadingNotItsPlace)
{
    AirPlane* plane = AirPlaneFactory::getInstance()->create(AirPlaneType::Plane5, nullptr, 90.0f, 1.0f, "x");
    plane->setPosition(300.0f, 200.0f);
    // Turned away from the 90 degrees given at creation, so the check after the reset can't pass
    // by accident. The position is moved too, and must survive.
    plane->setRotation(147.0f);
    plane->reset();
    EXPECT_FLOAT_EQ(plane->getRotation(), 90.0f);
    EXPECT_EQ(plane->getPosition(), Vec2(300.0f, 200.0f));
}

// Checks the fixed round post, then switches the lamp through off, on, on, off and counts the
// children of its sprite. The glow is a child that exists just while the lamp is lit.
TEST_F(PropsTest, ALampHasAStaticPostAndOneGlowAtMost)
{
    CarParkLight* lamp = CarParkLight::create("levels/light.png");
    ASSERT_NE(lamp, nullptr);
    PhysicsBody* post = lamp->getPhysicsBody();
    ASSERT_NE(post, nullptr);
    EXPECT_FALSE(post->isDynamic());
    auto* circle = dynamic_cast<PhysicsShapeCircle*>(post->getShapes().at(0));
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->getRadius(), 10.0f);
    EXPECT_EQ(post->getCategoryBitmask(), -1);
    EXPECT_EQ(post->getContactTestBitmask(), -1);
    EXPECT_EQ(post->getCollisionBitmask(), -1) << "the engine's default";
    EXPECT_FALSE(lamp->isLightOn());

    // Switching off a lamp that was never lit must do nothing, as there is no glow to remove.
    lamp->turnOffLight();
    EXPECT_EQ(lamp->getLampSprite()->getChildrenCount(), 0u);
    // Lit twice on purpose: the second call must not stack another glow, which would also leave
    // one behind after a single switch-off.
    lamp->turnOnLight();
    lamp->turnOnLight();
    ASSERT_EQ(lamp->getLampSprite()->getChildrenCount(), 1u);
    Node* glow = lamp->getLampSprite()->getChildByTag(CarParkLight::GlowTag);
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->getScale(), 2.0f);
    EXPECT_EQ(glow->getOpacity(), 100);
    EXPECT_EQ(glow->getLocalZOrder(), -1);
    lamp->turnOffLight();
    EXPECT_FALSE(lamp->isLightOn());
    EXPECT_EQ(lamp->getLampSprite()->getChildrenCount(), 0u);
    // A picture that can't be found gives null, so a caller has to check the result before placing
    // the lamp.
    EXPECT_EQ(CarParkLight::create("levels/no-such-lamp.png"), nullptr);
}
