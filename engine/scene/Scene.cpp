/*
 * Builds tree roots sized to the director's window and placed by their bottom-left corner; physics
 * stepping is empty here.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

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

void Scene::stepPhysics(float) {}

} // namespace engine
