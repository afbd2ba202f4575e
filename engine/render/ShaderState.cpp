/*
 * Holds one retained program and a map of named uniform values for it. The typed setters go
 * through slot(), which finds or creates the entry and gives it its new kind, and readers get a
 * pointer into the map from getUniform(). Textures are reference counted by hand:
 * setUniformTexture() retains, while retyping, replacing, clearing and destruction release.
 */
#include "engine/render/ShaderState.h"

#include "engine/render/ShaderProgram.h"

#include <new>

namespace engine {

ShaderState* ShaderState::create(ShaderProgram* program)
{
    auto* state = new (std::nothrow) ShaderState();
    if (state != nullptr && state->initWithProgram(program)) {
        state->autorelease();
        return state;
    }
    delete state;
    return nullptr;
}

ShaderState::~ShaderState()
{
    clearUniforms();
    if (_program != nullptr)
        _program->release();
}

bool ShaderState::initWithProgram(ShaderProgram* program)
{
    if (program == nullptr)
        return false;
    setProgram(program);
    return true;
}

void ShaderState::setProgram(ShaderProgram* program)
{
    if (program == _program)
        return;
    // Retained before the old program is released, in case the old one holds the last other
    // reference to the new.
    if (program != nullptr)
        program->retain();
    if (_program != nullptr)
        _program->release();
    _program = program;
}

ShaderUniform& ShaderState::slot(const std::string& name, ShaderUniform::Kind kind)
{
    // A new name gets a default uniform here, so a setter needs no earlier declaration.
    ShaderUniform& uniform = _uniforms[name];
    // An entry turning from a texture into a number gives up its reference here. One that stays a
    // texture keeps it, for setUniformTexture() to compare and release.
    if (uniform.texture != nullptr && kind != ShaderUniform::Kind::Texture) {
        uniform.texture->release();
        uniform.texture = nullptr;
    }
    uniform.kind = kind;
    return uniform;
}

void ShaderState::setUniformFloat(const std::string& name, float value)
{
    ShaderUniform& uniform = slot(name, ShaderUniform::Kind::Float);
    uniform.values[0] = value;
    // Both forms are kept, the integer cut toward zero: 2.7 gives 2 and -2.7 gives -2.
    uniform.intValue = static_cast<int>(value);
}

void ShaderState::setUniformInt(const std::string& name, int value)
{
    ShaderUniform& uniform = slot(name, ShaderUniform::Kind::Int);
    uniform.intValue = value;
    uniform.values[0] = static_cast<float>(value);
}

void ShaderState::setUniformVec2(const std::string& name, const Vec2& value)
{
    ShaderUniform& uniform = slot(name, ShaderUniform::Kind::Vec2);
    // The third and fourth values keep whatever an earlier setter left under this name.
    uniform.values[0] = value.x;
    uniform.values[1] = value.y;
}

void ShaderState::setUniformVec3(const std::string& name, const Vec3& value)
{
    ShaderUniform& uniform = slot(name, ShaderUniform::Kind::Vec3);
    uniform.values[0] = value.x;
    uniform.values[1] = value.y;
    uniform.values[2] = value.z;
}

void ShaderState::setUniformVec4(const std::string& name, float x, float y, float z, float w)
{
    ShaderUniform& uniform = slot(name, ShaderUniform::Kind::Vec4);
    uniform.values[0] = x;
    uniform.values[1] = y;
    uniform.values[2] = z;
    uniform.values[3] = w;
}

void ShaderState::setUniformTexture(const std::string& name, Ref* texture)
{
    ShaderUniform& uniform = slot(name, ShaderUniform::Kind::Texture);
    // The same texture again leaves its count alone. Null for a new name also ends here, leaving
    // an entry that exists but holds no texture.
    if (texture == uniform.texture)
        return;
    if (texture != nullptr)
        texture->retain();
    if (uniform.texture != nullptr)
        uniform.texture->release();
    uniform.texture = texture;
}

const ShaderUniform* ShaderState::getUniform(const std::string& name) const
{
    const auto found = _uniforms.find(name);
    return found == _uniforms.end() ? nullptr : &found->second;
}

void ShaderState::clearUniforms()
{
    // A ShaderUniform does not release its texture when destroyed, so this must come before the
    // map is emptied.
    for (auto& entry : _uniforms) {
        if (entry.second.texture != nullptr)
            entry.second.texture->release();
    }
    _uniforms.clear();
}

} // namespace engine
