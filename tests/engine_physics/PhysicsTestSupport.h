/*
 * Builds small physics scenes for tests and keeps a log of the contacts they begin. The helpers
 * create bodies, put them into a world the test owns and move that world on by whole frames, while
 * the recorder hangs on the world's contact-begin callback. A test adds its bodies, sets their
 * masks, attaches a recorder and only then steps, because contacts are logged while a step runs
 * and read back afterwards.
 */
#pragma once

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"

#include <functional>
#include <utility>
#include <vector>

namespace physics_test {

constexpr float kFrame = 1.0f / 60.0f;

// A dynamic circle body without a node, placed directly in scene space.
inline engine::PhysicsBody* addCircle(engine::PhysicsWorld& world, const engine::Vec2& at, float radius = 10.0f,
                                      const engine::PhysicsMaterial& material = engine::PhysicsMaterial())
{
    engine::PhysicsBody* body = engine::PhysicsBody::createCircle(radius, material);
    body->setPosition(at);
    world.addBody(body);
    return body;
}

inline engine::PhysicsBody* addStaticBox(engine::PhysicsWorld& world, const engine::Vec2& at, const engine::Size& size)
{
    engine::PhysicsBody* body = engine::PhysicsBody::createBox(size);
    body->setDynamic(false);
    body->setPosition(at);
    world.addBody(body);
    return body;
}

inline void setMasks(engine::PhysicsBody* body, int category, int collision, int contactTest)
{
    body->setCategoryBitmask(category);
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contactTest);
}

// Each frame is its own update() call, so the world plans its substeps per frame. A count of zero
// or less steps nothing.
inline void stepFrames(engine::PhysicsWorld& world, int frames, float dt = kFrame)
{
    for (int i = 0; i < frames; ++i) world.update(dt);
}

// Records every contact begin as the pair of bodies and answers with a fixed verdict, or
// with the result of a custom function.
class ContactRecorder {
public:
    // The handler captures this and is not taken off again, so the recorder must outlive every
    // later step of the world.
    explicit ContactRecorder(engine::PhysicsWorld& world, bool verdict = true) : _verdict(verdict)
    {
        world.setContactBeginHandler([this](engine::PhysicsContact& contact) {
            _pairs.emplace_back(contact.getBodyA(), contact.getBodyB());
            return _answer ? _answer(contact) : _verdict;
        });
    }

    // A custom answer outranks the fixed verdict; an empty function brings the verdict back.
    void answerWith(std::function<bool(engine::PhysicsContact&)> answer) { _answer = std::move(answer); }

    int count() const { return static_cast<int>(_pairs.size()); }
    // Matches the pair in either order, so a test need not know which body the contact names A.
    int countFor(const engine::PhysicsBody* a, const engine::PhysicsBody* b) const
    {
        int n = 0;
        for (const auto& p : _pairs) {
            if ((p.first == a && p.second == b) || (p.first == b && p.second == a)) ++n;
        }
        return n;
    }
    void clear() { _pairs.clear(); }

private:
    bool _verdict;
    std::function<bool(engine::PhysicsContact&)> _answer;
    std::vector<std::pair<engine::PhysicsBody*, engine::PhysicsBody*>> _pairs;
};

} // namespace physics_test
