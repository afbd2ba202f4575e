/*
 * Declares a uniform as a plain record tagged with its kind, and the reference-counted state that
 * owns a map of such records beside the program they belong to. The record does no counting
 * itself; the state's setters and clearUniforms() do.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

#include <map>
#include <string>

namespace engine {

class ShaderProgram;

// One uniform's value.
struct ShaderUniform {
    enum class Kind { Float, Int, Vec2, Vec3, Vec4, Texture };
    Kind kind = Kind::Float;
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int intValue = 0;
    Ref* texture = nullptr; // a Texture, retained by the state

    // An Int is converted from intValue; other kinds give values[0], which for a vector is its x.
    float asFloat() const { return kind == Kind::Int ? static_cast<float>(intValue) : values[0]; }
    // The kind is not checked: after setUniformFloat() on a new name this gives (value, 0).
    Vec2 asVec2() const { return Vec2(values[0], values[1]); }
    Vec3 asVec3() const { return Vec3(values[0], values[1], values[2]); }
};

// A program with the values of its named uniforms, as a sprite draws with it.
class ShaderState : public Ref {
public:
    static ShaderState* create(ShaderProgram* program);

    // Holds no program until initWithProgram() or setProgram() supplies one.
    ShaderState() = default;
    ~ShaderState() override;
    bool initWithProgram(ShaderProgram* program);

    ShaderProgram* getProgram() const { return _program; }
    // Takes null, which drops the current program, whereas initWithProgram() refuses it.
    void setProgram(ShaderProgram* program);

    void setUniformFloat(const std::string& name, float value);
    void setUniformInt(const std::string& name, int value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    void setUniformTexture(const std::string& name, Ref* texture);

    // Null when never set.
    const ShaderUniform* getUniform(const std::string& name) const;
    bool hasUniform(const std::string& name) const { return getUniform(name) != nullptr; }
    void clearUniforms();

private:
    ShaderUniform& slot(const std::string& name, ShaderUniform::Kind kind);

    ShaderProgram* _program = nullptr; // retained
    // Nodes of a map stay put, so a pointer from getUniform() survives new names but not
    // clearUniforms().
    std::map<std::string, ShaderUniform> _uniforms;
};

} // namespace engine
