#pragma once

#include <SDL_rect.h>

#include <unordered_map>

struct SDL_Texture;

namespace engine {

// What of each render target may hold anything but fully see-through pixels: the box of all
// drawn into it since it was last cleared see-through. Copied over a picture, the rest of
// the target leaves every pixel below as it was, so the copy need take only the box (a layer
// of tyre marks the size of the arena, marked where the car has been).
class TargetCoverage {
public:
    // The whole target cleared: see-through (nothing covered) or in a colour (all covered).
    void cleared(const SDL_Texture* target, int width, int height, bool seeThrough);
    // Something drawn into the box (target pixels), which may reach past the target.
    void drawn(const SDL_Texture* target, const SDL_Rect& box);
    void forget(const SDL_Texture* target);
    // The part of the target that may show, clipped to it; false when not known (copy it all).
    bool covered(const SDL_Texture* target, SDL_Rect& box) const;

private:
    struct Coverage {
        SDL_Rect whole;
        SDL_Rect box; // empty: nothing drawn
    };
    std::unordered_map<const SDL_Texture*, Coverage> _targets;
};

} // namespace engine
