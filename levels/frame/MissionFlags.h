#pragma once

// The four flags of a mission as the mission tables write them: four digits, 1 = set, in
// the order canHitObstacles, canHitPeople, canTouchBoundary, peopleIgnoreBoundary.
struct MissionFlags {
    bool canHitObstacles = true;
    bool canHitPeople = true;
    bool canTouchBoundary = true;
    bool peopleIgnoreBoundary = false;

    constexpr MissionFlags() = default;

    // MissionFlags("1011"). A digit other than '0' or '1', or a text of another length, does
    // not compile when the flags are a constant.
    constexpr MissionFlags(const char (&digits)[5])
        : canHitObstacles(digit(digits[0]))
        , canHitPeople(digit(digits[1]))
        , canTouchBoundary(digit(digits[2]))
        , peopleIgnoreBoundary(digit(digits[3]))
    {
    }

private:
    static constexpr bool digit(char c)
    {
        return c == '1' ? true : (c == '0' ? false : throw "a mission flag is 0 or 1");
    }
};
