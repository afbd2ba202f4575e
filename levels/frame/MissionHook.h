#pragma once

#include "game/records/DirectionCarIsFacing.h"

namespace engine {
class PhysicsContact;
}

// The contact hooks a mission can carry. The hook sees every contact of the car while the
// stage is played, before the standard contact rules; its answer says whether those rules
// go on (true) or the physics simply solves the contact (false).
enum class ContactHook {
    None,       // nothing; the rules go on
    FinishLine, // a shape of the finish category: the level's onCrossingFinishLine; goes on
    LapGates,   // the level's lap course counts the crossing; goes on
    Mascot,     // the mascot (body tag 69) crosses the finish; a person touched is a hit that
                // ends the stage unless the shield is on, and stops the rules
    LevelOwn,   // a hook of the level's own (a member function of the level class)
};

// A mission table's hook entry: one of the shared kinds, or a member function of the level.
template <class LevelClass>
struct MissionHook {
    using OwnHook = bool (LevelClass::*)(DirectionCarIsFacing, engine::PhysicsContact&);

    ContactHook kind = ContactHook::None;
    OwnHook own = nullptr;

    constexpr MissionHook(ContactHook hookKind)
        : kind(hookKind)
    {
    }
    constexpr MissionHook(OwnHook ownHook)
        : kind(ContactHook::LevelOwn)
        , own(ownHook)
    {
    }
};
