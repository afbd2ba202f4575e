/*
 * Keeps one bounding box per target: cleared() starts the record, drawn() only grows the box, and
 * covered() clips it to the target when asked.
 */
#include "engine/render/TargetCoverage.h"

namespace engine {

void TargetCoverage::cleared(const SDL_Texture* target, int width, int height, bool seeThrough)
{
    const SDL_Rect whole{0, 0, width, height};
    _targets[target] = Coverage{whole, seeThrough ? SDL_Rect{0, 0, 0, 0} : whole};
}

void TargetCoverage::drawn(const SDL_Texture* target, const SDL_Rect& box)
{
    const auto found = _targets.find(target);
    // A target never cleared stays unknown, so covered() returns false instead of a box that
    // misses earlier drawing.
    if (found == _targets.end() || box.w <= 0 || box.h <= 0)
        return;
    SDL_Rect& covered = found->second.box;
    if (covered.w <= 0 || covered.h <= 0)
        covered = box;
    else
        SDL_UnionRect(&covered, &box, &covered);
}

void TargetCoverage::forget(const SDL_Texture* target) { _targets.erase(target); }

bool TargetCoverage::covered(const SDL_Texture* target, SDL_Rect& box) const
{
    const auto found = _targets.find(target);
    if (found == _targets.end())
        return false;
    // Nothing visible is still a known answer: true, with an empty box.
    if (SDL_IntersectRect(&found->second.box, &found->second.whole, &box) == SDL_FALSE)
        box = SDL_Rect{0, 0, 0, 0};
    return true;
}

} // namespace engine
