#pragma once

namespace engine {

class Node;
class PhysicsBody;

// The scene graph's side of bodies: what Node does with its body when it is set, enters or
// leaves the running tree, is cleaned up or destroyed. A body joins the physics world of its
// node's scene on entering; in a scene without a world it stays inert.
class PhysicsNodeLink {
public:
    // Node::setPhysicsBody: the old body (if any) leaves its world and its node; the new one
    // is retained, bound to the node and, when the node runs, joins the scene's world. A body
    // already on another node is refused (logged).
    static void setBody(Node* node, PhysicsBody*& slot, PhysicsBody* body);

    static void onEnter(Node* node, PhysicsBody* body);
    // The body stays in the world when the whole scene exits (covered by a pushed scene):
    // it comes back with the scene, with its contacts as they were.
    static void onExit(Node* node, PhysicsBody* body);
    static void onCleanup(PhysicsBody* body);
    static void onNodeDestroyed(PhysicsBody*& slot);
};

} // namespace engine
