#pragma once

#include "game/records/DirectionCarIsFacing.h"
#include "game/records/GamePlay.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class PhysicsContact;
}
class LevelLayer;

// One mission of one stage: its texts, people target, four rule flags and three optional hooks.
// A plain copyable value; the level classes build rules, the level layer holds them by value
// and runs every hook on a copy, so a hook that changes its rule changes nothing that lasts.
class StageRule {
public:
    // Decides at the end of an attempt whether the mission was met (none: every attempt fails).
    using PassTest = std::function<bool(const QuindleStudios::Vellum2d::Client::Model::GamePlay&, LevelLayer*)>;
    // Places the stage's people, power-ups, cars and check points at the end of every reset.
    using SetUp = std::function<void(StageRule*, LevelLayer*)>;
    // The stage's own reaction to a contact of the car while playing: true lets the standard
    // contact rules run, false stops them.
    using OnContact = std::function<bool(DirectionCarIsFacing, engine::PhysicsContact&)>;

    // The rule a level layer holds until a stage has been looked up: empty texts, no people,
    // obstacles, people and the boundary may be touched, people keep to the boundary, no hooks.
    StageRule() = default;
    StageRule(const std::string& code,
        const std::string& title,
        const std::string& description,
        int numberOfPeople,
        bool canHitObstacles,
        bool canHitPeople,
        bool canTouchBoundary,
        bool peopleIgnoreBoundary,
        const PassTest& passTest,
        const SetUp& setUp,
        const OnContact& onContact);
    StageRule(const StageRule&) = default;
    StageRule(StageRule&&) = default;
    StageRule& operator=(const StageRule&) = default;
    StageRule& operator=(StageRule&&) = default;
    ~StageRule() = default;

    std::string code; // the Code of the Stage row this rule governs
    std::string title;
    std::string description; // ready to show: any number in it is filled in already
    std::int32_t numberOfPeople = 0;
    bool canHitObstacles = true;     // touching an obstacle costs nothing
    bool canHitPeople = true;        // hitting a person carries no penalty (time trial, burnout)
    bool canTouchBoundary = true;    // touching the level's edge does not end the stage
    bool peopleIgnoreBoundary = false; // people pass through the level's edge
    PassTest passTest;
    SetUp setUp;
    OnContact onContact;
};
