#pragma once

#include <string>

// How a mission's text is made from its table entry each time the missions are built (when
// a stage becomes current). Most texts carry "%d" for the stage's pass requirement; a few
// are formatted without arguments; a few are shown exactly as written, "%d" and all.
enum class MissionTextKind {
    PassRequirement, // printf-style with the pass requirement as an int
    NoArguments,     // printf-style with nothing ("%%" becomes "%")
    Literal,         // unchanged
};

struct MissionText {
    const char* text;
    MissionTextKind kind;
};

constexpr MissionText withPassRequirement(const char* text) { return {text, MissionTextKind::PassRequirement}; }
constexpr MissionText withoutArguments(const char* text) { return {text, MissionTextKind::NoArguments}; }
constexpr MissionText literalText(const char* text) { return {text, MissionTextKind::Literal}; }

// The pass requirement as the missions read it: truncated toward zero. A value that is not
// a number, or lies beyond the int range, reads as 0 or as the nearest end of the range, so
// a damaged stage row cannot make the conversion undefined.
int passRequirementAsInt(double passRequirement);

// The text the mission popup shows, for the given pass requirement.
std::string describeMission(const MissionText& text, double passRequirement);
