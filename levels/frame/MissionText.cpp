/*
 * Turns a mission's table text into the string shown to the player, writing the pass requirement
 * as a whole number.
 */
#include "levels/frame/MissionText.h"

#include "data/Utilities/StringHelper.h"
#include "data/Utilities/TruncateToInt.h"

using QuindleStudios::Vellum2d::Client::Utilities::StringHelper;
using QuindleStudios::Vellum2d::Client::Utilities::TruncateToInt;

int passRequirementAsInt(double passRequirement) { return TruncateToInt(passRequirement); }

std::string describeMission(const MissionText& text, double passRequirement)
{
    switch (text.kind) {
    case MissionTextKind::PassRequirement:
        return StringHelper::FormatWith<int>(text.text, passRequirementAsInt(passRequirement));
    case MissionTextKind::NoArguments:
        return StringHelper::FormatWith<>(text.text);
    case MissionTextKind::Literal:
        // Literal text skips the formatter, so a "%d" or "%%" in it stays as written.
        break;
    }
    return text.text;
}
