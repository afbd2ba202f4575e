/*
 * Builds a small scene from a full-size background, a centred square that turns without end, and a
 * key listener that ends the director. The caller gets the scene ready to run, or null if it could
 * not be created.
 */
#include "PlaceholderScene.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyboardListener.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

using namespace engine;

Scene* createPlaceholderScene()
{
    Scene* scene = Scene::create();
    if (scene == nullptr)
        return nullptr;
    const Size size = Director::getInstance()->getVisibleSize();
    scene->addChild(ColorLayer::create(Color4B(78, 32, 15, 255), size.width, size.height));

    ColorLayer* square = ColorLayer::create(Color4B(255, 204, 0, 255), 60, 60);
    // With the anchor respected and set to the middle, the position below names the square's
    // centre: a visible size of 480 by 320 puts it at (240, 160), and it turns about that point.
    square->setIgnoreAnchorPointForPosition(false);
    square->setAnchorPoint(Vec2(0.5f, 0.5f));
    square->setPosition(size.width / 2, size.height / 2);
    // A full turn every four seconds, or 90 degrees a second.
    square->runAction(RepeatForever::create(RotateBy::create(4.0f, 360.0f)));
    scene->addChild(square);

    KeyboardListener* keys = KeyboardListener::create();
    keys->onKeyReleased = [](KeyCode key, Event*) {
        if (key == KeyCode::Back)
            Director::getInstance()->end();
    };
    // The listener is tied to the scene, so it belongs to this scene rather than to the whole
    // program.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    return scene;
}
