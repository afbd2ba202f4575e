#pragma once

#include "levels/frame/Demonstration.h"
#include "levels/frame/MissionFlags.h"
#include "levels/frame/MissionHook.h"
#include "levels/frame/MissionText.h"
#include "levels/frame/PassTest.h"

class MissionSetUp;

// One mission as a level's mission table writes it: the stage code it plays, its title and
// text, its people target, its four flags, and the names of its pass test, contact hook,
// set-up (a member function of the level that runs the set-up steps in order) and the
// demonstration its popup shows, if any.
template <class LevelClass>
struct MissionRow {
    using SetUp = void (LevelClass::*)(MissionSetUp&);

    const char* code;
    const char* title;
    MissionText description;
    int numberOfPeople;
    MissionFlags flags;
    PassTest passTest;
    MissionHook<LevelClass> hook;
    SetUp setUp;
    Demonstration demonstration = Demonstration::none();
};

// A row of a survival or demolition table: those tables differ from level to level only in
// their codes, people targets and set-ups (see FramedLevelLayer::addSurvivalMissions and
// addHitEveryoneMissions).
template <class LevelClass>
struct PeopleMissionRow {
    const char* code;
    int numberOfPeople;
    typename MissionRow<LevelClass>::SetUp setUp;
};
