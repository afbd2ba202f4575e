#pragma once

namespace engine {

class PhysicsShape;

// Which shape pairs report a contact and which push each other, from their masks, groups
// and sensor flags. Every test is made both ways.
class PhysicsContactRules {
public:
    // (A.category & B.contactTest) != 0 and (B.category & A.contactTest) != 0, unless a
    // shared negative group keeps the pair apart.
    static bool notifies(const PhysicsShape& a, const PhysicsShape& b);

    // Equal negative groups: never; equal positive groups: always (sensors aside);
    // otherwise (A.category & B.collision) != 0 and (B.category & A.collision) != 0.
    // A sensor on either side never pushes.
    static bool collides(const PhysicsShape& a, const PhysicsShape& b);
};

} // namespace engine
