#pragma once

class GameApplication;

// The one start-up the executable and every test that walks the menus or plays a race run.
// The application object launches the screens (screen set-up, search paths, the loading
// scene, the plug-ins and the analytics listener after it), but it sits beside the level
// classes, not above them, so what joins the two is done here, before the first scene.
class GameStartUp {
public:
    // The level classes made known to the level factory and the front-end screens the race
    // opens (settings, sharing) installed. Running it again changes nothing.
    static void prepareGame();

    // The executable's entry: prepareGame(), then the platform's start-up entry, which
    // writes its one log line and makes the one application object (the caller keeps it).
    static GameApplication* startUp();
};
