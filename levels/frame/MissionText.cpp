#include "levels/frame/MissionText.h"

#include "data/Utilities/StringHelper.h"

#include <cmath>
#include <limits>

using QuindleStudios::Vellum2d::Client::Utilities::StringHelper;

int passRequirementAsInt(double passRequirement)
{
    if (std::isnan(passRequirement)) {
        return 0;
    }
    if (passRequirement >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (passRequirement <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(passRequirement);
}

std::string describeMission(const MissionText& text, double passRequirement)
{
    switch (text.kind) {
    case MissionTextKind::PassRequirement:
        return StringHelper::FormatWith<int>(text.text, passRequirementAsInt(passRequirement));
    case MissionTextKind::NoArguments:
        return StringHelper::FormatWith<>(text.text);
    case MissionTextKind::Literal:
        break;
    }
    return text.text;
}
