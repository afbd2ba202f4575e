#pragma once

#include <cstdint>
#include <string>

namespace QuindleStudios::Vellum2d::Client::Model {

// The kinds of play a level offers. Stored as its integer value (Stage.TypeId,
// GamePlayInfo.GameTypeId) and, in game-play rows, as its text (GameTypeText).
enum GameType : std::int32_t {
    DrivingShool = 0,
    TimeTrial = 1,
    Demolition = 2,
    BurnOut = 3,
    Survival = 4,
};

// "GameType::DrivingShool", "GameType::TimeTrial", ...; empty for any other value.
inline std::string GameTypeText(const GameType& type)
{
    switch (type) {
    case DrivingShool: return "GameType::DrivingShool";
    case TimeTrial: return "GameType::TimeTrial";
    case Demolition: return "GameType::Demolition";
    case BurnOut: return "GameType::BurnOut";
    case Survival: return "GameType::Survival";
    }
    return std::string();
}

} // namespace QuindleStudios::Vellum2d::Client::Model
