/*
 * Registers level classes and race hooks before creating the application object, so both are ready
 * before it launches anything.
 */
#include "app/start/GameStartUp.h"

#include "frontend/race/RaceFrontEndHooksInstaller.h"
#include "frontend/start/GameApplication.h"
#include "levels/LevelClasses.h"

void GameStartUp::prepareGame()
{
    registerLevelClasses();
    installRaceFrontEndHooks();
}

GameApplication* GameStartUp::startUp()
{
    prepareGame();
    return GameApplication::startUp();
}
