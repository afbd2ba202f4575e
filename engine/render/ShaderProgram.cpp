/*
 * Keeps a vertex stage and fragment text and counts them as linked whenever the text is not empty,
 * so link() after reset() restores the program from the text already held.
 */
#include "engine/render/ShaderProgram.h"

#include <new>

namespace engine {

ShaderProgram* ShaderProgram::create(VertexStage vertex, const std::string& fragmentSource)
{
    auto* program = new (std::nothrow) ShaderProgram();
    if (program != nullptr && program->initWithSources(vertex, fragmentSource)) {
        program->autorelease();
        return program;
    }
    // Also reached when the allocation gave null, which delete ignores.
    delete program;
    return nullptr;
}

bool ShaderProgram::initWithSources(VertexStage vertex, const std::string& fragmentSource)
{
    if (fragmentSource.empty())
        return false;
    _vertex = vertex;
    _fragment = fragmentSource;
    _linked = false;
    return link();
}

void ShaderProgram::reset()
{
    _linked = false;
}

bool ShaderProgram::link()
{
    _linked = !_fragment.empty();
    return _linked;
}

} // namespace engine
