#pragma once

// Gives the race's popups the front end's screens: the pause menu's Settings button opens the
// settings scene and the game-over popup's Share button the Facebook popup. The application
// runs it once at start-up, before the first race.
void installRaceFrontEndHooks();
