/*
 * Fills a stage rule by copying each argument into its own field, with no checks along the way.
 */
#include "game/records/StageRule.h"

// The four flags are neighbouring bools, so the compiler accepts a swapped pair; an empty hook
// simply stays empty.
StageRule::StageRule(const std::string& code,
    const std::string& title,
    const std::string& description,
    int numberOfPeople,
    bool canHitObstacles,
    bool canHitPeople,
    bool canTouchBoundary,
    bool peopleIgnoreBoundary,
    const PassTest& passTest,
    const SetUp& setUp,
    const OnContact& onContact)
    : code(code)
    , title(title)
    , description(description)
    , numberOfPeople(numberOfPeople)
    , canHitObstacles(canHitObstacles)
    , canHitPeople(canHitPeople)
    , canTouchBoundary(canTouchBoundary)
    , peopleIgnoreBoundary(peopleIgnoreBoundary)
    , passTest(passTest)
    , setUp(setUp)
    , onContact(onContact)
{
}
