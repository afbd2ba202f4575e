/*
 * Links each level code to the function that builds its layer, through two arrays that share one
 * index: the fixed table of codes and the creators slots. Registering, removing, asking and
 * building all turn the code into that index with indexOf, and treat NumberOfLevelClasses as "no
 * such level". A slot is empty until setLevelClass fills it, so a class has to be registered
 * before create can build its levels.
 */
#include "game/level/LevelLayerFactory.h"

#include "data/Utilities/StringHelper.h"

#include "codes/AirPortLevelCodes.h"
#include "codes/BaseballPitchLevelCodes.h"
#include "codes/BasketballLevelCodes.h"
#include "codes/CarPark1LevelCodes.h"
#include "codes/CarPark2LevelCodes.h"
#include "codes/CarPark3LevelCodes.h"
#include "codes/CarPark4LevelCodes.h"
#include "codes/CarPark5LevelCodes.h"
#include "codes/CarPark6LevelCodes.h"
#include "codes/CarPark7LevelCodes.h"
#include "codes/CricketPitchLevelCodes.h"
#include "codes/DrivingSchool1LevelCodes.h"
#include "codes/GolfFieldLevelCodes.h"
#include "codes/NightClubLevelCodes.h"
#include "codes/RaceTrack1LevelCodes.h"
#include "codes/RaceTrack2LevelCodes.h"
#include "codes/RaceTrack3LevelCodes.h"
#include "codes/Residentual1LevelCodes.h"
#include "codes/Residentual2LevelCodes.h"
#include "codes/ServiceStationLevelCodes.h"
#include "codes/TrackAndFieldLevelCodes.h"

#include <new>

using QuindleStudios::Vellum2d::Client::Utilities::StringHelper;

LevelLayerFactory* LevelLayerFactory::getInstance()
{
    // The lambda runs once, on the first call, and its result is kept even when it is null: a
    // failed allocation is not tried again and later calls return null too.
    static LevelLayerFactory* instance = [] {
        LevelLayerFactory* factory = new (std::nothrow) LevelLayerFactory();
        if (factory != nullptr && !factory->init()) {
            delete factory;
            factory = nullptr;
        }
        return factory;
    }();
    return instance;
}

const std::array<const char*, LevelLayerFactory::NumberOfLevelClasses>& LevelLayerFactory::levelCodes()
{
    // The position in this table is also the slot in creators, so the RaceTrack1 code at index 1
    // is built by creators[1]. A new class needs an entry here and a higher NumberOfLevelClasses
    // together; with only the count raised, the last element would be a null pointer.
    static constexpr std::array<const char*, NumberOfLevelClasses> codes = {
        DrivingSchool1LevelCodes::LevelCode,
        RaceTrack1LevelCodes::LevelCode,
        RaceTrack2LevelCodes::LevelCode,
        RaceTrack3LevelCodes::LevelCode,
        Residentual1LevelCodes::LevelCode,
        Residentual2LevelCodes::LevelCode,
        AirPortLevelCodes::LevelCode,
        ServiceStationLevelCodes::LevelCode,
        CarPark1LevelCodes::LevelCode,
        CarPark2LevelCodes::LevelCode,
        CarPark3LevelCodes::LevelCode,
        CarPark4LevelCodes::LevelCode,
        CarPark5LevelCodes::LevelCode,
        CarPark6LevelCodes::LevelCode,
        CarPark7LevelCodes::LevelCode,
        BaseballPitchLevelCodes::LevelCode,
        BasketballLevelCodes::LevelCode,
        TrackAndFieldLevelCodes::LevelCode,
        GolfFieldLevelCodes::LevelCode,
        CricketPitchLevelCodes::LevelCode,
        NightClubLevelCodes::LevelCode,
    };
    return codes;
}

std::size_t LevelLayerFactory::indexOf(const std::string& levelCode)
{
    const auto& codes = levelCodes();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (StringHelper::AreEqualIngnoringCase(levelCode, codes[i]))
            return i;
    }
    return NumberOfLevelClasses;
}

bool LevelLayerFactory::setLevelClass(const std::string& levelCode, Creator creator)
{
    const std::size_t index = indexOf(levelCode);
    if (index == NumberOfLevelClasses || !creator)
        return false;
    creators[index] = std::move(creator);
    return true;
}

void LevelLayerFactory::removeLevelClass(const std::string& levelCode)
{
    const std::size_t index = indexOf(levelCode);
    // Assigning nullptr empties the std::function, which hasLevelClass and create read as not
    // registered. An unknown code is ignored.
    if (index != NumberOfLevelClasses)
        creators[index] = nullptr;
}

bool LevelLayerFactory::hasLevelClass(const std::string& levelCode) const
{
    const std::size_t index = indexOf(levelCode);
    return index != NumberOfLevelClasses && static_cast<bool>(creators[index]);
}

LevelLayer* LevelLayerFactory::create(engine::PhysicsWorld* world, const engine::Size& size,
    const GameType& gameType, const Level& level, const CarInfo& carInfo) const
{
    const std::size_t index = indexOf(level.Code());
    // Calling an empty std::function would throw, so an unfilled slot has to be caught here.
    if (index == NumberOfLevelClasses || !creators[index])
        return nullptr;
    // The creator gets a reference to this local, which ends when create returns; a layer that
    // needs the size later has to keep its own copy.
    const engine::Size sizeCopy = size;
    return creators[index](world, engine::Color4B(0, 0, 0, 255), sizeCopy, gameType, level, carInfo);
}
