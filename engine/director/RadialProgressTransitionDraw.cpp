/*
 * Draws the outgoing scene, then shows the incoming one through a sector that opens around the
 * screen's centre. While the sweep lies strictly between 0 and 360 degrees, the incoming scene
 * goes into a cached texture of the screen's pixel size first, and a fan of triangles textured
 * with it is laid over the outgoing scene. At 360 degrees, or without an outgoing scene or a
 * usable texture, the incoming scene is drawn directly instead. The outgoing scene has to come
 * first because the fan covers part of it.
 */
#include "engine/director/TransitionScene.h"

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Texture.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace engine {

namespace {

// The screen-sized target the incoming scene is drawn into while the sweep runs; kept from
// frame to frame for as long as the renderer and the size stay the same.
struct SweepTarget {
    RefPtr<Texture> texture;
    Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
};

SweepTarget& sweepTarget()
{
    static SweepTarget* target = new SweepTarget(); // lives for the run
    return *target;
}

// Reuses the cached texture only while it still has a handle for this renderer. On failure it
// returns null and leaves the earlier cache entry as it was.
Texture* targetFor(Renderer* renderer, int width, int height)
{
    SweepTarget& target = sweepTarget();
    if (target.texture && target.renderer == renderer && target.width == width && target.height == height &&
        target.texture->handleFor(renderer) != 0)
        return target.texture.get();
    auto* texture = new (std::nothrow) Texture();
    if (texture == nullptr || !texture->initAsRenderTarget(renderer, width, height)) {
        delete texture;
        return nullptr;
    }
    target.texture = texture;
    texture->release(); // held by the RefPtr
    target.renderer = renderer;
    target.width = width;
    target.height = height;
    return texture;
}

// Where a ray from the centre of a w x h box in direction d leaves the box.
Vec2 edgePoint(const Vec2& centre, const Vec2& d, float w, float h)
{
    // The nearest side wins; a component close to zero is skipped, as dividing by it would give a
    // useless distance. In a 960 x 640 box, 45 degrees gives t = 679 for the right side and 453
    // for the top, so the ray leaves at about (800, 640).
    float t = 1e30f;
    if (d.x > 1e-6f)
        t = std::min(t, (w - centre.x) / d.x);
    else if (d.x < -1e-6f)
        t = std::min(t, -centre.x / d.x);
    if (d.y > 1e-6f)
        t = std::min(t, (h - centre.y) / d.y);
    else if (d.y < -1e-6f)
        t = std::min(t, -centre.y / d.y);
    return centre + d * t;
}

} // namespace

void RadialProgressTransition::visit(Renderer* renderer, const AffineTransform& parentTransform,
                                     std::uint32_t parentFlags)
{
    Scene* out = getOutScene();
    Scene* in = getInScene();
    if (out != nullptr)
        out->visit(renderer, parentTransform, parentFlags);
    if (in == nullptr || renderer == nullptr)
        return;
    const float sweep = getSweepDegrees();
    if (sweep >= 360.0f || out == nullptr) {
        in->visit(renderer, parentTransform, parentFlags);
        return;
    }
    if (sweep <= 0.0f)
        return;

    const Size size = Director::getInstance()->getWinSize();
    const float scale = std::max(renderer->screenScale(), 1e-3f);
    const int pixelsWide = std::max(1, static_cast<int>(std::lround(size.width * scale)));
    const int pixelsHigh = std::max(1, static_cast<int>(std::lround(size.height * scale)));
    Texture* target = targetFor(renderer, pixelsWide, pixelsHigh);
    const TextureHandle handle = target != nullptr ? target->handleFor(renderer) : 0;
    if (handle == 0) {
        in->visit(renderer, parentTransform, parentFlags);
        return;
    }
    renderer->beginTarget(handle, pixelsWide, pixelsHigh, scale);
    renderer->clear(RenderColor{0, 0, 0, 255});
    // Identity here, because the parent transform is applied to the fan's vertices below; using it
    // in both places would move the scene twice.
    in->visit(renderer, AffineTransform::identity(), parentFlags);
    renderer->endTarget();

    // The swept sector starts at 12 o'clock; its outline runs along the screen's edges, so the
    // corners inside the sweep are outline points too.
    const float w = size.width;
    const float h = size.height;
    const Vec2 centre(w * 0.5f, h * 0.5f);
    const float sign = _direction == Direction::CounterClockwise ? -1.0f : 1.0f;
    auto direction = [sign](float degrees) {
        const float radians = degrees * 3.14159265358979f / 180.0f;
        return Vec2(sign * std::sin(radians), std::cos(radians));
    };
    std::vector<float> angles{0.0f, sweep};
    // In a 960 x 640 window the corners lie at about 56, 124, 236 and 304 degrees, so a sweep of
    // 90 takes in one and the outline angles are 0, 56 and 90. Without that corner the triangle
    // would cut straight across it.
    const Vec2 corners[4] = {Vec2(w, h), Vec2(w, 0), Vec2(0, 0), Vec2(0, h)};
    for (const Vec2& corner : corners) {
        const Vec2 d = corner - centre;
        // Angle from 12 o'clock in the sweep's own sense, 0..360.
        float degrees = std::atan2(sign * d.x, d.y) * 180.0f / 3.14159265358979f;
        if (degrees < 0.0f)
            degrees += 360.0f;
        if (degrees > 0.0f && degrees < sweep)
            angles.push_back(degrees);
    }
    // Neighbouring angles become triangles below, and the corners were appended after the sweep's
    // end angle.
    std::sort(angles.begin(), angles.end());

    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    auto vertexAt = [&](const Vec2& p) {
        RenderVertex v;
        const Vec2 world = parentTransform.apply(p);
        v.x = world.x;
        v.y = world.y;
        v.u = p.x / w;
        // Flipped, so the top edge (y = h) reads the texture at v = 0 and the bottom edge at v =
        // 1.
        v.v = 1.0f - p.y / h;
        vertices.push_back(v);
        return static_cast<int>(vertices.size()) - 1;
    };
    const int middle = vertexAt(centre);
    int previous = vertexAt(edgePoint(centre, direction(angles.front()), w, h));
    for (std::size_t i = 1; i < angles.size(); ++i) {
        const int next = vertexAt(edgePoint(centre, direction(angles[i]), w, h));
        indices.push_back(middle);
        indices.push_back(previous);
        indices.push_back(next);
        previous = next;
    }
    renderer->drawTriangles(handle, BlendMode::Opaque, vertices.data(), static_cast<int>(vertices.size()),
                            indices.data(), static_cast<int>(indices.size()));
}

} // namespace engine
