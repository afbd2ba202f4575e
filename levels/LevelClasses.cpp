#include "levels/LevelClasses.h"

#include "game/level/LevelLayerFactory.h"

// One line per level class, in any order (the factory keeps its own trial order):
//     LevelLayerFactory::registerLevelClass<CarPark1LevelLayer>();
void registerLevelClasses()
{
}
