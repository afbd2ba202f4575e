#include "engine/physics/PhysicsNodeSync.h"

#include "engine/base/AffineTransform.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsLog.h"
#include "engine/scene/Node.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

namespace engine {

namespace {

constexpr double kTwoPi = 2.0 * 3.14159265358979323846;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

struct NodePose {
    double x, y, angle;
    float scaleX, scaleY;
    bool finite;
};

// The point the node's position names, in the node's own frame.
Vec2 namedPoint(const Node* node)
{
    return node->isIgnoreAnchorPointForPosition() ? Vec2() : node->getAnchorPointInPoints();
}

// The body's pose as the node's world transform gives it. The angle is taken as close as
// possible to `nearAngle`, so that turns add up instead of wrapping at half a circle.
NodePose poseOf(const Node* node, const Vec2& offset, double nearAngle)
{
    AffineTransform m = node->getNodeToWorldTransform();
    Vec2 origin = m.apply(namedPoint(node) + offset);
    NodePose pose;
    pose.x = origin.x;
    pose.y = origin.y;
    double angle = std::atan2(static_cast<double>(m.b), static_cast<double>(m.a));
    pose.angle = nearAngle + std::remainder(angle - nearAngle, kTwoPi);
    double sx = std::hypot(static_cast<double>(m.a), static_cast<double>(m.b));
    double sy = sx > 0.0 ? static_cast<double>(m.determinant()) / sx : std::hypot(static_cast<double>(m.c), static_cast<double>(m.d));
    pose.scaleX = static_cast<float>(sx);
    pose.scaleY = static_cast<float>(sy);
    pose.finite = std::isfinite(pose.x) && std::isfinite(pose.y) && std::isfinite(pose.angle) && std::isfinite(sx) && std::isfinite(sy);
    return pose;
}

bool samePose(const NodePose& a, double x, double y, double angle, float sx, float sy)
{
    return a.x == x && a.y == y && a.angle == angle && a.scaleX == sx && a.scaleY == sy;
}

} // namespace

void PhysicsNodeSync::nodeToBody(PhysicsBody* body)
{
    Node* node = body->getNode();
    if (!node) return;
    PhysicsBody::SyncedPose& synced = body->_syncedPose;
    unsigned long long version = node->getWorldTransformVersion();
    if (synced.valid && synced.transformVersion == version) return;

    cpBody* cp = body->chipmunkBody();
    NodePose pose = poseOf(node, body->getPositionOffset(), synced.valid ? synced.angle : cpBodyGetAngle(cp));
    if (!pose.finite) {
        // A node placed at infinity or NaN must not reach Chipmunk, which aborts on it.
        if (!synced.reportedBadPose) logPhysicsError("node with a non-finite transform; its body stays where it was");
        synced.reportedBadPose = true;
        return;
    }
    synced.reportedBadPose = false;
    synced.transformVersion = version;
    if (synced.valid && samePose(pose, synced.x, synced.y, synced.angle, synced.scaleX, synced.scaleY)) return;

    // The node was moved by code, an action or an ancestor: the body jumps there and keeps its velocity.
    cpBodySetPosition(cp, cpv(pose.x, pose.y));
    cpBodySetAngle(cp, pose.angle);
    body->setShapeScale(pose.scaleX, pose.scaleY);
    if (cpBodyGetType(cp) == CP_BODY_TYPE_STATIC) {
        body->_needsReindex = true;
        body->requestSync();
    }
    synced.valid = true;
    synced.x = pose.x;
    synced.y = pose.y;
    synced.angle = pose.angle;
    synced.scaleX = pose.scaleX;
    synced.scaleY = pose.scaleY;
}

void PhysicsNodeSync::bodyToNode(PhysicsBody* body)
{
    Node* node = body->getNode();
    if (!node) return;
    PhysicsBody::SyncedPose& synced = body->_syncedPose;
    cpBody* cp = body->chipmunkBody();
    double angle = cpBodyGetAngle(cp);
    cpVect p = cpBodyGetPosition(cp);
    if (!synced.valid) {
        nodeToBody(body);
        if (!synced.valid) return;
    }

    // Rotation changes by the body's turn since the last sync: never wrapped (0, 370, 725...).
    double turn = angle - synced.angle;
    if (turn != 0.0) node->setRotation(static_cast<float>(node->getRotation() - turn * kDegreesPerRadian));

    // Move the node so that its named point plus the offset lands on the body's origin.
    AffineTransform m = node->getNodeToWorldTransform();
    Vec2 current = m.apply(namedPoint(node) + body->getPositionOffset());
    Vec2 deltaWorld(static_cast<float>(p.x - current.x), static_cast<float>(p.y - current.y));
    if (deltaWorld != Vec2()) {
        AffineTransform parentToWorld = node->getParent() ? node->getParent()->getNodeToWorldTransform() : AffineTransform();
        Vec2 deltaParent = parentToWorld.inverse().applyToVector(deltaWorld);
        if (parentToWorld.determinant() != 0.0f && std::isfinite(deltaParent.x) && std::isfinite(deltaParent.y)) {
            node->setPosition(node->getPosition() + deltaParent);
        }
    }

    NodePose pose = poseOf(node, body->getPositionOffset(), angle);
    if (!pose.finite) return;
    synced.transformVersion = node->getWorldTransformVersion();
    synced.x = pose.x;
    synced.y = pose.y;
    synced.angle = pose.angle;
    synced.scaleX = pose.scaleX;
    synced.scaleY = pose.scaleY;
}

} // namespace engine
