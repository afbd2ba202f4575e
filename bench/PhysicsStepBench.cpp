// One physics frame of a busy level: the player's car pulled by a pin joint towards a drag
// target, 100 people walking about, and a static level outline of 200 segments inside the
// level's edge box. Measures the scene's physics step (node-to-body sync, simulation with
// contacts, body-to-node sync), with the camera still and with it following the car (which
// moves every static body, so their shapes are re-indexed each frame).

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/PhysicsContactListener.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsJointPin.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

// The step is fixed, so a frame simulates a sixtieth of a second however long it takes to compute.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLevelWidth = 1140.0f;
constexpr float kLevelHeight = 760.0f;

// Plain pointers into the scene tree, which keeps the nodes alive; they must not be used once the
// director has been reset.
struct Level {
    Scene* scene = nullptr;
    Node* background = nullptr;
    Node* car = nullptr;
    Node* target = nullptr;
    std::vector<Node*> people;
};

// The anchor is the node's middle, so `position` is the centre of the body as well, even for the
// outlines passed with an empty size.
Node* addNode(Node* parent, const Vec2& position, PhysicsBody* body, const Size& size)
{
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(position);
    node->setPhysicsBody(body);
    parent->addChild(node);
    return node;
}

// Starts from a reset director, so nothing from an earlier run is left in the world being
// measured.
Level buildLevel()
{
    Director* director = Director::getInstance();
    director->reset();
    Level level;
    level.scene = Scene::createWithPhysics();
    director->runWithScene(level.scene);

    level.background = Node::create();
    level.background->setContentSize(Size(kLevelWidth, kLevelHeight));
    level.scene->addChild(level.background);

    PhysicsBody* edge = PhysicsBody::createEdgeBox(Size(kLevelWidth, kLevelHeight), PhysicsMaterial(), 3.0f);
    edge->setCategoryBitmask(1);
    edge->setCollisionBitmask(1);
    edge->setContactTestBitmask(1);
    addNode(level.background, Vec2(kLevelWidth / 2, kLevelHeight / 2), edge, Size());

    // The outline: a closed ring of 200 segments, a wobbly oval inside the level.
    std::vector<Vec2> ring;
    // The wobble makes seven whole waves, so the last point meets the first without a jump. At its
    // widest, 1.05, the ring reaches 538.65 from the centre across and 359.1 up, inside the box's
    // 570 and 380.
    for (int i = 0; i < 200; ++i) {
        float a = 2.0f * 3.14159265f * static_cast<float>(i) / 200.0f;
        float wobble = 1.0f + 0.05f * std::sin(7.0f * a);
        ring.emplace_back(0.45f * kLevelWidth * wobble * std::cos(a), 0.45f * kLevelHeight * wobble * std::sin(a));
    }
    PhysicsBody* outline = PhysicsBody::createEdgePolygon(ring.data(), static_cast<int>(ring.size()), PhysicsMaterial(), 2.0f);
    outline->setCategoryBitmask(8);
    addNode(level.background, Vec2(kLevelWidth / 2, kLevelHeight / 2), outline, Size());

    // The body is 1.5 points smaller than its node on each side.
    PhysicsBody* carBody = PhysicsBody::createBox(Size(27.0f, 57.0f));
    carBody->setTag(128);
    carBody->setLinearDamping(2.0f);
    carBody->setAngularDamping(2.0f);
    carBody->setCategoryBitmask(-1);
    carBody->setCollisionBitmask(-1);
    carBody->setContactTestBitmask(-1);
    level.car = addNode(level.background, Vec2(kLevelWidth / 2, kLevelHeight / 2), carBody, Size(30.0f, 60.0f));

    // The remainders scatter people the same way in every run, x from 150 to 989 and y from 150 to
    // 609. Person 10, for example, stands at 280, 300.
    for (int i = 0; i < 100; ++i) {
        float x = 150.0f + static_cast<float>((i * 97) % 840);
        float y = 150.0f + static_cast<float>((i * 61) % 460);
        PhysicsBody* person = PhysicsBody::createCircle(9.0f, PhysicsMaterial(0.0f, 0.0f, 0.0f));
        person->setTag(2);
        person->setLinearDamping(2.0f);
        person->setAngularDamping(2.0f);
        person->setContactTestBitmask(-1);
        level.people.push_back(addNode(level.background, Vec2(x, y), person, Size(24.0f, 24.0f)));
    }

    // Not dynamic, so the joint's pull moves the car and leaves the target where `frame` puts it.
    PhysicsBody* targetBody = PhysicsBody::create(PhysicsBody::INFINITE_MASS, PhysicsBody::INFINITE_MASS);
    targetBody->setDynamic(false);
    Vec2 pinPoint = level.car->convertToWorldSpace(level.car->getAnchorPointInPoints());
    // A child of the scene and not of the background, so a following camera doesn't carry the
    // target along.
    level.target = addNode(level.scene, pinPoint, targetBody, Size(20.0f, 20.0f));
    PhysicsJointPin* pin = PhysicsJointPin::create(targetBody, carBody, pinPoint);
    // Scaled by mass, the limit lets the pin accelerate the car by at most 300 points per second
    // squared, so the car trails the target when it jumps away.
    pin->setMaxForce(300.0f * carBody->getMass());
    level.scene->getPhysicsWorld()->addJoint(pin);

    PhysicsContactListener* listener = PhysicsContactListener::create();
    // Does no work itself, so contact events add only the cost of delivering them.
    listener->onContactBegin = [](PhysicsContact&) { return true; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, level.background);
    return level;
}

