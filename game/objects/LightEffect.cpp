/*
 * Holds one point light and turns it into shader uniforms. The setters for colours, brightness and
 * radii write to the program state at once, while the position is only stored, since it has to be
 * converted into the space of each sprite. prepareForRender() does that per draw: it gathers the
 * sprite's frame, has computeSpriteUniforms() work out the values and writes them over those of
 * the previous sprite.
 */
#include "game/objects/LightEffect.h"

#include "engine/render/PointLighting.h"
#include "engine/render/ShaderState.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"

using engine::PointLighting;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr const char* FragmentShaderFile = "Shaders3D/pointlight.frag";
constexpr float DefaultCutoffRadius = 500.0f;
constexpr float DefaultHalfRadius = 0.5f;
constexpr float MinimumCutoffRadius = 1.0f;
constexpr float MinimumHalfRadius = 0.01f;
constexpr float MaximumHalfRadius = 0.99f;

Vec3 colorVector(const engine::Color3B& color)
{
    // Maps channels from 0..255 to 0..1, so the default ambient 127 becomes about 0.498.
    return Vec3(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f);
}

// A zero sheet size gives 0 instead of a division by zero.
float ratio(float value, float whole) { return whole != 0.0f ? value / whole : 0.0f; }

} // namespace

LightEffect* LightEffect::create()
{
    return engine::createProtected<LightEffect>([](LightEffect& effect) { return effect.init(); });
}

bool LightEffect::init()
{
    // This must come first, as the setters below write through _glprogramstate. Brightness is not
    // set here and reads 0 until setBrightness() is called.
    if (!initGLProgramState(FragmentShaderFile)) return false;
    setLightColor(engine::Color3B(255, 255, 255));
    setAmbientLightColor(defaultAmbientLightColor());
    setLightCutoffRadius(DefaultCutoffRadius);
    setLightHalfRadius(DefaultHalfRadius);
    return true;
}

void LightEffect::setLightPos(const Vec3& position) { _lightPos = position; }

void LightEffect::setLightColor(const engine::Color3B& color)
{
    _lightColor = color;
    _glprogramstate->setUniformVec3(PointLighting::LightColor, colorVector(color));
}

void LightEffect::setAmbientLightColor(const engine::Color3B& color)
{
    _ambientLightColor = color;
    _glprogramstate->setUniformVec3(PointLighting::AmbientColor, colorVector(color));
}

void LightEffect::setBrightness(float value)
{
    _brightness = value;
    _glprogramstate->setUniformFloat(PointLighting::Brightness, value);
}

void LightEffect::setLightCutoffRadius(float value)
{
    // The comparison is false for NaN too, which therefore becomes 1.
    _lightCutoffRadius = value > MinimumCutoffRadius ? value : MinimumCutoffRadius;
    _glprogramstate->setUniformFloat(PointLighting::CutoffRadius, _lightCutoffRadius);
}

void LightEffect::setLightHalfRadius(float value)
{
    // The negated tests catch NaN, which becomes 0.99 instead of passing through; 0.001 becomes
    // 0.01 and 0.5 is kept.
    if (!(value < MaximumHalfRadius)) {
        _lightHalfRadius = MaximumHalfRadius;
    } else if (!(value > MinimumHalfRadius)) {
        _lightHalfRadius = MinimumHalfRadius;
    } else {
        _lightHalfRadius = value;
    }
    _glprogramstate->setUniformFloat(PointLighting::HalfRadius, _lightHalfRadius);
}

LightEffect::SpriteUniforms LightEffect::computeSpriteUniforms(const Vec3& lightPos,
    const engine::AffineTransform& worldToNode, const engine::Size& contentSize, const FrameGeometry& frame)
{
    SpriteUniforms out;
    out.contentSize = contentSize;
    const Vec2 local = worldToNode.apply(Vec2(lightPos.x, lightPos.y));
    out.lightPos = Vec3(local.x, local.y, lightPos.z);

    const engine::Size& sheet = frame.textureSize;
    out.spritePosInSheet = Vec2(ratio(frame.rect.origin.x, sheet.width), ratio(frame.rect.origin.y, sheet.height));
    out.spriteSizeRelToSheet =
        Vec2(ratio(frame.originalSize.width, sheet.width), ratio(frame.originalSize.height, sheet.height));
    out.spriteRotated = frame.rotated ? 1 : 0;

    // Half of what trimming took off each axis. An original of 100 x 60 with a rectangle of 80 x
    // 40 gives (10, 10); with a frame offset of (5, -4), p is then (15, 6).
    const Vec2 trim((frame.originalSize.width - frame.rect.size.width) / 2.0f,
        (frame.originalSize.height - frame.rect.size.height) / 2.0f);
    const Vec2 p = frame.offset + trim;
    // A rotated frame swaps the axes, giving (6, 15) for those numbers. An upright one keeps x and
    // measures y from the opposite edge: 20 - 6 = 14, so (15, 14).
    if (frame.rotated) {
        out.spriteOffset = Vec2(p.y, p.x);
    } else {
        out.spriteOffset = Vec2(p.x, (frame.originalSize.height - frame.rect.size.height) - p.y);
    }
    return out;
}

void LightEffect::prepareForRender(engine::Sprite* sprite, engine::Texture* normalmap)
{
    if (sprite == nullptr) return;
    // A sprite without a frame keeps this default geometry, and a frame without a texture the
    // default texture size.
    FrameGeometry frame;
    if (engine::SpriteFrame* spriteFrame = sprite->getSpriteFrame()) {
        frame.rect = spriteFrame->getRect();
        frame.rotated = spriteFrame->isRotated();
        frame.offset = spriteFrame->getOffset();
        frame.originalSize = spriteFrame->getOriginalSize();
        if (spriteFrame->getTexture() != nullptr) frame.textureSize = spriteFrame->getTexture()->getContentSize();
    }
    const SpriteUniforms uniforms =
        computeSpriteUniforms(_lightPos, sprite->getWorldToNodeTransform(), sprite->getContentSize(), frame);

    // These values last only until the next sprite is prepared, so the draw must be carried out
    // before that; EffectSprite::draw() flushes for this.
    engine::ShaderState* state = _glprogramstate;
    state->setUniformVec2(PointLighting::ContentSize, Vec2(uniforms.contentSize.width, uniforms.contentSize.height));
    state->setUniformVec3(PointLighting::LightPosition, uniforms.lightPos);
    state->setUniformTexture(PointLighting::Normals, normalmap);
    state->setUniformVec2(PointLighting::SpritePositionInSheet, uniforms.spritePosInSheet);
    state->setUniformVec2(PointLighting::SpriteSizeRelativeToSheet, uniforms.spriteSizeRelToSheet);
    state->setUniformInt(PointLighting::SpriteRotated, uniforms.spriteRotated);
    state->setUniformVec2(PointLighting::SpriteOffset, uniforms.spriteOffset);
}
