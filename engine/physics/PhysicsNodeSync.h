#pragma once

namespace engine {

class PhysicsBody;

// Moves bodies to their nodes and nodes to their bodies. A body's origin is the point its
// node's position names (the anchor point, or the bottom-left corner of a node that ignores
// its anchor) plus the body's position offset, mapped into scene space; its angle is the
// node's world rotation and its shapes take the node's world scale.
class PhysicsNodeSync {
public:
    // Before a step: when the node's world pose changed since the last sync (code, actions or
    // an ancestor moved it), the body jumps there keeping its velocity; scale reaches the shapes.
    static void nodeToBody(PhysicsBody* body);

    // After a step, dynamic bodies: the node takes the body's pose through its parent's inverse
    // transform; its rotation changes by the body's turn, so it is never wrapped.
    static void bodyToNode(PhysicsBody* body);
};

} // namespace engine
