#pragma once

// What the stage sweeps check every level against: its missions per game type, and
// mission texts without a stray "%".
#include "data/Model/GameType.h"

#include <map>
#include <string>

namespace sweep {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

// Missions per game type of every level: time trial, survival, demolition, burnout.
struct MissionCounts {
    int timeTrial;
    int survival;
    int demolition;
    int burnOut;

    int of(GameType type) const
    {
        switch (type) {
        case GameType::TimeTrial: return timeTrial;
        case GameType::Survival: return survival;
        case GameType::Demolition: return demolition;
        case GameType::BurnOut: return burnOut;
        default: return 0;
        }
    }
};

inline const std::map<std::string, MissionCounts> LevelsAtAGlance = {
    {"AIRPORT1", {9, 6, 6, 0}},
    {"BASEBALL1", {8, 0, 6, 0}},
    {"BASKETBALL1", {8, 6, 6, 0}},
    {"CARPARK1", {7, 6, 6, 0}},
    {"CARPARK2", {6, 6, 6, 0}},
    {"CARPARK3", {12, 6, 6, 0}},
    {"CARPARK4", {9, 6, 6, 0}},
    {"CARPARK5", {9, 6, 6, 0}},
    {"CARPARK6", {9, 6, 6, 0}},
    {"CARPARK7", {9, 6, 6, 0}},
    {"CRICKET-PITCH1", {0, 0, 0, 2}},
    {"DRIVINGSCHOOL1", {0, 0, 0, 0}},
    {"GOLF1", {0, 0, 0, 2}},
    {"NIGHTCLUB1", {0, 0, 0, 2}},
    {"RT1", {5, 6, 6, 0}},
    {"RT2", {5, 6, 6, 0}},
    {"RT3", {5, 6, 6, 0}},
    {"RESIDENTUALT1", {7, 0, 6, 0}},
    {"RESIDENTUALT2", {7, 0, 6, 0}},
    {"SERVICESTATION1", {5, 6, 6, 0}},
    {"TRACKANDFIELD1", {8, 6, 6, 0}},
};

inline const GameType PlayedTypes[] = {GameType::TimeTrial, GameType::Survival, GameType::Demolition, GameType::BurnOut};

// A "%" that is not part of the "%d" some texts keep on purpose.
inline bool hasStrayPercent(const std::string& text)
{
    for (std::size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i + 1)) {
        if (i + 1 >= text.size() || text[i + 1] != 'd') {
            return true;
        }
    }
    return false;
}

} // namespace sweep
