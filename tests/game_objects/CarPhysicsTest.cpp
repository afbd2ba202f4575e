// The car on a level: pulled on its pin joint toward a target, it gets there, and it stops at
// a wall or drives through it as the wall's masks say.
#include "ObjectsTestSupport.h"

#include "game/objects/Car.h"
#include "game/objects/PhysicsShapeCache.h"

#include "tests/support/TempFolder.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/PhysicsContactListener.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsJointPin.h"

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::Car;

namespace {

// A level outline with one wall across the course at x = 700 of a 960 x 640 background
// (vertices in file units, twice the points, about the background's centre).
std::string outline(int collisionMask)
{
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>metadata</key><dict><key>format</key>"
           "<integer>1</integer></dict><key>bodies</key><dict><key>testlevel</key><dict>"
           "<key>anchorpoint</key><string>{0.5,0.5}</string><key>is_dynamic</key><false/>"
           "<key>affected_by_gravity</key><false/><key>allows_rotation</key><false/>"
           "<key>linear_damping</key><real>0</real><key>angular_damping</key><real>0</real>"
           "<key>velocity_limit</key><real>0</real><key>angular_velocity_limit</key><real>0</real>"
           "<key>fixtures</key><array><dict><key>density</key><real>1</real><key>restitution</key><real>0.5</real>"
           "<key>friction</key><real>0.5</real><key>tag</key><integer>0</integer><key>group</key><integer>0</integer>"
           "<key>category_mask</key><integer>1</integer><key>collision_mask</key><integer>" +
           std::to_string(collisionMask) +
           "</integer><key>contact_test_mask</key><integer>-1</integer><key>fixture_type</key><string>POLYGON</string>"
           "<key>polygons</key><array><array><string>{440,-640}</string><string>{480,-640}</string>"
           "<string>{480,640}</string><string>{440,640}</string></array></array></dict></array></dict></dict></dict></plist>";
}

constexpr float WallX = 700.0f; // the wall's near face, in background points

} // namespace

class CarPhysicsTest : public ObjectsTest {
protected:
    // The level's outline: the named body, static, on a layer the size of the background.
    void addOutline(int collisionMask)
    {
        const std::string file = folder.write("testlevel.plist", outline(collisionMask));
        ASSERT_TRUE(PhysicsShapeCache::getInstance()->addShapesWithFile(file, 2.0f));
        PhysicsBody* walls = PhysicsShapeCache::getInstance()->createBodyWithName("testlevel");
        ASSERT_NE(walls, nullptr);
        walls->setDynamic(false);
        Node* layer = Node::create();
        layer->setContentSize(background()->getContentSize());
        layer->setAnchorPoint(Vec2(0.5f, 0.5f));
        layer->setPosition(480.0f, 320.0f);
        layer->setPhysicsBody(walls);
        background()->addChild(layer);
        _walls = walls;
    }

    // The drag of the level's car control: an immovable target pinned to the car, with the
    // pull of the car's Mass times its body's mass.
    void pinTarget(Car* car)
    {
        _target = Node::create();
        PhysicsBody* body = PhysicsBody::create(PhysicsBody::INFINITE_MASS, PhysicsBody::INFINITE_MASS);
        body->setDynamic(false);
        _target->setPhysicsBody(body);
        _target->setPosition(car->getPosition());
        scene()->addChild(_target);
        harness().step();
        PhysicsJointPin* pin = PhysicsJointPin::create(body, car->getPhysicsBody(), car->getPosition());
        ASSERT_NE(pin, nullptr);
        pin->setMaxForce(static_cast<int>(car->getCarInfo().Mass()) * car->getPhysicsBody()->getMass());
        ASSERT_TRUE(world()->addJoint(pin));
    }

    // Moves the target toward the goal at a finger's pace for the given time.
    void dragTo(const Vec2& goal, float seconds)
    {
        for (float t = 0.0f; t < seconds; t += HeadlessHarness::DEFAULT_DT) {
            const Vec2 p = _target->getPosition();
            const Vec2 step = goal - p;
            const float length = step.length();
            _target->setPosition(length <= 8.0f ? goal : p + step * (8.0f / length));
            harness().step();
        }
    }

    int wallContacts() const { return _wallContacts; }

    void listenForWallContacts(Car* car)
    {
        if (_listener != nullptr) background()->getEventDispatcher()->removeEventListener(_listener);
        _wallContacts = 0;
        auto* listener = PhysicsContactListener::create();
        _listener = listener;
        listener->onContactBegin = [this, car](PhysicsContact& contact) {
            const bool carInvolved = contact.getBodyA() == car->getPhysicsBody() || contact.getBodyB() == car->getPhysicsBody();
            const bool wallInvolved = contact.getBodyA() == _walls || contact.getBodyB() == _walls;
            if (carInvolved && wallInvolved) ++_wallContacts;
            return true;
        };
        background()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, background());
    }

    TempFolder folder;

private:
    Node* _target = nullptr;
    PhysicsBody* _walls = nullptr;
    int _wallContacts = 0;
    EventListener* _listener = nullptr;
};

TEST_F(CarPhysicsTest, PulledOnItsPinTheCarReachesTheTargetAndMeetsTheWallAsItsMasksSay)
{
    struct Case {
        const char* what;
        int wallCollisionMask;
        bool stopsAtWall;
    };
    for (const Case& c : {Case{"a solid wall", -1, true}, Case{"a wall the car passes through", 0, false}}) {
        SCOPED_TRACE(c.what);
        background()->removeAllChildren();
        harness().step();
        addOutline(c.wallCollisionMask);
        Car* car = Car::createAndAddToParent(background(), nullptr, freeCar());
        ASSERT_NE(car, nullptr);
        car->setAnchorPoint(Vec2(0.5f, 0.5f));
        car->setDirectionCarFacesWhenStarting(90.0f); // facing right, along the course
        car->setPosition(200.0f, 320.0f);
        listenForWallContacts(car);
        pinTarget(car);
        car->startAccelerating();

        dragTo(Vec2(450.0f, 320.0f), 3.0f);
        EXPECT_LT(car->getPosition().distance(Vec2(450.0f, 320.0f)), 25.0f) << "the car follows its target";
        EXPECT_EQ(wallContacts(), 0);

        dragTo(Vec2(900.0f, 320.0f), 4.0f);
        EXPECT_EQ(wallContacts(), 1) << "one contact as the car meets the wall";
        const float front = car->getPosition().x + car->getHeight() / 2.0f;
        if (c.stopsAtWall) {
            EXPECT_LT(front, WallX + 8.0f) << "the wall stops the car";
        } else {
            EXPECT_GT(car->getPosition().x, WallX + 40.0f) << "the car drives through";
        }
        car->stopAccelerating();
        world()->removeAllJoints();
    }
}
