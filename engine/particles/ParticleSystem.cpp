/*
 * Puts a particle emitter into the scene graph and draws its particles as textured quads. Loading
 * from a file parses the config, runs the same initWithConfig as a system set up in code, which
 * installs the built-in texture, and only then looks for the file's own picture. Each update hands
 * the node's world position to the emitter, and draw turns the particle list into one batch of
 * triangles. The system holds one reference to its current texture, swapped in setTexture and
 * given up in the destructor.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Color.h"
#include "engine/base/SharedText.h"
#include "engine/particles/ParticleConfigLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/BlendModes.h"
#include "engine/scene/Image.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float DegreesToRadians = 3.14159265358979323846f / 180.0f;
constexpr int DefaultTextureSize = 32;

// Why the last load failed, for lastLoadError().
SharedText& loadError()
{
    // One text serves all systems; a successful load leaves it as it was.
    static SharedText text;
    return text;
}

// A white disc whose alpha falls off smoothly from the centre: a soft dot that tints well.
PixelBuffer softDisc(int size)
{
    PixelBuffer pixels;
    pixels.allocate(size, size);
    // For size 32 this is 15.5, between the two middle pixels, which keeps the disc symmetric.
    const float centre = (size - 1) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance as a fraction of the half size, so 1 is the rim. The corners lie at about
            // 1.37 and clamp to fully transparent.
            const float d = std::hypot(x - centre, y - centre) / (size / 2.0f);
            const float t = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Smoothstep: the slope is zero at both ends, so neither the centre nor the rim shows
            // an edge. Halfway out, t = 0.5 gives alpha 0.5.
            const float alpha = t * t * (3.0f - 2.0f * t);
            std::uint8_t* px = pixels.rgba.data() + (static_cast<std::size_t>(y) * size + x) * 4;
            // White even where transparent, so filtering at the rim does not mix in a dark colour.
            px[0] = px[1] = px[2] = 255;
            px[3] = colorByte(alpha);
        }
    }
    return pixels;
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile)
{
    return createWith<ParticleSystem>([&](ParticleSystem& s) { return s.initWithFile(plistFile); });
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count)
{
    return createWith<ParticleSystem>([&](ParticleSystem& s) { return s.initWithTotalParticles(count); });
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config)
{
    return createWith<ParticleSystem>([&](ParticleSystem& s) { return s.initWithConfig(config); });
}

std::string ParticleSystem::lastLoadError()
{
    return loadError().get();
}

ParticleSystem::~ParticleSystem()
{
    if (_texture)
        _texture->release();
}

bool ParticleSystem::init()
{
    // Runs through the virtual initWithTotalParticles and initWithConfig, so a subclass that
    // overrides either takes part here too.
    return initWithTotalParticles(150);
}

bool ParticleSystem::initWithTotalParticles(int count)
{
    ParticleConfig config;
    config.maxParticles = count;
    return initWithConfig(config);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config)
{
    if (!Node::init())
        return false;
    // Replaces the whole emitter: earlier particles, elapsed time and counts go, and emission
    // starts active.
    _emitter = ParticleEmitter(config);
    setTexture(nullptr); // the built-in image until a file names another
    scheduleUpdate();
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    ParticleConfig config;
    std::string error;
    // A file that fails to load returns before Node::init or the emitter is touched.
    if (!ParticleConfigLoader::loadFile(plistFile, config, &error)) {
        loadError().set(error);
        AssetErrors::getInstance()->report(error);
        return false;
    }
    if (!initWithConfig(config))
        return false;
    // The result is not needed: without a picture of its own the system keeps the built-in one and
    // still counts as loaded.
    loadTexture(plistFile);
    return true;
}

// Tries each source only if the ones before it gave nothing. False means that no texture was found
// or none was named, and the current texture then stays in place.
bool ParticleSystem::loadTexture(const std::string& plistFile)
{
    const ParticleConfig& c = _emitter.config();
    TextureCache* cache = TextureCache::getInstance();
    Texture* texture = nullptr;
    if (!c.texturePath.empty())
        texture = cache->addImage(c.texturePath);
    if (!texture && !c.textureImageData.empty()) {
        // Keyed by the particle file, never by the picture's name: that name may resolve to
        // an unrelated picture of the same name already in the cache.
        const std::string key = "engine://particles/" + FileUtils::getInstance()->fullPathFor(plistFile);
        // A second system from the same file finds the picture here and skips the decoding.
        texture = cache->getTextureForKey(key);
        if (!texture) {
            Image image;
            // A failed decode is reported but does not end the search; the file name is still
            // tried below.
            if (image.initWithImageData(c.textureImageData.data(), c.textureImageData.size()))
                texture = cache->addImage(&image, key);
            else
                AssetErrors::getInstance()->report("Particle file \"" + plistFile + "\": its embedded image does not decode");
        }
    }
    if (!texture && !c.textureFileName.empty())
        texture = cache->addImage(c.textureFileName);
    if (!texture && !c.textureFileName.empty())
        AssetErrors::getInstance()->report("Particle file \"" + plistFile + "\": cannot load its texture \"" +
                                           c.textureFileName + "\"; the built-in image is used");
    if (texture)
        setTexture(texture);
    return texture != nullptr;
}

Texture* ParticleSystem::getDefaultTexture()
{
    TextureCache* cache = TextureCache::getInstance();
    // Looked up at each call rather than kept in a pointer, so the disc is drawn again if the
    // cache no longer has it.
    if (Texture* cached = cache->getTextureForKey(DefaultTextureKey))
        return cached;
    Image image;
    if (!image.initWithPixels(softDisc(DefaultTextureSize)))
        return nullptr;
    return cache->addImage(&image, DefaultTextureKey);
}

void ParticleSystem::setTexture(Texture* texture)
{
    // Can still be null after this if the built-in image could not be made; draw() then tries
    // again.
    if (!texture)
        texture = getDefaultTexture();
    // Setting the same texture again leaves its reference count alone.
    if (texture == _texture)
        return;
    // The new texture is retained before the old one is released, so letting go of the old one
    // cannot take the new one with it.
    if (texture)
        texture->retain();
    if (_texture)
        _texture->release();
    _texture = texture;
}

void ParticleSystem::stopSystem()
{
    _emitter.stop();
}

void ParticleSystem::resetSystem()
{
    _emitter.reset();
}

void ParticleSystem::update(float dt)
{
    // Free particles remember where the emitter was in the scene when they were born.
    _emitter.update(dt, convertToWorldSpace(Vec2()));
    // The emitter becomes inactive through stopSystem() or at the end of its duration; the last
    // particles must have died as well.
    if (_autoRemoveOnFinish && !_emitter.isActive() && _emitter.particleCount() == 0 && getParent()) {
        // Kept alive to the end of the frame: this runs inside our own update.
        retain();
        removeFromParentAndCleanup(true);
        autorelease();
    }
}

Vec2 ParticleSystem::particlePosition(const Particle& p) const
{
    // The birth point is a scene position, so converting it with the node's present transform
    // keeps the particle in place while the node moves. p.pos is added in the node's own axes and
    // still turns and scales with it.
    if (_emitter.config().positionType == ParticlePositionType::Free)
        return p.pos + convertToNodeSpace(p.startPos);
    return p.pos;
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t)
{
    if (!renderer || _emitter.particleCount() == 0)
        return;
    if (!_texture)
        setTexture(nullptr);
    // Handle 0 means there is nothing to draw with, whether the texture is missing or has no
    // handle for this renderer.
    const TextureHandle handle = _texture ? _texture->handleFor(renderer) : 0;
    if (handle == 0)
        return;

    const float opacity = getDisplayedOpacity() / 255.0f;
    const Color3B tint = getDisplayedColor();
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(_emitter.particleCount() * 4);
    indices.reserve(_emitter.particleCount() * 6);
    // Corners bottom-left, bottom-right, top-right, top-left with the whole texture (v down).
    static const float Corner[4][4] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {1, 1, 1, 0}, {-1, 1, 0, 0}};
    for (const Particle& p : _emitter.particles()) {
        const Vec2 centre = particlePosition(p);
        const float half = p.size / 2.0f;
        // Rotation is clockwise positive, like a node's.
        const float r = -p.rotation * DegreesToRadians;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        RenderVertex v;
        // The tint is in 0..255, hence the division: 0.5 with a tint of 128 gives about 0.25.
        // Opacity goes into alpha alone, and the colour is not multiplied by it.
        v.r = colorByte(p.color.r * tint.r / 255.0f);
        v.g = colorByte(p.color.g * tint.g / 255.0f);
        v.b = colorByte(p.color.b * tint.b / 255.0f);
        v.a = colorByte(p.color.a * opacity);
        // Index of this quad's first corner in the shared vertex list.
        const int base = static_cast<int>(vertices.size());
        for (const auto& corner : Corner) {
            // The corner signs are turned, then scaled by half the size: size 10 without rotation
            // puts the first corner at (-5, -5) from the centre. A rotation of 90 moves the
            // top-left corner to the top right.
            const Vec2 local(centre.x + (corner[0] * cs - corner[1] * sn) * half,
                             centre.y + (corner[0] * sn + corner[1] * cs) * half);
            // Transformed here, so that all the quads can go out in one call.
            const Vec2 world = transform.apply(local);
            v.x = world.x;
            v.y = world.y;
            v.u = corner[2];
            v.v = corner[3];
            vertices.push_back(v);
        }
        // Two triangles share the diagonal from corner 0 to corner 2; the second particle uses 4,
        // 5, 6 and 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + i);
    }
    renderer->drawTriangles(handle, blendModeFor(_emitter.config().blendFunc), vertices.data(),
                            static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

} // namespace engine
