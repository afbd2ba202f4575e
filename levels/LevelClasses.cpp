/*
 * Hands each car park and arena class to the level factory, one template call per class. The calls
 * pass the type alone and build no level here, so the function needs no world, stage or car to
 * exist yet. Because the classes are named explicitly, the linker has to keep their code even when
 * nothing else in the program refers to them.
 */
#include "levels/LevelClasses.h"

#include "game/level/LevelLayerFactory.h"
#include "levels/arenas/AirPortLevelLayer.h"
#include "levels/arenas/BaseballPitchLevelLayer.h"
#include "levels/arenas/BasketballLevelLayer.h"
#include "levels/arenas/CricketPitchLevelLayer.h"
#include "levels/arenas/DrivingSchool1LevelLayer.h"
#include "levels/arenas/GolfFieldLevelLayer.h"
#include "levels/arenas/NightClubLevelLayer.h"
#include "levels/arenas/RaceTrack1LevelLayer.h"
#include "levels/arenas/RaceTrack2LevelLayer.h"
#include "levels/arenas/RaceTrack3LevelLayer.h"
#include "levels/arenas/Residentual1LevelLayer.h"
#include "levels/arenas/Residentual2LevelLayer.h"
#include "levels/arenas/ServiceStationLevelLayer.h"
#include "levels/arenas/TrackAndFieldLevelLayer.h"
#include "levels/carparks/CarPark1LevelLayer.h"
#include "levels/carparks/CarPark2LevelLayer.h"
#include "levels/carparks/CarPark3LevelLayer.h"
#include "levels/carparks/CarPark4LevelLayer.h"
#include "levels/carparks/CarPark5LevelLayer.h"
#include "levels/carparks/CarPark6LevelLayer.h"
#include "levels/carparks/CarPark7LevelLayer.h"

// One line per level class, in any order (the factory keeps its own trial order):
//     LevelLayerFactory::registerLevelClass<CarPark1LevelLayer>();
void registerLevelClasses()
{
    // The class is a template argument, so its header has to be included above; a new level needs
    // both the include and a line here.
    LevelLayerFactory::registerLevelClass<CarPark1LevelLayer>();
    LevelLayerFactory::registerLevelClass<CarPark2LevelLayer>();
    LevelLayerFactory::registerLevelClass<CarPark3LevelLayer>();
    LevelLayerFactory::registerLevelClass<CarPark4LevelLayer>();
    LevelLayerFactory::registerLevelClass<CarPark5LevelLayer>();
    LevelLayerFactory::registerLevelClass<CarPark6LevelLayer>();
    LevelLayerFactory::registerLevelClass<CarPark7LevelLayer>();
    // The arenas follow the car parks only for reading: the position of a line carries no meaning,
    // and lines can be moved or grouped freely.
    LevelLayerFactory::registerLevelClass<CricketPitchLevelLayer>();
    LevelLayerFactory::registerLevelClass<GolfFieldLevelLayer>();
    LevelLayerFactory::registerLevelClass<NightClubLevelLayer>();
    LevelLayerFactory::registerLevelClass<DrivingSchool1LevelLayer>();
    LevelLayerFactory::registerLevelClass<AirPortLevelLayer>();
    LevelLayerFactory::registerLevelClass<BaseballPitchLevelLayer>();
    LevelLayerFactory::registerLevelClass<BasketballLevelLayer>();
    LevelLayerFactory::registerLevelClass<RaceTrack1LevelLayer>();
    LevelLayerFactory::registerLevelClass<RaceTrack2LevelLayer>();
    LevelLayerFactory::registerLevelClass<RaceTrack3LevelLayer>();
    LevelLayerFactory::registerLevelClass<ServiceStationLevelLayer>();
    LevelLayerFactory::registerLevelClass<Residentual1LevelLayer>();
    LevelLayerFactory::registerLevelClass<Residentual2LevelLayer>();
    // With this line there are 21 calls, matching the 14 arena and 7 car park headers included
    // above.
    LevelLayerFactory::registerLevelClass<TrackAndFieldLevelLayer>();
}
