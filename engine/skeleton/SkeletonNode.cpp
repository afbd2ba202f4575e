/*
 * Loads a skeleton with its atlas and page textures, advances an animation clock and turns the
 * resulting pose into triangle batches. Loading gathers everything in local values and hands them
 * to the members only once all of it has succeeded. From then on each change of animation or clock
 * goes through pose(), which rebuilds the bone transforms that currentQuads() and draw() read. The
 * reason for the last failed load is kept in one text shared by all nodes.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/base/Color.h"
#include "engine/base/SharedText.h"
#include "engine/render/Renderer.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "engine/skeleton/SkeletonJsonReader.h"
#include "engine/skeleton/TextureAtlasReader.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Why the last load failed, for lastLoadError().
SharedText& loadError()
{
    static SharedText text;
    return text;
}

// The result is always false, so a loader can record the reason, report it and leave in a single
// return statement.
bool failLoad(const std::string& reason)
{
    loadError().set(reason);
    AssetErrors::getInstance()->report(reason);
    return false;
}

} // namespace

SkeletonNode* SkeletonNode::createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale)
{
    return createWith<SkeletonNode>(
        [&](SkeletonNode& node) { return node.initWithFile(skeletonFile, atlasFile, scale); });
}

// A later successful load does not clear the text, so it is meaningful only right after a failed
// one.
std::string SkeletonNode::lastLoadError()
{
    return loadError().get();
}

// Gives back the one reference per page that initWithFile() took.
SkeletonNode::~SkeletonNode()
{
    for (Texture* page : _pages)
        page->release();
}

bool SkeletonNode::initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale)
{
    if (!Node::init())
        return false;
    auto data = std::make_unique<SkeletonData>();
    std::string error;
    if (!SkeletonJsonReader::loadFile(skeletonFile, scale, *data, &error))
        return failLoad(error);
    TextureAtlasData atlas;
    if (!TextureAtlasReader::loadFile(atlasFile, atlas, &error))
        return failLoad(error);

    // Every region the set-up pose or a skin needs must be in the atlas: a skeleton with
    // holes is a broken asset, better reported than drawn half.
    for (const auto& entry : data->defaultSkin.attachments)
        if (!atlas.findRegion(entry.second.path))
            return failLoad("Atlas file \"" + atlasFile + "\": no region \"" + entry.second.path +
                            "\" for the skeleton \"" + skeletonFile + "\"");

    std::vector<Texture*> pages;
    std::vector<std::pair<int, int>> sizes;
    for (const AtlasPage& page : atlas.pages) {
        Texture* texture = TextureCache::getInstance()->addImage(page.path);
        if (!texture) {
            // The destructor releases only what is in _pages, which is still unset here, so the
            // pages retained so far must be given back by hand.
            for (Texture* t : pages)
                t->release();
            return failLoad("Atlas file \"" + atlasFile + "\": cannot load its page image \"" + page.name + "\"");
        }
        texture->retain();
        pages.push_back(texture);
        // The atlas's own size wins because region positions are in its pixels: with 1024 stated
        // and an image of 512, x = 512 still gives u = 0.5.
        sizes.emplace_back(page.width > 0 ? page.width : texture->getPixelsWide(),
                           page.height > 0 ? page.height : texture->getPixelsHigh());
    }

    _data = std::move(data);
    // The pose's constructor already computes the set-up pose, so the node can be drawn before any
    // animation is set.
    _pose = std::make_unique<SkeletonPose>(*_data);
    _atlas = std::move(atlas);
    _pages = std::move(pages);
    _pageSizes = std::move(sizes);
    setContentSize(Size());
    scheduleUpdate();
    return true;
}

bool SkeletonNode::setAnimation(int track, const std::string& name, bool loop)
{
    if (track != 0 || !_data)
        return false;
    const AnimationData* animation = _data->findAnimation(name);
    if (!animation)
        return false;
    // This points into _data, so it stays valid only while that object lives.
    _animation = animation;
    _animationName = name;
    _loop = loop;
    _time = 0.0f;
    pose();
    return true;
}

void SkeletonNode::clearTrack(int track)
{
    if (track != 0)
        return;
    _animation = nullptr;
    _animationName.clear();
    _time = 0.0f;
    pose();
}

// Starts from the set-up pose each time because apply() leaves bones without keys alone; otherwise
// they would keep what an earlier animation gave them. The world transforms come last, as they are
// computed from the local values.
void SkeletonNode::pose()
{
    if (!_pose)
        return;
    _pose->setToSetupPose();
    if (_animation)
        _pose->apply(*_animation, _time, _loop);
    _pose->updateWorldTransforms();
}

void SkeletonNode::update(float dt)
{
    // Written as a negated comparison so that a NaN step is turned away too and cannot spoil the
    // clock.
    if (!_animation || !(dt > 0.0f))
        return;
    // With a duration of 2, a looping clock at 1.9 plus 0.3 becomes 0.2. Without looping it runs
    // on past the end, where apply() holds the last keys.
    _time += dt;
    // Keep the clock small on a loop so float precision lasts for hours of play.
    if (_loop && _animation->duration > 0.0f)
        _time = std::fmod(_time, _animation->duration);
    pose();
}

std::vector<SkeletonQuad> SkeletonNode::currentQuads() const
{
    return _pose ? _pose->quads(_atlas, _pageSizes) : std::vector<SkeletonQuad>();
}

void SkeletonNode::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t)
{
    if (!renderer || !_pose)
        return;
    const std::vector<SkeletonQuad> quads = currentQuads();
    const Color3B tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.0f;
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    int page = -1;
    // Both lists are emptied even when nothing could be drawn, since the next batch numbers its
    // vertices from 0 again.
    auto flush = [&]() {
        if (page >= 0 && !vertices.empty()) {
            const TextureHandle handle = _pages[static_cast<std::size_t>(page)]->handleFor(renderer);
            if (handle != 0)
                renderer->drawTriangles(handle, BlendMode::Alpha, vertices.data(), static_cast<int>(vertices.size()),
                                        indices.data(), static_cast<int>(indices.size()));
        }
        vertices.clear();
        indices.clear();
    };
    // Slots stay in draw order; a change of page sends what came before.
    for (const SkeletonQuad& q : quads) {
        // Quads on pages 0, 0, 1, 0 make three batches; joining the outer two would break the slot
        // order.
        if (q.page != page) {
            flush();
            page = q.page;
        }
        RenderVertex v;
        v.r = colorByte(q.color.r * tint.r / 255.0f);
        v.g = colorByte(q.color.g * tint.g / 255.0f);
        v.b = colorByte(q.color.b * tint.b / 255.0f);
        v.a = colorByte(q.color.a * opacity);
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = transform.apply(q.corners[i]);
            v.x = p.x;
            v.y = p.y;
            v.u = q.uvs[i].x;
            v.v = q.uvs[i].y;
            vertices.push_back(v);
        }
        // Two triangles share the diagonal from bottom-left to top-right; the second quad of a
        // batch, with base 4, gives 4, 5, 6, 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + i);
    }
    // No page change follows the last batch, so it is sent here.
    flush();
}

} // namespace engine
