/*
 * Loads a fragment shader, keeps its text and holds the program state made from it. The
 * constructor starts listening for the renderer's recreated event, and the destructor ends that.
 * When the event comes, rebuildProgram compiles the kept text again, so the file is not read a
 * second time.
 */
#include "game/objects/Effect.h"

#include "engine/director/Director.h"
#include "engine/events/CustomEventListener.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RendererEvents.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderState.h"

namespace {
constexpr int RendererRecreatedListenerPriority = -1;
constexpr auto StandardVertexStage = engine::ShaderProgram::VertexStage::PositionTextureColorNoMvp;
} // namespace

Effect::Effect()
{
    _backgroundListener = engine::CustomEventListener::create(engine::RendererRecreatedEvent,
        [this](engine::CustomEvent*) { rebuildProgram(); });
    if (_backgroundListener != nullptr) {
        _backgroundListener->retain();
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
            _backgroundListener, RendererRecreatedListenerPriority);
    }
}

Effect::~Effect()
{
    if (_glprogramstate != nullptr) _glprogramstate->release();
    if (_backgroundListener != nullptr) {
        // The listener's callback captures this, so it must be taken off the dispatcher before the
        // object is gone.
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_backgroundListener);
        _backgroundListener->release();
    }
}

bool Effect::initGLProgramState(const std::string& fragmentFilename)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string source = files->readText(files->fullPathFor(fragmentFilename));
    engine::ShaderProgram* program = engine::ShaderProgram::create(StandardVertexStage, source);
    if (program == nullptr) return false;
    _fragSource = source;
    engine::ShaderState* state = engine::ShaderState::create(program);
    if (state == nullptr) return false;
    // This reference belongs to the effect and is given back in the destructor or when a later
    // call replaces the state.
    state->retain();
    if (_glprogramstate != nullptr) _glprogramstate->release();
    _glprogramstate = state;
    return true;
}

void Effect::setTarget(EffectSprite*) {}

void Effect::rebuildProgram()
{
    // The event can arrive before initGLProgramState has succeeded, when there is nothing to
    // rebuild.
    if (_glprogramstate == nullptr || _glprogramstate->getProgram() == nullptr) return;
    engine::ShaderProgram* program = _glprogramstate->getProgram();
    // The same program object is refilled, so the state goes on pointing at it. Uniforms come last
    // because their locations are known only after linking.
    program->reset();
    program->initWithSources(StandardVertexStage, _fragSource);
    program->link();
    program->updateUniforms();
}
