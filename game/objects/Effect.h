#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class CustomEventListener;
class ShaderState;
} // namespace engine
class EffectSprite;

// A drawing program built from a fragment-shader file, with its program state. Rebuilt from
// the kept source whenever the renderer reports that its context was recreated.
class Effect : public engine::Ref {
public:
    ~Effect() override;

    // Builds the program from the standard vertex stage and the file's text and takes its
    // program state; false when the file is missing or empty.
    bool initGLProgramState(const std::string& fragmentFilename);
    void setTarget(EffectSprite* sprite);
    engine::ShaderState* getGLProgramState() const { return _glprogramstate; }

protected:
    Effect();

    engine::ShaderState* _glprogramstate = nullptr; // retained
    std::string _fragSource;
    engine::CustomEventListener* _backgroundListener = nullptr; // retained

private:
    void rebuildProgram();
};
