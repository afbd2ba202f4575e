/*
 * Keeps three things in step: the node's slot, the body's pointer back to the node, and the world
 * the body is in. setBody takes one reference on the body it stores, and a later setBody or
 * onNodeDestroyed gives it back. The enter, exit and cleanup calls change only world membership.
 */
#include "engine/physics/PhysicsNodeLink.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsLog.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

PhysicsWorld* worldOf(const Node* node)
{
    Scene* scene = node->getScene();
    return scene ? scene->getPhysicsWorld() : nullptr;
}

} // namespace

void PhysicsNodeLink::setBody(Node* node, PhysicsBody*& slot, PhysicsBody* body)
{
    if (body == slot) return;
    if (body && body->getNode() && body->getNode() != node) {
        logPhysicsError("body is already on another node; not attached");
        return;
    }
    PhysicsBody* old = slot;
    // Emptied before the release, so the slot never points at a body that may be gone.
    slot = nullptr;
    if (old) {
        old->removeFromWorld();
        old->setNode(nullptr);
        old->release();
    }
    if (!body) return;
    body->retain();
    body->setNode(node);
    // Marks the pose as unsynced, so the next nodeToBody places the body at this node instead of
    // comparing with an old pose.
    body->_syncedPose.valid = false;
    slot = body;
    if (node->isRunning()) onEnter(node, body);
}

void PhysicsNodeLink::onEnter(Node* node, PhysicsBody* body)
{
    if (!body) return;
    PhysicsWorld* world = worldOf(node);
    if (!world || body->getWorld() == world) return;
    if (body->getWorld()) body->removeFromWorld();
    world->addBody(body);
}

void PhysicsNodeLink::onExit(Node* node, PhysicsBody* body)
{
    if (!body) return;
    Scene* scene = node->getScene();
    if (scene && scene->isExitingAsAWhole()) return;
    body->removeFromWorld();
}

void PhysicsNodeLink::onCleanup(PhysicsBody* body)
{
    if (body) body->removeFromWorld();
}

void PhysicsNodeLink::onNodeDestroyed(PhysicsBody*& slot)
{
    PhysicsBody* body = slot;
    slot = nullptr;
    if (!body) return;
    body->removeFromWorld();
    body->setNode(nullptr);
    body->release();
}

} // namespace engine
