#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

// A drawing program as the game names it: a standard vertex stage and the fragment source
// text the game supplies. The SDL renderer has no programmable stages, so the text is kept,
// not compiled; what the game's light shader does is computed on the CPU (PointLighting).
class ShaderProgram : public Ref {
public:
    // The vertex stage the game asks for: position, texture coordinates and colour, without
    // a model-view-projection matrix.
    enum class VertexStage { PositionTextureColorNoMvp, PositionTextureColor };

    // Null for empty fragment text (a missing shader file).
    static ShaderProgram* create(VertexStage vertex, const std::string& fragmentSource);

    ShaderProgram() = default;
    bool initWithSources(VertexStage vertex, const std::string& fragmentSource);

    // After the renderer lost its context: forget, rebuild from the kept text, link.
    void reset();
    bool link();
    void updateUniforms() {}
    bool isLinked() const { return _linked; }

    VertexStage getVertexStage() const { return _vertex; }
    const std::string& getFragmentSource() const { return _fragment; }

private:
    VertexStage _vertex = VertexStage::PositionTextureColorNoMvp;
    std::string _fragment;
    bool _linked = false;
};

} // namespace engine
