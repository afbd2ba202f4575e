/*
 * Looks up a contact's bodies and nodes through its shapes on every call instead of storing them,
 * so the answers follow the shapes' present owners; a missing shape, body or node gives null.
 */
#include "engine/physics/PhysicsContact.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

PhysicsContact::PhysicsContact(PhysicsShape* shapeA, PhysicsShape* shapeB, EventCode code)
    : _shapeA(shapeA), _shapeB(shapeB), _code(code)
{
}

PhysicsBody* PhysicsContact::getBodyA() const
{
    return _shapeA ? _shapeA->getBody() : nullptr;
}

PhysicsBody* PhysicsContact::getBodyB() const
{
    return _shapeB ? _shapeB->getBody() : nullptr;
}

Node* PhysicsContact::getNodeA() const
{
    PhysicsBody* body = getBodyA();
    return body ? body->getNode() : nullptr;
}

Node* PhysicsContact::getNodeB() const
{
    PhysicsBody* body = getBodyB();
    return body ? body->getNode() : nullptr;
}

} // namespace engine