// The finger drags the target round a circle; people stroll; the camera may follow the car.
void frame(Level& level, int n, bool followCar)
{
    // Time comes from the frame number and not a clock, so the target's path doesn't depend on the
    // machine's speed.
    float t = static_cast<float>(n) * kFrame;
    level.target->setPosition(Vec2(240.0f + 120.0f * std::cos(t), 160.0f + 90.0f * std::sin(t)));
    for (size_t i = 0; i < level.people.size(); ++i) {
        Node* person = level.people[i];
        // Even-numbered people walk right and odd ones left, 30 points a second. The step is added
        // to the position the last simulation left, so pushes from contacts are kept.
        float step = (i % 2 == 0 ? 0.5f : -0.5f);
        person->setPosition(person->getPosition() + Vec2(step, 0.0f));
    }
    if (followCar) {
        Vec2 car = level.car->getPosition();
        // Puts the car at 240, 160, the middle of the target's circle: a car at 570, 380 shifts
        // the background to -330, -220. This comes before the step, so the simulation has to take
        // in the move.
        level.background->setPosition(Vec2(240.0f - car.x, 160.0f - car.y));
    }
    level.scene->stepPhysics(kFrame);
}

void runBenchmark(benchmark::State& state, bool followCar)
{
    Level level = buildLevel();
    int n = 0;
    // The count runs on into the timed loop, which starts at frame 60, one second along the
    // circle, with no jump of the target.
    for (int i = 0; i < 60; ++i) frame(level, n++, followCar); // settle the spawn overlaps
    for (auto _ : state) {
        frame(level, n++, followCar);
    }
    // Read before the reset, while the scene still exists. The level attaches 104 bodies: box,
    // outline, car, target and 100 people.
    state.counters["bodies"] = static_cast<double>(level.scene->getPhysicsWorld()->getAllBodies().size());
    Director::getInstance()->reset();
}

void BM_PhysicsStep_StillCamera(benchmark::State& state)
{
    runBenchmark(state, false);
}

void BM_PhysicsStep_FollowingCamera(benchmark::State& state)
{
    runBenchmark(state, true);
}

} // namespace

// The library picks the iteration count and may call the function several times, each call
// building and settling its own level outside the timed loop.
BENCHMARK(BM_PhysicsStep_StillCamera)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep_FollowingCamera)->Unit(benchmark::kMicrosecond);
