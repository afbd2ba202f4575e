#include "engine/scene/Scene.h"

#include "engine/director/Director.h"
#include "engine/physics/PhysicsWorld.h"

#include <new>

namespace engine {

Scene::Scene()
{
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2(0.5f, 0.5f);
}

Scene* Scene::create() { return createWithInit<Scene>(); }

bool Scene::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

// --- Physics ----------------------------------------------------------------------------------

Scene::~Scene()
{
    // Before the children go: the world lets go of their bodies first.
    delete _physicsWorld;
    _physicsWorld = nullptr;
}

Scene* Scene::createWithPhysics()
{
    auto* scene = new (std::nothrow) Scene();
    if (scene != nullptr && scene->initWithPhysics()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::initWithPhysics()
{
    // Not the virtual init: a subclass's init may itself call initWithPhysics.
    if (!Scene::init()) {
        return false;
    }
    delete _physicsWorld;
    _physicsWorld = new (std::nothrow) PhysicsWorld();
    return _physicsWorld != nullptr;
}

void Scene::onExit()
{
    _exitingAsAWhole = true;
    Node::onExit();
    _exitingAsAWhole = false;
}

void Scene::stepPhysics(float dt)
{
    if (_physicsWorld != nullptr) {
        _physicsWorld->update(dt);
    }
}

} // namespace engine
