#pragma once

namespace engine {
class Scene;
}

// What the desktop shows until the game's own start-up is wired in: a board with a turning
// square, so a window visibly runs. The back key (Escape) ends the app.
engine::Scene* createPlaceholderScene();
