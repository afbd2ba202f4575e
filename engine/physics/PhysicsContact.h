#pragma once

#include "engine/base/Vec2.h"

namespace engine {

class Node;
class PhysicsBody;
class PhysicsShape;

// Two shapes that began to touch, as handed to contact listeners. Order of A and B is
// arbitrary. Tests build one straight from two shapes, without running the solver.
class PhysicsContact {
public:
    enum class EventCode { None, Begin };

    struct ContactData {
        static constexpr int MAX_POINTS = 2;
        Vec2 points[MAX_POINTS];
        int count = 0;
        Vec2 normal; // from A towards B, in scene space
    };

    PhysicsContact(PhysicsShape* shapeA, PhysicsShape* shapeB, EventCode code = EventCode::Begin);

    PhysicsShape* getShapeA() const { return _shapeA; }
    PhysicsShape* getShapeB() const { return _shapeB; }
    PhysicsBody* getBodyA() const;
    PhysicsBody* getBodyB() const;
    Node* getNodeA() const;
    Node* getNodeB() const;
    EventCode getEventCode() const { return _code; }

    const ContactData& getContactData() const { return _data; }
    void setContactData(const ContactData& data) { _data = data; }

private:
    PhysicsShape* _shapeA;
    PhysicsShape* _shapeB;
    EventCode _code;
    ContactData _data;
};

} // namespace engine
